// Every built calculator from the keyboard: one round of Tab visits only
// visible controls, the entries before the table, and ends with the command
// strip from left to right.
#include "WindowTestSupport.h"

#include "frame/ui/MainForm.h"

#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(TabOrder, EveryCalculatorGoesEntriesTableThenTheCommandStrip) {
    App().DefaultSystem = 1;
    MainForm main;
    int windows = 0;
    for (const ToolInfo& info : ToolTable()) {
        if (!ToolHasFactory(QString::fromLatin1(info.key))) continue;
        QPointer<ToolForm> w = test::OpenFromMenu<ToolForm>(main, info.group, info.menuText);
        ASSERT_TRUE(w) << info.menuText;
        ++windows;
        SCOPED_TRACE(info.menuText);
        w->btnClose()->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->btnClose()->hasFocus(); }));
        // A round from Close back to Close (an editable table takes Tab from cell to cell: Ctrl+Tab leaves it).
        QStringList round;
        for (int k = 0; k < 60; ++k) {
            QWidget* at = QApplication::focusWidget();
            QTest::keyClick(at, Qt::Key_Tab, qobject_cast<QTableView*>(at) ? Qt::ControlModifier : Qt::NoModifier);
            test::Settle();
            QWidget* next = QApplication::focusWidget();
            ASSERT_NE(next, nullptr);
            if (next == w->btnClose()) break;
            if (next->window() != w) continue;
            EXPECT_TRUE(next->isVisible() && !next->size().isEmpty()) << next->objectName().toStdString();
            if (round.isEmpty() || round.back() != next->objectName()) round << next->objectName();
        }
        const qsizetype strip = round.indexOf("btnNewProblem");
        ASSERT_GE(strip, 0) << info.menuText << ": " << round.join(", ").toStdString();
        // Windows without units have no units toolbar in their strip.
        const QStringList strip0 = w->HasUnits()
            ? QStringList{"btnNewProblem", "tbarUnits(miEnglish)", "tbarUnits(miMetric)"}
            : QStringList{"btnNewProblem"};
        EXPECT_EQ(round.mid(strip, strip0.size()), strip0) << round.join(", ").toStdString();
        for (qsizetype k = 0; k < strip; ++k)
            EXPECT_FALSE(round[k].startsWith("btnPrint") || round[k] == "btnClose") << round.join(", ").toStdString();
        const qsizetype grid = round.indexOf("dxGrid1");
        for (int i = 0; i < w->EntryCount(); ++i) {
            const qsizetype at = round.indexOf(w->dxSpinEdit1(i)->objectName());
            if (at >= 0 && grid >= 0) { EXPECT_LT(at, grid) << w->dxSpinEdit1(i)->objectName().toStdString(); }
        }
        delete w.data();
    }
    EXPECT_GE(windows, 11);
}

}  // namespace
}  // namespace velmora
