#pragma once
// The few places where the program talks to the desktop (message boxes, the
// beep, opening a document). They go through replaceable hooks so that tests
// can count and answer them without a modal loop.
#include <QMessageBox>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace velmora {

struct UiHooks {
    // Shows a message box titled "Velmora" and gives the button pressed.
    std::function<QMessageBox::StandardButton(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                              const QString& informative, QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton)>
        messageBox;
    std::function<void()> beep;
    // Opens a document with the desktop's associated program; false when it cannot.
    std::function<bool(const QUrl&)> openUrl;
};

// The hooks in force; tests replace members and restore them afterwards.
UiHooks& Hooks();
// The desktop implementations.
UiHooks DesktopHooks();

inline constexpr const char* ProgramTitle = "Velmora";

// Convenience wrappers over Hooks().
QMessageBox::StandardButton ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                        const QString& informative = {},
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
void Beep();
bool OpenDocument(const QUrl& url);

}  // namespace velmora
