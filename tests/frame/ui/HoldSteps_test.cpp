// A value a refused key cut is held back until its own field's fix, a
// button that works the problem, or New Problem: the steps that are none of
// these, each on the window where it once ended the hold. While the hold
// stands nothing worked from the cut value is shown and Print is off; after
// the fix the window shows the figures of the values it holds, none worked
// from the cut.
#include "WindowTestSupport.h"

#include "frame/ui/Grid.h"
#include "frame/ui/ToolForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QClipboard>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::Settle;

class HoldSteps : public test::EnglishWindowTest {
public:
    Grid* GridNamed(const char* name) const { return w->findChild<Grid*>(name); }
    QStringList Rows(const Grid* grid) const {
        QStringList rows;
        for (int r = 0; r < grid->RowCount(); ++r) rows << grid->RowTexts(r).join('|');
        return rows;
    }
    // Types over the entry key by key, leaving it with Tab.
    void TypeOver(ValueEditor* entry, const QString& text) {
        ASSERT_NE(entry, nullptr);
        test::TypeInto(entry, text, Qt::Key_Tab, test::OldText::Selected);
        Settle(6);
    }
    void TypeCell(Grid* grid, int row, int column, const QString& text, Qt::Key leave = Qt::Key_Return) {
        ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(grid, row, column, text, leave));
        Settle(6);
    }
    void ExpectHeld(const std::string& where) {
        EXPECT_TRUE(w->ResultsWithheld()) << where;
        EXPECT_FALSE(w->btnPrint()->isEnabled()) << where << ": Print enabled";
    }
};

// Escape in the cut cell's reopened editor: the cell holds the cut value
// still, and the next change elsewhere works nothing from it.
TEST_F(HoldSteps, EscapeInTheReopenedEditorIsNoFix) {
    ASSERT_NO_FATAL_FAILURE(Open("CostsRateOfReturn"));
    Grid* grid = w->dxGrid1();
    const QStringList rows[] = {{"-100", "0", "0"}, {"30", "1", "5"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) ASSERT_NO_FATAL_FAILURE(TypeCell(grid, r, c, rows[r][c]));
    ASSERT_EQ(w->dxTextEdit1(0)->text(), "15.24%");
    ASSERT_NO_FATAL_FAILURE(TypeCell(grid, 0, 1, "1e3"));
    ASSERT_EQ(grid->CellValue(0, 1), "13");
    ExpectHeld("the cut");
    EXPECT_EQ(w->dxTextEdit1(0)->text(), "");
    ASSERT_NO_FATAL_FAILURE(TypeCell(grid, 0, 1, "9", Qt::Key_Escape));
    ASSERT_EQ(grid->CellValue(0, 1), "13");
    ExpectHeld("Escape in the reopened editor");
    ASSERT_NO_FATAL_FAILURE(TypeCell(grid, 0, 0, "-100"));
    ExpectHeld("the amount typed over with its own value");
    EXPECT_EQ(grid->CellValue(0, 2), "0") << "a rule of the window read the cut value";
    EXPECT_EQ(w->dxTextEdit1(0)->text(), "");
    ASSERT_NO_FATAL_FAILURE(TypeCell(grid, 0, 1, "0"));
    EXPECT_FALSE(w->ResultsWithheld());
    EXPECT_EQ(grid->CellValue(0, 2), "0");
    EXPECT_EQ(w->dxTextEdit1(0)->text(), "15.24%");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

// A paste refused in another cell, in its open editor or onto the cell
// chosen: the template is not worked, nor sorted, by the cut offset.
TEST_F(HoldSteps, APasteRefusedElsewhereIsNoStep) {
    for (const bool intoEditor : {true, false}) {
        SCOPED_TRACE(intoEditor ? "pasted into the open editor" : "pasted onto the chosen cell");
        ASSERT_NO_FATAL_FAILURE(Open("EarthworkIntersectCrossSections"));
        Grid* design = GridNamed("dxGridXSec(0)");
        Grid* ground = GridNamed("dxGridXSec(1)");
        ASSERT_TRUE(design && ground);
        const QStringList groundPoints[] = {{"-50", "100"}, {"0", "100"}, {"50", "100"}};
        const QStringList templatePoints[] = {{"-12", "0"}, {"-4", "0.4"}, {"4", "0.4"}, {"12", "0"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c) ASSERT_NO_FATAL_FAILURE(TypeCell(ground, r, c, groundPoints[r][c]));
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 2; ++c) ASSERT_NO_FATAL_FAILURE(TypeCell(design, r, c, templatePoints[r][c]));
        ASSERT_NO_FATAL_FAILURE(TypeAll({"2", "2", "2", "2", "100"}));
        ASSERT_TRUE(w->btnPrint()->isEnabled()) << w->StatusText().toStdString();
        const QStringList results = Rows(GridNamed("dxGridIntersectionResult"));
        const QStringList templateRows = Rows(design);

        ASSERT_NO_FATAL_FAILURE(TypeCell(design, 0, 0, "1e3"));
        ASSERT_EQ(design->CellValue(0, 0), "13");
        ExpectHeld("the cut");
        QApplication::clipboard()->setText("$8000");
        design->setFocus();
        design->SetFocusedRow(1);
        design->SetFocusedColumn(1);
        Settle();
        if (intoEditor) {
            QTest::keyClick(design, Qt::Key_F2);
            Settle();
            QWidget* editor = QApplication::focusWidget();
            ASSERT_TRUE(editor && design->isAncestorOf(editor));
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
            Settle();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            QTest::keyClick(design, Qt::Key_V, Qt::ControlModifier);
            Settle();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        Settle(6);
        ExpectHeld("a paste refused in another cell");
        EXPECT_EQ(design->CellValue(0, 0), "13") << "the template was sorted by the cut offset";
        EXPECT_EQ(GridNamed("dxGridIntersectionResult")->RowCount(), 0);

        ASSERT_NO_FATAL_FAILURE(TypeCell(design, 0, 0, "-12"));
        EXPECT_FALSE(w->ResultsWithheld());
        EXPECT_EQ(Rows(design), templateRows);
        EXPECT_EQ(Rows(GridNamed("dxGridIntersectionResult")), results);
        EXPECT_TRUE(w->btnPrint()->isEnabled());
    }
}

// Delete Row of another row takes nothing of the hold.
TEST_F(HoldSteps, DeleteRowOfAnotherRowIsNoStep) {
    ASSERT_NO_FATAL_FAILURE(Open("MathWeightedAverage"));
    Grid* grid = w->dxGrid1();
    const QStringList rows[] = {{"1.5", "12.4"}, {"2.25", "15.1"}, {"4", "9.85"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) ASSERT_NO_FATAL_FAILURE(TypeCell(grid, r, c, rows[r][c]));
    ASSERT_EQ(w->dxTextEdit1(2)->DisplayText(), "11.868");
    ASSERT_NO_FATAL_FAILURE(TypeCell(grid, 0, 1, "1e2"));
    ASSERT_EQ(grid->CellValue(0, 1), "12");
    ExpectHeld("the cut");
    grid->setFocus();
    grid->SetFocusedRow(2);
    Settle();
    ASSERT_NO_FATAL_FAILURE(Click("btnDel"));
    ExpectHeld("Delete Row of row 3");
    EXPECT_EQ(w->dxTextEdit1(2)->DisplayText(), "");
    EXPECT_EQ(grid->CellValue(0, 1), "12");
    // The fix works the rows the grid holds now.
    ASSERT_NO_FATAL_FAILURE(TypeCell(grid, 0, 1, "12.4"));
    EXPECT_FALSE(w->ResultsWithheld());
    EXPECT_EQ(w->dxTextEdit1(2)->DisplayText(), "14.020");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

// A check box is a choice: its word goes, the hold stays.
TEST_F(HoldSteps, ACheckBoxIsNoStep) {
    ASSERT_NO_FATAL_FAILURE(Open("StreetsCurbRadiusGrades"));
    ASSERT_NO_FATAL_FAILURE(TypeAll({"1000", "100", "2", "40", "99.80", "-3"}));
    ASSERT_TRUE(w->btnPrint()->isEnabled()) << w->StatusText().toStdString();
    QStringList before;
    for (int i = 0; i < w->ResultCount(); ++i) before << w->dxTextEdit1(i)->text();
    ASSERT_NO_FATAL_FAILURE(TypeOver(Entry(3), "4q5"));
    ASSERT_EQ(Entry(3)->EditValue(), "45");
    ExpectHeld("the cut");
    auto* box = w->findChild<QCheckBox*>();
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    Settle(6);
    ASSERT_TRUE(box->isChecked());
    ExpectHeld("the check box ticked");
    for (int i = 0; i < w->ResultCount(); ++i) {
        bool number = false;
        w->dxTextEdit1(i)->text().remove(',').toDouble(&number);
        EXPECT_FALSE(number) << w->dxTextEdit1(i)->objectName().toStdString() << " shows "
                             << w->dxTextEdit1(i)->text().toStdString();
    }
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    Settle(6);
    ASSERT_NO_FATAL_FAILURE(TypeOver(Entry(3), "40"));
    EXPECT_FALSE(w->ResultsWithheld());
    QStringList after;
    for (int i = 0; i < w->ResultCount(); ++i) after << w->dxTextEdit1(i)->text();
    EXPECT_EQ(after, before);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

// The caption's buttons are no step at all: the word stays too.
TEST_F(HoldSteps, TheCaptionsButtonsAreNoStep) {
    for (const char* button : {"btnCaptionMin", "btnCaptionHelpAll"}) {
        SCOPED_TRACE(button);
        ASSERT_NO_FATAL_FAILURE(Open("StreetsSuperelevations"));
        const auto help = FormServices().showHelpPage;
        FormServices().showHelpPage = [](QWidget*, const QString&) {};
        ASSERT_NO_FATAL_FAILURE(TypeOver(Entry(0), "45"));
        ASSERT_TRUE(w->btnPrint()->isEnabled()) << w->StatusText().toStdString();
        const QStringList rows = Rows(w->dxGrid1());
        ASSERT_NO_FATAL_FAILURE(TypeOver(Entry(0), "5q5"));
        ASSERT_EQ(Entry(0)->EditValue(), "55");
        const QString word = w->StatusText();
        ExpectHeld("the cut");
        auto* caption = w->findChild<QToolButton*>(button);
        ASSERT_NE(caption, nullptr);
        QTest::mouseClick(caption, Qt::LeftButton);
        Settle(6);
        FormServices().showHelpPage = help;
        w->showNormal();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        EXPECT_EQ(w->StatusText(), word);
        ExpectHeld("the caption's button");
        QTest::mouseClick(Entry(1), Qt::LeftButton);
        Settle(4);
        QTest::keyClick(Entry(1), Qt::Key_Tab);
        Settle(6);
        ExpectHeld("a leave of Friction Factor");
        EXPECT_EQ(w->dxGrid1()->RowCount(), 0);
        ASSERT_NO_FATAL_FAILURE(TypeOver(Entry(0), "45"));
        EXPECT_EQ(Rows(w->dxGrid1()), rows);
        EXPECT_TRUE(w->btnPrint()->isEnabled());
    }
}

// An undo that changes nothing is no fix.
TEST_F(HoldSteps, AnUndoThatChangesNothingIsNoFix) {
    ASSERT_NO_FATAL_FAILURE(Open("EarthworkContours"));
    ASSERT_NO_FATAL_FAILURE(TypeAll({"98.20", "101.70", "65", "1.0"}));
    ASSERT_TRUE(w->btnPrint()->isEnabled()) << w->StatusText().toStdString();
    const QStringList rows = Rows(w->dxGrid1());
    ASSERT_NO_FATAL_FAILURE(TypeOver(Entry(1), "10q2.5"));
    ASSERT_EQ(Entry(1)->EditValue(), "102.5");
    ExpectHeld("the cut");
    QTest::keyClick(Entry(2), Qt::Key_Backtab);
    Settle(4);
    ASSERT_TRUE(Entry(1)->hasFocus());
    QTest::keyClick(Entry(1), Qt::Key_Z, Qt::ControlModifier);
    Settle(4);
    ASSERT_EQ(Entry(1)->EditValue(), "102.5");
    QTest::keyClick(Entry(1), Qt::Key_Tab);
    Settle(6);
    ExpectHeld("an undo that changed nothing, then Tab");
    EXPECT_EQ(w->dxGrid1()->RowCount(), 0);
    ASSERT_NO_FATAL_FAILURE(TypeOver(Entry(1), "101.70"));
    EXPECT_EQ(Rows(w->dxGrid1()), rows);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

// A cell that refuses a value keeps the one it held, which the user typed:
// nothing worked from it is shown while the word stands, and the next change
// elsewhere works from the value the cell shows.
TEST_F(HoldSteps, ACellsRefusedValueStandsUntilTheNextChangeElsewhere) {
    ASSERT_NO_FATAL_FAILURE(Open("MathWeightedAverage"));
    Grid* grid = w->dxGrid1();
    const QStringList rows[] = {{"1.5", "12.4"}, {"2.25", "15.1"}, {"4", "9.85"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c) ASSERT_NO_FATAL_FAILURE(TypeCell(grid, r, c, rows[r][c]));
    ASSERT_NO_FATAL_FAILURE(TypeCell(grid, 0, 1, "9..0"));
    EXPECT_EQ(grid->CellValue(0, 1), "12.4");
    ExpectHeld("the refused value");
    EXPECT_EQ(w->dxTextEdit1(2)->DisplayText(), "");
    ASSERT_NO_FATAL_FAILURE(TypeCell(grid, 1, 0, "2.5"));
    EXPECT_FALSE(w->ResultsWithheld());
    EXPECT_EQ(w->dxTextEdit1(2)->DisplayText(), "11.969");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

// A cut cell edited again and left with a value the cell refuses keeps the
// cut value: that edit is no fix, and once its word is gone the hold stands.
// After Escape in its editor reopened, a value pasted whole into it is the fix.
TEST_F(HoldSteps, AValueTheCutCellRefusesIsNoFixAndAPasteAfterEscapeIs) {
    ASSERT_NO_FATAL_FAILURE(Open("HydraulicsThrustForces"));
    Grid* grid = w->dxGrid1();
    ASSERT_NO_FATAL_FAILURE(TypeOver(Entry(0), "100"));
    const QStringList leg = {"12", "10", "0"};
    for (int c = 0; c < 3; ++c) ASSERT_NO_FATAL_FAILURE(TypeCell(grid, 0, c, leg[c]));
    const QString thrust = w->dxTextEdit1(1)->text();
    ASSERT_EQ(thrust, "11,309.73");
    ASSERT_NO_FATAL_FAILURE(TypeCell(grid, 0, 2, "4q5"));
    ASSERT_EQ(grid->CellValue(0, 2), "45");
    ExpectHeld("the cut");

    ASSERT_NO_FATAL_FAILURE(TypeCell(grid, 0, 2, "4..5"));
    ASSERT_EQ(grid->CellValue(0, 2), "45");
    ExpectHeld("a value the cut cell refused");
    ASSERT_NO_FATAL_FAILURE(TypeOver(Entry(0), "150"));
    ExpectHeld("the pressure changed since");
    EXPECT_EQ(w->dxTextEdit1(1)->text(), "");

    ASSERT_NO_FATAL_FAILURE(TypeCell(grid, 0, 2, "7q25", Qt::Key_Escape));
    ASSERT_EQ(grid->CellValue(0, 2), "45");
    ExpectHeld("Escape in the editor reopened with a key refused");
    QApplication::clipboard()->setText("0");
    grid->setFocus();
    grid->SetFocusedRow(0);
    grid->SetFocusedColumn(2);
    Settle();
    QTest::keyClick(grid, Qt::Key_F2);
    Settle();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && grid->isAncestorOf(editor));
    // Select All and Paste from the editor's menu: no key reaches it.
    auto* line = qobject_cast<QLineEdit*>(editor);
    ASSERT_NE(line, nullptr);
    line->selectAll();
    line->paste();
    Settle();
    QTest::keyClick(editor, Qt::Key_Return);
    Settle(6);
    EXPECT_EQ(grid->CellValue(0, 2), "0");
    EXPECT_FALSE(w->ResultsWithheld());
    EXPECT_EQ(w->dxTextEdit1(1)->text(), "16,964.60");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

// A key refused again in the cut cell's reopened editor, left with Escape:
// the cell holds the cut value still, and Delete Row of its row, which
// empties it, takes that value and its hold with it.
TEST_F(HoldSteps, DeleteRowOfTheCutRowEndsTheHoldAfterEscapeInItsEditor) {
    ASSERT_NO_FATAL_FAILURE(Open("HydraulicsParallelPipes"));
    Grid* grid = w->dxGrid1();
    ASSERT_NO_FATAL_FAILURE(TypeOver(Entry(0), "1000"));
    const QStringList pipes[] = {{"8", "1000", "0.013", "0"}, {"12", "2000", "0.013", "2"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) ASSERT_NO_FATAL_FAILURE(TypeCell(grid, r, c, pipes[r][c]));
    ASSERT_EQ(grid->CellText(0, 4), "327.63");
    ASSERT_NO_FATAL_FAILURE(TypeCell(grid, 2, 0, "8q"));
    ASSERT_EQ(grid->CellValue(2, 0), "8");
    ExpectHeld("the cut");
    ASSERT_NO_FATAL_FAILURE(TypeCell(grid, 2, 0, "1e3", Qt::Key_Escape));
    ASSERT_EQ(grid->CellValue(2, 0), "8");
    ExpectHeld("Escape in the editor reopened with a key refused");
    grid->setFocus();
    grid->SetFocusedRow(2);
    Settle();
    ASSERT_NO_FATAL_FAILURE(Click("btnDel"));
    EXPECT_EQ(grid->CellValue(2, 0), "");
    EXPECT_FALSE(w->ResultsWithheld());
    EXPECT_EQ(grid->CellText(0, 4), "327.63");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

}  // namespace
}  // namespace velmora
