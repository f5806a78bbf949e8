// main() for the GUI test binaries: the offscreen platform unless told
// otherwise, a QApplication, and settings kept in a temporary folder so that
// no test ever reads or writes the user's own.
#include "TestSupport.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace velmora::test {

namespace {
QString g_settingsDir;
}

QString TestSettingsDir() { return g_settingsDir; }

RecordingHooks::RecordingHooks() : saved_(Hooks()) {
    Hooks().messageBox = [this](QWidget*, QMessageBox::Icon icon, const QString& text, const QString& informative,
                                QMessageBox::StandardButtons, QMessageBox::StandardButton defaultButton) {
        messages.push_back({icon, text, informative});
        if (answer != QMessageBox::NoButton) return answer;
        return defaultButton != QMessageBox::NoButton ? defaultButton : QMessageBox::Ok;
    };
    Hooks().beep = [this] { ++beeps; };
    Hooks().openUrl = [this](const QUrl& url) {
        opened.push_back(url);
        return openSucceeds;
    };
}

RecordingHooks::~RecordingHooks() { Hooks() = saved_; }

}  // namespace velmora::test

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir settingsDir;
    velmora::test::g_settingsDir = settingsDir.path();
    setenv("XDG_CONFIG_HOME", settingsDir.path().toLocal8Bit().constData(), 1);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Tests never show a real message box or beep: recording hooks by default.
    velmora::test::RecordingHooks quiet;
    return RUN_ALL_TESTS();
}
