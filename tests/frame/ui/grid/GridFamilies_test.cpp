// The grid helpers and handler families, driven on a test window built from
// the same declarations a calculator uses.
#include "frame/ui/Grid.h"
#include "frame/ui/ToolForm.h"
#include "frame/ui/grid/GridFamilies.h"
#include "frame/ui/grid/GridHelpers.h"

#include "GridTestSupport.h"
#include "TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace velmora::grid_families_test {
namespace {

// Builds a calculator declaration with two Length entries and a grid of the given number of
// columns, named C0, C1 and so on, each 80 wide.
ToolDeclaration TestDeclaration(int columns) {
    ToolDeclaration d;
    d.caption = "Grid Test";
    d.toolKey = "TestGrid";
    d.helpPage = "test.html";
    d.designSize = QSize(600, 400);
    d.entries = {{"First", "Length", "Length"}, {"Second", "Length", "Length"}};
    d.hasGrid = true;
    for (int c = 0; c < columns; ++c) d.gridColumns.push_back({QStringLiteral("C%1").arg(c), {}, 80, false});
    return d;
}

// A calculator window with a free-input grid of 100 rows and a Delete Row button.
class GridTestWindow : public ToolForm {
public:
    // Columns are made numeric and the 100 rows appended after EnsureLoaded and before
    // GridFamilies takes the grid, so the families start on a full numeric grid. The Delete Row
    // button is connected last.
    GridTestWindow(GridFamilyDecl decl, int columns = 3) : ToolForm(TestDeclaration(columns)) {
        deleteButton = new QPushButton("Delete Row", this);
        EnsureLoaded();
        for (int c = 0; c < columns; ++c) dxGrid1()->SetColumnNumeric(c, true);
        for (int r = 0; r < 100; ++r) dxGrid1()->AppendRow();
        families = new GridFamilies(*this, *dxGrid1(), std::move(decl));
        families->ConnectDeleteButton(deleteButton);
    }
    // Counts Calculate calls, so tests can tell whether an edit or a delete triggered a
    // calculation.
    int calculations = 0;
    QPushButton* deleteButton;
    GridFamilies* families;

protected:
    // Every calculation succeeds. The tests rely on CalculationSucceeded to turn Print back on.
    void Calculate() override {
        ++calculations;
        CalculationSucceeded();
    }
};

class GridFamiliesTest : public ::testing::Test {
protected:
    // Shows and activates the window so that key clicks reach it. It uses EXPECT rather than
    // ASSERT because gtest's fatal assertions need a function returning void.
    std::unique_ptr<GridTestWindow> Open(GridFamilyDecl decl, int columns = 3) {
        auto w = std::make_unique<GridTestWindow>(std::move(decl), columns);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }
    // Types into a cell as a user: focus the cell, type, Enter.
    static void TypeIntoCell(Grid* grid, int row, int column, const QString& keys) {
        test::TypeIntoCell(grid, row, column, keys);
    }
    // Writes a whole row through SetRowValues with no typing, unlike TypeIntoCell.
    static void Fill(Grid* grid, int row, const QStringList& values) { grid->SetRowValues(row, values); }
};

TEST_F(GridFamiliesTest, NumericCellsRefuseLettersAndUnsignedColumnsRefuseMinus) {
    GridFamilyDecl decl;
    // Only two rules are listed for three columns, yet column 2 still drops the letter in "q9".
    decl.keys = {CellKeys::SignedDecimal, CellKeys::UnsignedInteger};
    auto w = Open(decl);
    Grid* grid = w->dxGrid1();
    TypeIntoCell(grid, 0, 0, "-1a2.5x");
    EXPECT_EQ(grid->CellValue(0, 0), "-12.5");
    // UnsignedInteger drops the minus sign, the dot and the letter from "7-.3b", leaving "73".
    TypeIntoCell(grid, 1, 1, "7-.3b");
    EXPECT_EQ(grid->CellValue(1, 1), "73");
    TypeIntoCell(grid, 2, 2, "q9");
    EXPECT_EQ(grid->CellValue(2, 2), "9");
    // Nothing is worked from a value a refused key cut, while another cell
    // changes too; once each cut cell is typed whole, the grid calculates.
    EXPECT_EQ(w->StatusText(), "This cell takes only digits.");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    const int before = w->calculations;
    // A whole value typed into another cell clears the message but does not calculate while the
    // cut cells still hold cut values.
    TypeIntoCell(grid, 3, 0, "4");
    EXPECT_EQ(w->calculations, before);
    EXPECT_NE(w->StatusText(), "This cell takes only digits.");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // Each cut cell is retyped whole. Only after the last one does a calculation run and Print
    // come back on.
    TypeIntoCell(grid, 0, 0, "-12.5");
    TypeIntoCell(grid, 1, 1, "73");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    TypeIntoCell(grid, 2, 2, "9");
    EXPECT_GT(w->calculations, before);
    EXPECT_TRUE(w->btnPrint()->isEnabled());

    // The rule table's other members.
    EXPECT_EQ(w->families->FilterKey(0, u'+'), 0);
    // A second family on the same window with a single rule. Column 3 lies past that rule, yet the
    // answers below show PlusOrSignedDecimal applies there.
    GridFamilies plus(*w, *grid, GridFamilyDecl{.keys = {CellKeys::PlusOrSignedDecimal}});
    EXPECT_EQ(plus.FilterKey(3, u'+'), u'+');
    EXPECT_EQ(plus.FilterKey(3, u'-'), u'-');
    EXPECT_EQ(plus.FilterKey(3, u'x'), 0);
    EXPECT_EQ(plus.FilterKey(3, 8), 8);  // Backspace always passes
}

TEST_F(GridFamiliesTest, DeleteRowKeepsOneHundredRows) {
    GridFamilyDecl decl;
    decl.deleteDisablesPrint = true;
    decl.deleteCalculates = true;
    auto w = Open(decl);
    Grid* grid = w->dxGrid1();
    // Rows 0 to 4 hold 0 to 4 in column 0, and row 99 holds 99.
    for (int r = 0; r < 5; ++r) Fill(grid, r, {QString::number(r), "x", "y"});
    Fill(grid, 99, {"99", "", ""});

    grid->setFocus();
    grid->SetFocusedRow(2);
    const int before = w->calculations;
    // Deleting focused row 2 moves the rows below it up, so row 2 now holds 3 and the 99 moves to
    // row 98. An empty row is appended to keep 100 rows, and deleteCalculates runs one
    // calculation.
    QTest::mouseClick(w->deleteButton, Qt::LeftButton);
    EXPECT_EQ(grid->RowCount(), 100);
    EXPECT_EQ(grid->CellValue(2, 0), "3");
    EXPECT_EQ(grid->CellValue(98, 0), "99");
    EXPECT_TRUE(IsRowEmpty(*grid, 99));
    EXPECT_EQ(w->calculations, before + 1);

    // With no focused row the last row goes.
    grid->SetFocusedRow(-1);
    // With no focused row, the row that now holds "last" is the one removed, and the 99 stays at
    // row 98.
    Fill(grid, 99, {"last", "", ""});
    QTest::mouseClick(w->deleteButton, Qt::LeftButton);
    EXPECT_EQ(grid->RowCount(), 100);
    EXPECT_TRUE(IsRowEmpty(*grid, 99));
    EXPECT_EQ(grid->CellValue(98, 0), "99");
    // The calculation that follows enables Print again on success.
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // A direct DeleteRow call keeps the row count too.
    w->families->DeleteRow();
    EXPECT_EQ(grid->RowCount(), 100);
}

TEST_F(GridFamiliesTest, DeleteRowWithoutCalculationLeavesPrintDisabled) {
    auto w = Open({.deleteDisablesPrint = true});
    w->btnPrint()->setEnabled(true);
    const int before = w->calculations;
    w->families->DeleteRow();
    // deleteDisablesPrint turns Print off and, without deleteCalculates, nothing turns it back on.
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(w->calculations, before);
}

TEST_F(GridFamiliesTest, DeletingARowThatHeldTextDisablesPrintAnEmptyOneDoesNot) {
    auto w = Open({.deleteRow = DeleteRowRule::DeleteOnly, .deleteOfTextDisablesPrint = true});
    Grid* grid = w->dxGrid1();
    Fill(grid, 0, {"1", "", ""});
    w->btnPrint()->setEnabled(true);
    // Row 5 is empty, so deleting it leaves Print on. Deleting row 0, which held text, turns Print
    // off. DeleteOnly appends nothing, so two deletions leave 98 rows.
    grid->SetFocusedRow(5);
    w->families->DeleteRow();
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    grid->SetFocusedRow(0);
    w->families->DeleteRow();
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(grid->RowCount(), 98);
    EXPECT_EQ(w->calculations, 0);
}

TEST_F(GridFamiliesTest, DeleteRowVariants) {
    {  // Delete without appending, and no fall-back to the last row.
        auto w = Open({.deleteRow = DeleteRowRule::DeleteOnly, .deleteFallsBackToLastRow = false});
        // With no focused row and no fall-back, nothing is deleted. With row 0 focused, one row
        // goes and none is appended.
        w->dxGrid1()->SetFocusedRow(-1);
        w->families->DeleteRow();
        EXPECT_EQ(w->dxGrid1()->RowCount(), 100);
        w->dxGrid1()->SetFocusedRow(0);
        w->families->DeleteRow();
        EXPECT_EQ(w->dxGrid1()->RowCount(), 99);
        EXPECT_EQ(w->calculations, 0);
    }
    {  // Clear the focused row's cells, or a fixed row without focus.
        auto w = Open({.deleteRow = DeleteRowRule::ClearRowCells, .clearRowWithoutFocus = 9, .deleteCalculates = true});
        Grid* grid = w->dxGrid1();
        Fill(grid, 9, {"1", "2", "3"});
        Fill(grid, 4, {"4", "5", "6"});
        // ClearRowCells with no focused row empties the fixed row 9 and leaves row 4 alone. The
        // row count stays the same and one calculation runs.
        grid->SetFocusedRow(-1);
        w->families->DeleteRow();
        EXPECT_TRUE(IsRowEmpty(*grid, 9));
        EXPECT_FALSE(IsRowEmpty(*grid, 4));
        EXPECT_EQ(grid->RowCount(), 100);
        EXPECT_EQ(w->calculations, 1);
    }
}

TEST_F(GridFamiliesTest, SortingGathersEmptyRowsAtTheEndAndKeepsEqualValuesInOrder) {
    auto w = Open({.afterEdit = AfterEdit::SortThenCalculate}, 2);
    Grid* grid = w->dxGrid1();
    const QStringList first = {"5", "", "2", "5", "abc", "1", "2.0", "-3"};
    // Column 1 labels the rows a to h, so each row's move can be traced after sorting.
    for (int r = 0; r < first.size(); ++r) Fill(grid, r, {first[r], QString(QChar(u'a' + r))});
    // A user types into an empty row: the accepted edit sorts on column 0.
    grid->setFocus();
    const int before = w->calculations;
    // The accepted edit sorts by number in column 0. Equal values keep their order: 2/c before
    // 2.0/g, and 5/a before 5/d. Rows without a number follow in their old order, /b then abc/e,
    // and fully empty rows come last.
    TypeIntoCell(grid, 20, 0, "4");
    QStringList order;
    for (int r = 0; r < 10; ++r) order << grid->CellValue(r, 0) + "/" + grid->CellValue(r, 1);
    EXPECT_EQ(order, QStringList({"-3/h", "1/f", "2/c", "2.0/g", "4/", "5/a", "5/d", "/b", "abc/e", "/"}));
    EXPECT_EQ(grid->RowCount(), 100);
    EXPECT_EQ(w->calculations, before + 1);
}

TEST_F(GridFamiliesTest, FreeRowHelpersFollowTheExamples) {
    auto w = Open({});
    Grid* grid = w->dxGrid1();
    EXPECT_EQ(FindFirstEmptyRow(*grid), 0);
    EXPECT_EQ(FindNextFreeRow(*grid), 0);
    for (int r = 0; r < 5; ++r) Fill(grid, r, {"1", "", ""});
    EXPECT_EQ(FindFirstEmptyRow(*grid), 5);
    EXPECT_EQ(FindNextFreeRow(*grid), 5);
    // Row 99 holds a value in column 2 only. FindFirstEmptyRow still finds the gap at 5, but
    // FindNextFreeRow answers -1 once the last row holds anything.
    Fill(grid, 99, {"", "", "7"});
    EXPECT_EQ(FindFirstEmptyRow(*grid), 5);
    EXPECT_EQ(FindNextFreeRow(*grid), -1);

    // Blanks count as blank for FindFirstBlankNode only.
    Fill(grid, 99, {"", "", ""});
    grid->SetCellValue(2, 1, "x");
    // Row 5 holds only spaces. FindFirstBlankNode counts it as blank and gives 5, while the other
    // two helpers count it as filled and give 6.
    Fill(grid, 5, {"  ", "", ""});
    EXPECT_EQ(FindFirstBlankNode(*grid, 0), 5);
    EXPECT_EQ(FindFirstEmptyRow(*grid), 6);
    EXPECT_EQ(FindNextFreeRow(*grid), 6);
    // Column 2 is filled in every row, so no blank is found there. Row 2 holds 1, x and z across
    // columns 0 to 2, so it is filled; row 3 has nothing in column 1, so it is not.
    for (int r = 0; r < 100; ++r) grid->SetCellValue(r, 2, "z");
    EXPECT_EQ(FindFirstBlankNode(*grid, 2), std::nullopt);
    EXPECT_TRUE(AreRowCellsFilled(*grid, 2, 0, 2));
    EXPECT_FALSE(AreRowCellsFilled(*grid, 3, 0, 2));

    ClearGridRange(*grid, 1, 2, 1, 5);  // past the last column is ignored
    EXPECT_EQ(grid->CellValue(2, 1), "");
    EXPECT_EQ(grid->CellValue(2, 0), "1");
    // ClearGridCells empties every cell but keeps the rows, so FindNextFreeRow is back to 0.
    ClearGridCells(*grid);
    EXPECT_EQ(FindNextFreeRow(*grid), 0);

    // A default Grid with no columns: the empty-row search gives 0 and the free-row search gives
    // -1.
    Grid bare;
    EXPECT_EQ(FindFirstEmptyRow(bare), 0);
    EXPECT_EQ(FindNextFreeRow(bare), -1);  // no columns
}

TEST_F(GridFamiliesTest, NumberCellsShowTheirKindsFormatAndResultColumnsAreShaded) {
    GridFamilyDecl decl;
    decl.formats = {CellFormat::OfKind("Length"), CellFormat::Fixed("0.00000"), CellFormat::OfKind("Length")};
    decl.shadedColumns = {2};
    auto w = Open(decl);
    Grid* grid = w->dxGrid1();
    // Each column shows its value through its own format: the Length kind gives two decimals here,
    // and column 1 uses the fixed five-decimal format.
    Fill(grid, 0, {"12.5", "0.0123", "3"});
    EXPECT_EQ(grid->RowTexts(0), QStringList({"12.50", "0.01230", "3.00"}));
    EXPECT_EQ(grid->CellValue(0, 0), "12.5");  // full precision kept
    EXPECT_EQ(grid->CellText(1, 0), "");      // empty stays empty
    // Setting the window's mese to 2 changes what a Length column shows, here to three decimals.
    w->mese = 2;
    EXPECT_EQ(grid->CellText(0, 0), "12.500");
    QString text = "1";
    QColor background;
    // DisplayCell paints shaded column 2 in ButtonFace and leaves the background of column 0
    // unset.
    w->families->DisplayCell(0, 2, text, background);
    EXPECT_EQ(background, GridFamilies::ButtonFace);
    background = QColor();
    w->families->DisplayCell(0, 0, text, background);
    EXPECT_FALSE(background.isValid());
    grid->SetColumnNumeric(1, false);  // only number columns are formatted
    EXPECT_EQ(grid->CellText(0, 1), "0.0123");
}

TEST_F(GridFamiliesTest, FocusPastTheLastInputColumnMovesToTheNextRow) {
    // With wrapAfterColumn 2, moving right from column 1 sends the focus to column 0 of the next
    // row. The test waits because the move is seen only after events are processed.
    auto w = Open({.wrapAfterColumn = 2});
    Grid* grid = w->dxGrid1();
    grid->setFocus();
    grid->SetFocusedRow(3);
    grid->SetFocusedColumn(1);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid->FocusedRow() == 4 && grid->FocusedColumn() == 0; }, 1000))
        << grid->FocusedRow() << "," << grid->FocusedColumn();
}

TEST_F(GridFamiliesTest, PastTheLastInputColumnOfTheLastRowTheFocusComesBackToItsFirstCell) {
    for (const bool wraps : {true, false}) {
        SCOPED_TRACE(wraps);
        // On the last row there is no next row. With lastRowWrapsToFirstCell the focus returns to
        // column 0 of row 99; without it, the focus goes on to column 2.
        auto w = Open({.wrapAfterColumn = 2, .lastRowWrapsToFirstCell = wraps});
        Grid* grid = w->dxGrid1();
        grid->setFocus();
        grid->SetFocusedRow(99);
        grid->SetFocusedColumn(1);
        QTest::keyClick(grid, Qt::Key_Right);
        QTest::qWait(20);
        EXPECT_EQ(grid->FocusedRow(), 99);
        EXPECT_EQ(grid->FocusedColumn(), wraps ? 0 : 2);
    }
}

TEST_F(GridFamiliesTest, ResortKeepsTheFocusOnItsRowAndLeavesRowsInOrderAlone) {
    auto w = Open({.afterEdit = AfterEdit::Nothing}, 2);
    Grid* grid = w->dxGrid1();
    const QStringList stations = {"10", "20", "30", "15", ""};
    for (int r = 0; r < stations.size(); ++r) Fill(grid, r, {stations[r], QString(QChar(u'a' + r))});
    grid->setFocus();
    grid->SetFocusedRow(3);
    grid->SetFocusedColumn(1);
    // 10, 20, 30, 15, empty becomes 10, 15, 20, 30, empty. The focused row 15/d moves from row 3
    // to row 1, and the focus goes with it, keeping column 1.
    SortRowsByNumberKeepingFocus(*grid, 0);
    QStringList order;
    for (int r = 0; r < 5; ++r) order << grid->CellValue(r, 0) + "/" + grid->CellValue(r, 1);
    EXPECT_EQ(order, QStringList({"10/a", "15/d", "20/b", "30/c", "/e"}));
    EXPECT_EQ(grid->FocusedRow(), 1);
    EXPECT_EQ(grid->FocusedColumn(), 1);

    // In order already: nothing moves and the grid is not reset.
    QSignalSpy resets(grid->model(), &QAbstractItemModel::modelReset);
    grid->SetFocusedRow(4);
    SortRowsByNumberKeepingFocus(*grid, 0);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(grid->FocusedRow(), 4);
}

TEST_F(GridFamiliesTest, FocusSkipsTheColumnsBetweenTheUnknownsAndTheConstant) {
    // Two unknowns: columns 2 to 4 send the focus on to column 5.
    constexpr int n = 2;
    GridFamilyDecl decl;
    // Maps any column from n to n+2 onto n+3. Every other column returns nullopt, so the focus
    // moves normally there.
    decl.redirectColumn = [](int column) -> std::optional<int> {
        if (column >= n && column <= n + 2) return n + 3;
        return std::nullopt;
    };
    auto w = Open(decl, 6);
    Grid* grid = w->dxGrid1();
    grid->setFocus();
    grid->SetFocusedRow(1);
    grid->SetFocusedColumn(1);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid->FocusedColumn() == 5; }, 1000)) << grid->FocusedColumn();
    EXPECT_EQ(grid->FocusedRow(), 1);
}

TEST_F(GridFamiliesTest, FocusedRowFillsTheEntries) {
    // Each rowToEntries index is a grid column and its value an entry index. Column 0's 10 goes to
    // entry 1 and column 1's 20 to entry 0; column 2's 30 goes nowhere.
    auto w = Open({.rowToEntries = {1, 0}});
    Grid* grid = w->dxGrid1();
    Fill(grid, 6, {"10", "20", "30"});
    grid->setFocus();
    grid->SetFocusedRow(6);
    EXPECT_EQ(w->dxSpinEdit1(1)->EditValue(), "10");
    EXPECT_EQ(w->dxSpinEdit1(0)->EditValue(), "20");
}

TEST_F(GridFamiliesTest, MoneyRowsAreTidiedAndCalculatedOnlyWhenComplete) {
    auto w = Open({.keys = {CellKeys::SignedDecimal, CellKeys::UnsignedInteger},
                   .afterEdit = AfterEdit::MoneyRowThenCalculate,
                   .yearsAsWholeNumbers = true});
    Grid* grid = w->dxGrid1();
    grid->setFocus();
    const int before = w->calculations;
    TypeIntoCell(grid, 0, 0, "-1234.5");
    // The amount is shown with a thousands separator and two decimals, while the cell value keeps
    // the digits as typed.
    EXPECT_EQ(grid->CellText(0, 0), "-1,234.50");
    EXPECT_EQ(grid->CellValue(0, 0), "-1234.5");  // the amount counts as typed
    EXPECT_EQ(w->calculations, before);
    TypeIntoCell(grid, 0, 1, "5");
    EXPECT_EQ(w->calculations, before);
    // The end year 3 is raised to the begin year 5. Only now that the row is complete does one
    // calculation run.
    TypeIntoCell(grid, 0, 2, "3");
    EXPECT_EQ(grid->CellValue(0, 2), "5");  // the end is never before the begin
    EXPECT_EQ(w->calculations, before + 1);
}

TEST_F(GridFamiliesTest, ClosingTheWindowWithACellBeingEditedIsSafe) {
    auto w = Open({});
    Grid* grid = w->dxGrid1();
    grid->setFocus();
    grid->SetFocusedRow(0);
    grid->SetFocusedColumn(0);
    QTest::keyClicks(grid, "5");
    // The typed key opened a cell editor, so the focus has left the grid. Destroying the window
    // with that editor open must not crash, and the test passes by reaching SUCCEED.
    ASSERT_NE(QApplication::focusWidget(), grid);
    w.reset();  // the open editor commits while the window goes: no calculation on a half-gone window
    SUCCEED();
}

TEST_F(GridFamiliesTest, ClosingUpMovesEveryFilledRowUpInOrderWithAllItsCells) {
    auto w = Open({});
    Grid* grid = w->dxGrid1();
    Fill(grid, 1, {"a", "", "r1"});
    Fill(grid, 4, {"", "", "r4"});  // a row with a result cell only is filled too
    Fill(grid, 99, {"z", "y", "x"});
    // The return value is the number of filled rows, not the number moved, so the second call also
    // gives 3 and an empty grid gives 0. A row filled only in its result cell moves like any
    // other.
    EXPECT_EQ(CloseUpEmptyRows(*grid), 3);
    EXPECT_EQ(grid->RowTexts(0), QStringList({"a", "", "r1"}));
    EXPECT_EQ(grid->RowTexts(1), QStringList({"", "", "r4"}));
    EXPECT_EQ(grid->RowTexts(2), QStringList({"z", "y", "x"}));
    for (int r = 3; r < grid->RowCount(); ++r) EXPECT_TRUE(IsRowEmpty(*grid, r)) << r;
    EXPECT_EQ(CloseUpEmptyRows(*grid), 3);  // nothing left to move
    ClearGridCells(*grid);
    EXPECT_EQ(CloseUpEmptyRows(*grid), 0);
}

TEST_F(GridFamiliesTest, ClosingUpTakesTheFocusedCellWithItsRowAndLeavesItOnAnEmptyRow) {
    auto w = Open({});
    Grid* grid = w->dxGrid1();
    Fill(grid, 1, {"a", "", ""});
    Fill(grid, 5, {"b", "c", ""});
    grid->setFocus();
    grid->SetFocusedRow(5);
    grid->SetFocusedColumn(1);
    QSignalSpy rowChanges(grid, &Grid::FocusedRowChanged);
    // Focused row 5 moves up to row 1 and the focus goes with it, keeping column 1.
    EXPECT_EQ(CloseUpEmptyRows(*grid), 2);
    EXPECT_EQ(grid->RowTexts(1), QStringList({"b", "c", ""}));
    EXPECT_EQ(grid->FocusedRow(), 1);
    EXPECT_EQ(grid->FocusedColumn(), 1);
    // Still the same row: no change of row is announced, and the next move starts from its new place.
    EXPECT_EQ(rowChanges.count(), 0);
    grid->SetFocusedRow(2);
    ASSERT_EQ(rowChanges.count(), 1);
    // The next move reports row 1, the focus's new place, as the row it left.
    EXPECT_EQ(rowChanges.at(0).at(0).toInt(), 1);

    // On an empty row the focus keeps its place and the rows below come up into it.
    Fill(grid, 7, {"d", "", ""});
    grid->SetFocusedRow(2);
    // The focus is on empty row 2, so it stays there; d moves up from row 7 into it, and row 7 is
    // left empty.
    EXPECT_EQ(CloseUpEmptyRows(*grid), 3);
    EXPECT_EQ(grid->RowTexts(2), QStringList({"d", "", ""}));
    EXPECT_EQ(grid->FocusedRow(), 2);
    EXPECT_TRUE(IsRowEmpty(*grid, 7));
}

TEST_F(GridFamiliesTest, RowLocksFollowEachRowsKind) {
    GridFamilyDecl decl;
    // Each rule pairs row kinds, read from column 0, with the columns left editable. Locked rows
    // get none, Curve rows get column 2, and the rule with no kinds gives every other row column
    // 1. Column 0 is never editable.
    decl.rowLocks = {{{"Locked"}, {}}, {{"Curve"}, {2}}, {{}, {1}}};
    auto w = Open(decl);
    Grid* grid = w->dxGrid1();
    grid->SetRowValues(0, {"Course", "1", "2"});
    grid->SetRowValues(1, {"Curve", "", "5"});
    grid->SetRowValues(2, {"Locked", "7", "8"});
    auto editable = [grid](int row) {
        std::vector<bool> r;
        for (int c = 0; c < 3; ++c) r.push_back(grid->CellEditable(row, c));
        return r;
    };
    // Whichever row has the focus: each row by its own kind.
    grid->setFocus();
    grid->SetFocusedRow(0);
    grid->SetFocusedColumn(1);
    EXPECT_EQ(editable(0), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(editable(1), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(editable(2), (std::vector<bool>{false, false, false}));
    // A locked cell opens no editor: typing into it changes nothing.
    grid->SetFocusedRow(2);
    // No editor opens on the locked row, so the key is lost and the cell keeps 7.
    QTest::keyClicks(grid, "9");
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->CellValue(2, 1), "7");
    TypeIntoCell(grid, 0, 1, "3");
    EXPECT_EQ(grid->CellValue(0, 1), "3");
    // A row that changes its kind changes its lock.
    grid->SetCellValue(2, 0, "Curve");
    EXPECT_EQ(editable(2), (std::vector<bool>{false, false, true}));
}

TEST_F(GridFamiliesTest, ALockedGridTakesNoEditsAndItsDeleteRowButtonIsOff) {
    GridFamilyDecl decl;
    decl.keys = {CellKeys::SignedDecimal};
    auto w = Open(std::move(decl));
    Grid* grid = w->dxGrid1();
    // The button is created as btnDel with the text Delete Row. A second call returns the same
    // button instead of adding another.
    QPushButton* button = w->families->AddDeleteRowButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->objectName(), "btnDel");
    EXPECT_EQ(button->text(), "Delete Row");
    EXPECT_EQ(w->families->AddDeleteRowButton(), button);
    const QColor open = grid->palette().color(QPalette::Base);

    // Locking turns the button off and paints the grid in ButtonFace.
    w->families->SetLocked(true);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(grid->palette().color(QPalette::Base), GridFamilies::ButtonFace);
    grid->setFocus();
    grid->SetFocusedRow(0);
    grid->SetFocusedColumn(0);
    QTest::keyClicks(grid, "5");
    // Return goes to whatever widget has the focus, so an editor would commit if one had opened;
    // the cell stays empty. DeleteRow changes nothing either.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->CellValue(0, 0), "");
    Fill(grid, 0, {"1", "2", "3"});
    w->families->DeleteRow();
    EXPECT_EQ(grid->CellValue(0, 0), "1");

    // Unlocking brings back the earlier base colour, edits and the button. A click then deletes a
    // row and the grid keeps 100 rows.
    w->families->SetLocked(false);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(grid->palette().color(QPalette::Base), open);
    TypeIntoCell(grid, 1, 0, "-4");
    EXPECT_EQ(grid->CellValue(1, 0), "-4");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(grid->RowCount(), 100);
}

}  // namespace
}  // namespace velmora::grid_families_test
