// The Equivalent Lengths window driven as a user drives it: the four entries
// with their Solve buttons, Add, rows typed and solved in the grid, the
// cells' edit buttons, Delete Row, the units toolbar, Print.
#include "PipeWindowTestSupport.h"

#include "frame/core/Checked.h"
#include "frame/ui/grid/GridRowSolver.h"
#include "tools/pipes/EquivalentLength.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

const QString kSolveFailed = "There was an error while calculating";
const QString kRowFailed = QString::fromUtf8(CalculationErrorText);

class EquivalentLengthWindow : public test::WindowTest<test::MenuWindowDriver<EquivalentLength>> {
protected:
    EquivalentLengthWindow() : WindowTest(ToolGroup::Hydraulics, "Equivalent Lengths") {}

    void Type(int entry, const QString& text) { test::TypeInto(Entry(entry), text, Qt::Key_Tab, test::OldText::Erased); }
    void Click(QAbstractButton* b) {
        QTest::mouseClick(b, Qt::LeftButton);
        test::Settle();
    }
    QStringList Row(int r) { return test::Cells(w->dxGrid1(), r, 0, 3); }
    // Clicks the edit button inside a cell.
    void ClickEditButton(int row, int column) {
        Grid* grid = w->dxGrid1();
        grid->scrollTo(grid->model()->index(row, column));
        const QRect r = grid->EditButtonRect(row, column);
        ASSERT_FALSE(r.isEmpty());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
        test::SettleGrid();
    }
    void SetRow(int r, const QStringList& cells) { w->dxGrid1()->SetRowValues(r, cells); }
};

TEST_F(EquivalentLengthWindow, OpensWithSolveAndAddEnabledAndAHundredEmptyRows) {
    EXPECT_EQ(w->windowTitle(), "Equivalent Lengths");
    EXPECT_EQ(w->Tag(), "HydraulicsEquivalentLengths");
    EXPECT_EQ(w->dxGrid1()->RowCount(), 100);
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(0), "Diameter (in)");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(3), "Equivalent Length (ft)");
    EXPECT_EQ(w->edtDiameter()->objectName(), "edtDiameter");
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(w->Command1(i)->isEnabled()) << i;
    EXPECT_TRUE(w->btnAddValues()->isEnabled());
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // A Solve pressed with every entry empty fails.
    Click(w->Command1(3));
    EXPECT_EQ(w->StatusText(), kSolveFailed);
}

TEST_F(EquivalentLengthWindow, EachSolveGivesBackTheOthers) {
    Type(0, "12");
    Type(1, "0.013");
    Type(2, "0.5");
    EXPECT_FALSE(w->btnAddValues()->isEnabled());
    EXPECT_TRUE(w->Command1(3)->isEnabled());
    EXPECT_FALSE(w->Command1(0)->isEnabled());
    Click(w->Command1(3));
    EXPECT_EQ(w->edtEquivalentLength()->DisplayText(), "15.98");
    EXPECT_EQ(w->StatusText(), "Data Entry OK.");
    EXPECT_TRUE(w->btnAddValues()->isEnabled());
    Click(w->Command1(2));
    EXPECT_EQ(w->edtMinorLoss()->DisplayText(), "0.500");
    Click(w->Command1(0));
    EXPECT_EQ(w->edtDiameter()->DisplayText(), "12.00");
    Click(w->Command1(1));
    EXPECT_EQ(w->edtRoughness()->DisplayText(), "0.013");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

// A given value is checked as any entry's: a number beyond the largest shown
// is refused when its entry is left, and Solve works from no refused value.
TEST_F(EquivalentLengthWindow, SolveTakesNoRefusedValue) {
    Type(0, "12");
    Type(1, "0.013");
    Type(2, "10000000000000");
    EXPECT_TRUE(w->StatusText().startsWith("Invalid value: too large.")) << w->StatusText().toStdString();
    struct Bad {
        ValueEditor* entry;
        QString text;
        QString good;
    };
    for (const Bad& bad : {Bad{w->edtMinorLoss(), "10000000000000", "0.5"}, Bad{w->edtDiameter(), "4..5", "12"}}) {
        SCOPED_TRACE(bad.text.toStdString());
        w->edtMinorLoss()->SetEditValue("0.5");
        bad.entry->SetEditValue(bad.text);
        w->SetStatusText({});
        Click(w->Command1(3));
        EXPECT_TRUE(w->edtEquivalentLength()->EditValue().isEmpty());
        EXPECT_FALSE(w->StatusText().isEmpty());
        EXPECT_NE(w->StatusText(), "Data Entry OK.");
        EXPECT_FALSE(w->btnAddValues()->isEnabled());
        bad.entry->SetEditValue(bad.good);
    }
    Click(w->Command1(3));
    EXPECT_EQ(w->edtEquivalentLength()->DisplayText(), "15.98");
    EXPECT_EQ(w->StatusText(), "Data Entry OK.");
}

TEST_F(EquivalentLengthWindow, AnEmptyEntryReadsZero) {
    // K empty: a denominator when solving D.
    Type(1, "0.013");
    Type(3, "16");
    w->Command1(0)->setEnabled(true);
    Click(w->Command1(0));
    EXPECT_EQ(w->StatusText(), kSolveFailed);
    EXPECT_EQ(w->edtDiameter()->EditValue(), "");
    // N empty: a numerator when solving D.
    Type(1, "");
    Type(2, "0.5");
    w->Command1(0)->setEnabled(true);
    Click(w->Command1(0));
    EXPECT_EQ(w->StatusText(), "Data Entry OK.");
    EXPECT_EQ(w->edtDiameter()->DisplayText(), "0.00");
}

TEST_F(EquivalentLengthWindow, AddWritesTheRowAndFocusesTheNextBlankRow) {
    Type(0, "12");
    Type(1, "0.013");
    Type(2, "0.5");
    Click(w->Command1(3));
    Click(w->btnAddValues());
    EXPECT_EQ(Row(0), (QStringList{"12.00", "0.013", "0.500", "15.98"}));
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    EXPECT_EQ(w->dxGrid1()->FocusedRow(), 1);
    EXPECT_EQ(w->edtDiameter()->EditValue(), "");
    // Typing disables Add until the next Solve.
    Type(0, "8");
    Type(1, "0.013");
    Type(3, "10");
    EXPECT_FALSE(w->btnAddValues()->isEnabled());
    Click(w->Command1(2));
    Click(w->btnAddValues());
    EXPECT_EQ(Row(1), (QStringList{"8.00", "0.013", "0.537", "10.00"}));
    EXPECT_EQ(w->dxGrid1()->FocusedRow(), 2);
    // Focusing a written row copies it into the entries.
    w->dxGrid1()->SetFocusedRow(0);
    EXPECT_EQ(w->edtDiameter()->DisplayText(), "12.00");
    EXPECT_EQ(w->edtEquivalentLength()->DisplayText(), "15.98");
}

TEST_F(EquivalentLengthWindow, TypingThreeCellsSolvesTheFourth) {
    Grid* grid = w->dxGrid1();
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, 0, "12"));
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, 1, "0.013"));
    // Shown in the formats a solve writes, kept as typed.
    EXPECT_EQ(Row(0), (QStringList{"12.00", "0.01300", "", ""}));
    EXPECT_EQ(grid->CellValue(0, 1), "0.013");
    // Two blanks: nothing solved, Print still enabled.
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, 2, "0.5"));
    EXPECT_EQ(Row(0), (QStringList{"12.00", "0.01300", "0.50", "15.98"}));
    // Emptying a cell of the full row solves it again.
    ASSERT_NO_FATAL_FAILURE(test::EraseCell(grid, 0, 0));
    EXPECT_EQ(Row(0)[0], "12.00");
}

TEST_F(EquivalentLengthWindow, AShownKOfPointThirteenKeepsItsFullValue) {
    Grid* grid = w->dxGrid1();
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, 0, "12"));
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, 1, "0.013"));
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, 2, "0.125"));
    EXPECT_EQ(Row(0), (QStringList{"12.00", "0.01300", "0.13", "3.99"}));
    // A later solve of the length still reads 0.125 (0.13 would give 4.15).
    grid->SetCell(0, 3, "100", "100.00");
    ASSERT_NO_FATAL_FAILURE(ClickEditButton(0, 3));
    EXPECT_EQ(Row(0)[3], "3.99");
}

TEST_F(EquivalentLengthWindow, TheEditButtonSolvesItsCellAndAnUnchangedEditNothing) {
    Grid* grid = w->dxGrid1();
    SetRow(0, {"12", "0.013", "0.5", "100"});
    ASSERT_NO_FATAL_FAILURE(ClickEditButton(0, 3));
    EXPECT_EQ(Row(0), (QStringList{"12.00", "0.01300", "0.50", "15.98"}));
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    EXPECT_EQ(grid->FocusedColumn(), 3);
    // Another blank reads 0: N divides by zero, the row keeps its text.
    SetRow(1, {"12", "", "0.5", "100"});
    ASSERT_NO_FATAL_FAILURE(ClickEditButton(1, 3));
    EXPECT_EQ(w->StatusText(), kRowFailed);
    EXPECT_EQ(Row(1), (QStringList{"12", "", "0.5", "100"}));
    // ... K solved with N blank succeeds with a written zero.
    ASSERT_NO_FATAL_FAILURE(ClickEditButton(1, 2));
    EXPECT_EQ(Row(1), (QStringList{"12.00", "0.00000", "0.00", "100.00"}));

    // One blank cell, an edit that leaves the row as it was: nothing solved.
    SetRow(2, {"12", "0.013", "0.5", ""});
    grid->setFocus();
    grid->SetFocusedRow(2);
    grid->SetFocusedColumn(0);
    QTest::keyClick(grid, Qt::Key_F2);
    test::SettleGrid();
    ASSERT_NO_FATAL_FAILURE(test::Press(Qt::Key_Tab));
    EXPECT_EQ(Row(2), (QStringList{"12", "0.013", "0.5", ""}));
    // Typing the same text changes nothing either; another text does.
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 2, 1, "0.013"));
    EXPECT_EQ(Row(2)[3], "");
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 2, 1, "0.0130"));
    EXPECT_EQ(Row(2)[3], "15.98");
}

TEST_F(EquivalentLengthWindow, TheButtonBesideAnOpenCellEditorTakesItsTextAndSolves) {
    Grid* grid = w->dxGrid1();
    SetRow(0, {"12", "0.013", "0.5", "100"});
    grid->setFocus();
    grid->SetFocusedRow(0);
    grid->SetFocusedColumn(2);
    QTest::keyClick(grid, Qt::Key_F2);
    QLineEdit* editor = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return editor && grid->isAncestorOf(editor);
    }));
    editor->selectAll();
    QTest::keyClicks(editor, "0.125");
    QAction* button = editor->findChild<QAction*>("cellEditButton");
    ASSERT_NE(button, nullptr);
    // The button of column 2 solves K itself; the typed K is taken first and then replaced.
    button->trigger();
    test::SettleGrid();
    EXPECT_EQ(Row(0), (QStringList{"12.00", "0.01300", "3.13", "100.00"}));
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(EquivalentLengthWindow, ClosingWithACellBeingTypedSolvesNothingAndKeepsRunning) {
    Grid* grid = w->dxGrid1();
    SetRow(0, {"12", "0.013", "", ""});
    grid->setFocus();
    grid->SetFocusedRow(0);
    grid->SetFocusedColumn(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }));
    ASSERT_NO_FATAL_FAILURE(test::Keys("0.5"));
    delete w.data();
    test::Settle();
    EXPECT_TRUE(w.isNull());
}

TEST_F(EquivalentLengthWindow, DeleteRowMovesTheRowsUpAndKeepsAHundred) {
    SetRow(0, {"12", "0.013", "0.5", "15.98"});
    SetRow(1, {"8", "0.013", "0.5", "9"});
    w->dxGrid1()->SetFocusedRow(0);
    Click(w->DeleteRowButton());
    EXPECT_EQ(w->dxGrid1()->RowCount(), 100);
    EXPECT_EQ(Row(0), (QStringList{"8", "0.013", "0.5", "9"}));
    EXPECT_EQ(w->edtDiameter()->EditValue(), "8");
}

TEST_F(EquivalentLengthWindow, MetricConvertsRowsWithADiameterAndEnglishBringsThemBack) {
    SetRow(0, {"8.00", "0.013", "0.5", "10.00"});
    SetRow(1, {"", "0.013", "0.5", "10.00"});
    SetRow(2, {"12", "0.013", "0.5", ""});
    Type(0, "12");
    w->UnitsAction("miMetric")->trigger();
    test::Settle();
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(0), "Diameter (mm)");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(3), "Equivalent Length (m)");
    EXPECT_EQ(Row(0), (QStringList{"203.200", "0.013", "0.5", "3.048"}));
    EXPECT_EQ(Row(1), (QStringList{"", "0.013", "0.5", "10.00"}));
    EXPECT_EQ(Row(2), (QStringList{"304.800", "0.013", "0.5", ""}));
    EXPECT_EQ(w->edtDiameter()->DisplayText(), "304.800");
    // The system in force converts nothing.
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(Row(0)[0], "203.200");
    w->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(Row(0), (QStringList{"8.00", "0.013", "0.5", "10.00"}));
    EXPECT_EQ(w->edtDiameter()->DisplayText(), "12.00");
}

TEST_F(EquivalentLengthWindow, ACellTooLargeForTheOtherSystemIsEmptiedAndTheSwitchFails) {
    SetRow(0, {"8.00", "0.013", "0.5", "10.00"});
    SetRow(1, {"100000000000", "0.013", "0.5", "10.00"});  // 2.54e12 mm
    w->UnitsAction("miMetric")->trigger();
    test::Settle();
    EXPECT_EQ(Row(0), (QStringList{"203.200", "0.013", "0.5", "3.048"}));
    EXPECT_EQ(Row(1), (QStringList{"", "0.013", "0.5", "3.048"}));
    EXPECT_EQ(w->StatusText(), kRowFailed);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(EquivalentLengthWindow, HostileRowsNeverShowAnUnsoundNumber) {
    // The cells as typed and the column solved; a failure leaves the row as it was.
    // Solve checks the given values as their entries do: a value an entry
    // refuses is refused with the entry's message and nothing is solved.
    const QString kNotPositive = "Invalid value: must be positive and numeric.";
    const QString kDiameterTooLarge = "Invalid value: too large. The largest value this entry takes is 1,000,000,000,000.00.";
    struct Case {
        QStringList cells;
        int column;
        bool solves;
        QString solveRefusal = {};
    } cases[] = {
        {{"", "", "", ""}, 3, false},
        {{".", "0.013", "0.5", ""}, 3, true, kNotPositive},  // in a row "." reads 0: a length of 0
        {{"12", "0.013", "0.5", ""}, 3, true},
        {{"99999999999999999999", "0.013", "0.5", ""}, 3, false, kDiameterTooLarge},
        {{"0", "0.013", "0.5", "15"}, 1, true},  // a zero numerator
        {{"0", "0.013", "", "15"}, 2, false},
        {{"12", "0", "0.5", ""}, 3, false},
        {{"12", "0.00000001", "0.5", ""}, 3, false},  // beyond 1e12 ft
        {{"12", "0.013", "0", "5"}, 0, false},
        {{"", "9999", "0.0001", "99999"}, 0, false},
        {{"-12", "0.013", "0.5", ""}, 3, false, kNotPositive},
    };
    for (const Case& c : cases) {
        SetRow(0, c.cells);
        w->SetStatusText("");
        ASSERT_NO_FATAL_FAILURE(ClickEditButton(0, c.column));
        const QString solved = Row(0)[c.column];
        EXPECT_FALSE(test::ShowsUnsoundNumber(solved)) << solved.toStdString();
        EXPECT_EQ(w->StatusText(), c.solves ? "" : kRowFailed) << c.cells.join("|").toStdString();
        if (!c.solves) { EXPECT_EQ(Row(0), c.cells); }
        // The Solve button on the same values.
        for (int i = 0; i < 4; ++i) Entry(i)->SetEditValue(c.cells[i]);
        w->Command1(c.column)->setEnabled(true);
        Click(w->Command1(c.column));
        const QString solveStatus = !c.solveRefusal.isEmpty() ? c.solveRefusal : c.solves ? "Data Entry OK." : kSolveFailed;
        EXPECT_EQ(w->StatusText(), solveStatus) << c.cells.join("|").toStdString();
        if (!c.solveRefusal.isEmpty()) {
            EXPECT_TRUE(Entry(c.column)->EditValue().isEmpty());
        }
        EXPECT_FALSE(test::ShowsUnsoundNumber(Entry(c.column)->DisplayText()));
    }
}

TEST_F(EquivalentLengthWindow, TheMenuItemIsEnabledAndHelpOpensItsPage) {
    test::ExpectMenuItemAndHelpPage(*main, *w, "Equivalent Lengths", "equivalentlengths.html", hooks);
}

class EquivalentLengthReport : public test::PipeReportTest<EquivalentLength> {
protected:
    EquivalentLengthReport() : PipeReportTest("Equivalent Lengths") {}
};

TEST_F(EquivalentLengthReport, PrintsTheGridUpToTheLastFilledRow) {
    Grid* grid = w->dxGrid1();
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, 0, "12"));
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, 1, "0.013"));
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, 2, "0.5"));
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 2, 0, "8"));
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    const QStringList lines = PrintedLines("equivalentlengths.pdf");
    EXPECT_LT(lines.indexOf("Data Entered"), 0);
    const qsizetype results = lines.indexOf("Results");
    ASSERT_GE(results, 0) << lines.join("\n").toStdString();
    EXPECT_EQ(lines.mid(results + 1, 3),
              (QStringList{"Diameter (in) Manning's N Minor Loss Equivalent Length (ft)", "12.00 0.01300 0.50 15.98",
                           "8.00"}));
}

}  // namespace
}  // namespace velmora
