#pragma once
// A clean slate for the shell tests: program state reset, every window and
// registered factory of an earlier test gone, an empty settings store and a
// private folder for the instance slots.
#include "TestSupport.h"

#include "frame/ui/AppState.h"
#include "frame/ui/Help.h"
#include "frame/ui/ProgramSettings.h"
#include "frame/ui/ToolTable.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace velmora::test {

// A stand-in calculator window that notes the system it was opened in.
inline QWidget* NewProbeWindow() {
    auto* w = new QWidget;
    w->resize(300, 200);
    w->setProperty("openedInSystem", App().DefaultSystem);
    PlaceToolForm(w);
    return w;
}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWorld();
        QFile::remove(SettingsFilePath());
        ASSERT_TRUE(lockDir.isValid());
    }
    void TearDown() override {
        ResetWorld();
        QFile::remove(SettingsFilePath());
    }

    static void ResetWorld() {
        PendingToolTimer()->stop();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->parentWidget()) {
                w->hide();
                w->deleteLater();
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        for (const ToolInfo& info : ToolTable()) RegisterToolFactory(QString::fromLatin1(info.key), {});
        App() = AppState{};
        SetProgramFolder({});
    }

    RecordingHooks hooks;
    QTemporaryDir lockDir;
};

}  // namespace velmora::test
