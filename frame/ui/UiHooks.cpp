/*
 * Builds the desktop versions of the hooks and routes message boxes, the beep and document opening
 * through one static UiHooks. Replacing a member of Hooks() therefore changes what every caller of
 * ShowMessage, Beep and OpenDocument gets.
 */
#include "frame/ui/UiHooks.h"

#include <QApplication>
#include <QDesktopServices>

namespace velmora {

UiHooks DesktopHooks() {
    UiHooks h;
    h.messageBox = [](QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& informative,
                      QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
        QMessageBox box(icon, QString::fromLatin1(ProgramTitle), text, buttons, parent);
        if (!informative.isEmpty()) box.setInformativeText(informative);
        // With NoButton, Qt's own choice of default button stands.
        if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
        // exec() runs a modal loop and returns the standard button pressed.
        return static_cast<QMessageBox::StandardButton>(box.exec());
    };
    h.beep = [] { QApplication::beep(); };
    h.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return h;
}

UiHooks& Hooks() {
    // Initialised once, on the first call, with the desktop implementations. A member replaced
    // later stays in force until it is restored.
    static UiHooks hooks = DesktopHooks();
    return hooks;
}

QMessageBox::StandardButton ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                        const QString& informative, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) {
    return Hooks().messageBox(parent, icon, text, informative, buttons, defaultButton);
}

void Beep() { Hooks().beep(); }

bool OpenDocument(const QUrl& url) { return Hooks().openUrl(url); }

}  // namespace velmora
