// main() for the GUI test binaries: the offscreen platform unless told
// otherwise, a QApplication, and settings kept in a temporary folder so that
// no test ever reads or writes the user's own.
#include "TestSupport.h"
#include "TestWatchdog.h"

#include "frame/ui/report/FormReport.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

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
    QTemporaryDir settingsDir;
    QTemporaryDir screenDir;
    // The offscreen platform's screen is a 1280x1024 one (its own default is
    // 800x600, smaller than the screens the windows are made for); at
    // QT_SCALE_FACTOR=1.5 it holds 853x682 of the windows' pixels.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || std::strcmp(platform, "offscreen") == 0) {
        const QString screen = screenDir.filePath("offscreen-screen.json");
        QFile file(screen);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"windowFrameMargins": true, "screens": [{"name": "Screen 1280x1024", "x": 0, "y": 0,
                "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        file.close();
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen).toLocal8Bit().constData(), 1);
    }
    velmora::test::g_settingsDir = settingsDir.path();
    setenv("XDG_CONFIG_HOME", settingsDir.path().toLocal8Bit().constData(), 1);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    velmora::test::InstallTestWatchdog();
    // Tests never show a real message box or beep: recording hooks by default.
    velmora::test::RecordingHooks quiet;
    // Print reaches the program's report chain, as at the program's start.
    velmora::InstallReportChain();
    return RUN_ALL_TESTS();
}
