#pragma once
// Shared helpers for the GUI tests: readable QString failures and hooks that
// record message boxes, beeps and opened documents instead of showing them.
#include "frame/ui/UiHooks.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <ostream>
#include <vector>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace velmora::test {

struct RecordedMessage {
    QMessageBox::Icon icon;
    QString text;
    QString informative;
};

// Replaces the desktop hooks for the lifetime of the object.
class RecordingHooks {
public:
    RecordingHooks();
    ~RecordingHooks();
    RecordingHooks(const RecordingHooks&) = delete;
    RecordingHooks& operator=(const RecordingHooks&) = delete;

    std::vector<RecordedMessage> messages;
    int beeps = 0;
    std::vector<QUrl> opened;
    // The button every message box answers with; NoButton answers with the default button, else Ok.
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    bool openSucceeds = true;

private:
    UiHooks saved_;
};

// The settings folder the test process uses (a fresh temporary folder).
QString TestSettingsDir();

}  // namespace velmora::test
