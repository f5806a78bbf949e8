// The grid control: 0-based rows and columns, empty new rows, value and shown
// text, the text a committed value is shown as, batch updates, the key and
// display hooks, focus events and sorting.
#include "TestSupport.h"

#include "frame/ui/Grid.h"
#include "frame/ui/GridCellDelegate.h"
#include "frame/ui/grid/GridHelpers.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid.AddColumn("Station");
        grid.AddColumn("Value");
        grid.resize(400, 300);
    }
    Grid grid;
};

TEST_F(GridTest, RowsAreZeroBasedAndStartEmpty) {
    EXPECT_EQ(grid.RowCount(), 0);
    EXPECT_EQ(grid.AppendRow(), 0);
    EXPECT_EQ(grid.AppendRow(), 1);
    EXPECT_EQ(grid.CellValue(1, 1), "");
    grid.SetCellValue(1, 0, "5");
    EXPECT_EQ(grid.InsertRow(1), 1);
    EXPECT_EQ(grid.CellValue(2, 0), "5");
    EXPECT_EQ(grid.CellValue(1, 0), "");
    grid.RemoveRow(0);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.CellValue(1, 0), "5");
    // Outside the grid: reads are empty, writes and removals do nothing.
    EXPECT_EQ(grid.CellValue(9, 0), "");
    EXPECT_EQ(grid.CellValue(0, 7), "");
    grid.SetCellValue(9, 0, "x");
    grid.RemoveRow(-1);
    EXPECT_EQ(grid.RowCount(), 2);
    grid.ClearRows();
    EXPECT_EQ(grid.RowCount(), 0);
}

TEST_F(GridTest, ValueAndShownTextAndTheDisplayHook) {
    grid.AppendRow();
    grid.SetCellValue(0, 1, "1.5");
    EXPECT_EQ(grid.CellText(0, 1), "1.5");
    grid.SetCellText(0, 1, "1.50 %");
    EXPECT_EQ(grid.CellText(0, 1), "1.50 %");
    grid.cellDisplay = [](int, int column, QString& text, QColor& background) {
        if (column == 0) text = "<" + text + ">";
        background = Qt::lightGray;
    };
    grid.SetCellValue(0, 0, "a");
    EXPECT_EQ(grid.CellText(0, 0), "<a>");
    EXPECT_EQ(grid.CellValue(0, 0), "a");
    EXPECT_EQ(grid.RowTexts(0), (QStringList{"<a>", "1.50 %"}));
}

// A value the user commits is kept as typed and shown through its column's
// pattern; what no pattern shows stays as typed, a commit that changes
// nothing keeps the text shown, and code's own writes are left alone.
TEST_F(GridTest, ACommittedValueShowsItsColumnsPattern) {
    grid.AppendRow();
    grid.committedText = [](int, int column, const QString& value) {
        return column == 1 ? PatternCellText(value, "#,##0.00") : std::nullopt;
    };
    const auto commit = [this](int column, const QString& value) {
        ASSERT_TRUE(grid.model()->setData(grid.model()->index(0, column), value, Qt::EditRole));
    };
    const struct {
        int column;
        QString typed, shown;
    } cases[] = {
        {1, "1234.565", "1,234.57"}, {1, "-0.001", "0.00"}, {1, "1e3", "1,000.00"}, {0, "1234.565", "1234.565"},
        {1, "abc", "abc"},           {1, "2e12", "2e12"},   {1, "", ""},
    };
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(commit(c.column, c.typed));
        EXPECT_EQ(grid.CellText(0, c.column), c.shown) << c.typed.toStdString();
        EXPECT_EQ(grid.CellValue(0, c.column), c.typed);
    }
    grid.SetCell(0, 1, "3", "three");
    ASSERT_NO_FATAL_FAILURE(commit(1, "3"));
    EXPECT_EQ(grid.CellText(0, 1), "three");
    grid.SetCellValue(0, 1, "4.567");
    EXPECT_EQ(grid.CellText(0, 1), "4.567");
    // A value too large for any cell is refused with the bound as the column shows it.
    EXPECT_TRUE(GridCellDelegate::CellRefusal(&grid, 0, 1, "1e13").contains("1,000,000,000,000.00"))
        << GridCellDelegate::CellRefusal(&grid, 0, 1, "1e13").toStdString();
}

TEST_F(GridTest, BatchUpdateShowsOnceAtTheEnd) {
    QSignalSpy resets(grid.model(), &QAbstractItemModel::modelReset);
    QSignalSpy inserts(grid.model(), &QAbstractItemModel::rowsInserted);
    grid.BeginUpdate();
    grid.BeginUpdate();
    for (int i = 0; i < 1000; ++i) grid.SetCellValue(grid.AppendRow(), 0, QString::number(i));
    grid.EndUpdate();
    EXPECT_EQ(resets.count(), 0);
    grid.EndUpdate();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inserts.count(), 0);
    EXPECT_EQ(grid.model()->rowCount(), 1000);
    EXPECT_EQ(grid.CellValue(999, 0), "999");
    grid.EndUpdate();  // unbalanced: harmless
    EXPECT_FALSE(grid.Updating());
}

TEST_F(GridTest, TextRowsAreAppendedInOneStep) {
    grid.AppendRow();
    grid.SetCellValue(0, 0, "first");
    QSignalSpy inserts(grid.model(), &QAbstractItemModel::rowsInserted);
    grid.AppendTextRows(3, [](int r, int c) { return QString("%1/%2").arg(r).arg(c); });
    ASSERT_EQ(grid.RowCount(), 4);
    EXPECT_EQ(inserts.count(), 1);
    EXPECT_EQ(grid.RowTexts(0), (QStringList{"first", ""}));
    EXPECT_EQ(grid.RowTexts(3), (QStringList{"2/0", "2/1"}));
    EXPECT_EQ(grid.CellValue(2, 1), "1/1");
    EXPECT_EQ(grid.model()->data(grid.model()->index(3, 1), Qt::DisplayRole).toString(), "2/1");
    grid.AppendTextRows(0, [](int, int) { return QString("never"); });
    EXPECT_EQ(grid.RowCount(), 4);
    // Inside a batch it is shown once, at the end.
    QSignalSpy resets(grid.model(), &QAbstractItemModel::modelReset);
    grid.BeginUpdate();
    grid.ClearRows();
    grid.AppendTextRows(2, [](int r, int) { return QString::number(r); });
    grid.EndUpdate();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(inserts.count(), 1);
    EXPECT_EQ(grid.RowTexts(1), (QStringList{"1", "1"}));
}

TEST_F(GridTest, SortGathersEmptyAndTextRowsLastAndKeepsEqualValuesInOrder) {
    const QStringList keys = {"", "3", "abc", "1", "3", "-2", ""};
    for (int i = 0; i < keys.size(); ++i) {
        const int r = grid.AppendRow();
        grid.SetCellValue(r, 0, keys[i]);
        grid.SetCellValue(r, 1, QString::number(i));
    }
    grid.SortByColumn(0);
    QStringList order;
    for (int r = 0; r < grid.RowCount(); ++r) order << grid.CellValue(r, 1);
    EXPECT_EQ(order, (QStringList{"5", "3", "1", "4", "0", "2", "6"}));
}

TEST_F(GridTest, CellsCarryTheWriteMarkTheyWereWrittenUnder) {
    grid.SetWriteMark(3);
    grid.AppendTextRows(2, [](int row, int column) { return QString::number(10 * row + column); });
    grid.BeginUpdate();
    grid.SetCell(1, 1, "11.5", "11.50");
    grid.EndUpdate();
    EXPECT_EQ(grid.CellMark(0, 0), 3u);
    EXPECT_EQ(grid.CellMark(1, 1), 3u);
    EXPECT_EQ(grid.LastChangeMark(), 3u);
    // A conversion keeps the figure's mark; a row moved takes its marks along.
    grid.SetWriteMark(Grid::KeepMarks);
    grid.SetCellValue(0, 1, "1.5");
    EXPECT_EQ(grid.CellMark(0, 1), 3u);
    EXPECT_EQ(grid.LastChangeMark(), 3u);
    // An inserted row is a change, but its empty cells hold no figure.
    grid.SetWriteMark(4);
    grid.InsertRow(0);
    EXPECT_EQ(grid.CellMark(0, 0), 0u);
    EXPECT_EQ(grid.CellMark(2, 1), 3u);
    EXPECT_EQ(grid.LastChangeMark(), 4u);
    // What the user types carries no mark.
    grid.SetWriteMark(0);
    ASSERT_TRUE(grid.model()->setData(grid.model()->index(2, 1), "7", Qt::EditRole));
    EXPECT_EQ(grid.CellMark(2, 1), 0u);
    EXPECT_EQ(grid.CellMark(9, 9), 0u);
}

TEST_F(GridTest, KeyHookDecidesWhatIsTypedIntoACell) {
    grid.show();
    grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    grid.AppendRow();
    grid.cellKeyFilter = [](int column, char16_t key) -> char16_t {
        if (column == 0 && !(key >= u'0' && key <= u'9')) return 0;
        return key;
    };
    grid.setFocus();
    grid.SetFocusedRow(0);
    grid.SetFocusedColumn(0);
    QSignalSpy accepted(&grid, &Grid::CellEditAccepted);
    grid.edit(grid.model()->index(0, 0));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "1a2");
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return accepted.count() == 1; }));
    EXPECT_EQ(grid.CellValue(0, 0), "12");
    EXPECT_EQ(accepted.count(), 1);
}

TEST_F(GridTest, FocusedRowAndColumnAreReportedWithTheOldOnes) {
    grid.AppendRow();
    grid.AppendRow();
    EXPECT_EQ(grid.FocusedRow(), -1);
    QSignalSpy rows(&grid, &Grid::FocusedRowChanged);
    QSignalSpy columns(&grid, &Grid::FocusedColumnChanged);
    grid.SetFocusedRow(1);
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.at(0).at(0).toInt(), -1);
    EXPECT_EQ(rows.at(0).at(1).toInt(), 1);
    grid.SetFocusedColumn(1);
    EXPECT_EQ(grid.FocusedColumn(), 1);
    EXPECT_EQ(grid.FocusedRow(), 1);
    EXPECT_EQ(columns.last().at(1).toInt(), 1);
}

TEST_F(GridTest, ColumnsAndBandsAreKept) {
    grid.SetColumnCaption(1, "Elevation (m)");
    EXPECT_EQ(grid.ColumnCaption(1), "Elevation (m)");
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), "Elevation (m)");
    grid.SetColumnVisible(0, false);
    EXPECT_TRUE(grid.isColumnHidden(0));
    grid.SetBandCaptions({"Left", "Right"});
    grid.SetColumnBand(1, 1);
    EXPECT_EQ(grid.Column(1).band, 1);
    EXPECT_EQ(grid.BandCaptions().size(), 2);
    grid.SetColumnReadOnly(1, true);
    grid.AppendRow();
    EXPECT_FALSE(grid.model()->flags(grid.model()->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_TRUE(grid.model()->flags(grid.model()->index(0, 0)) & Qt::ItemIsEditable);
}

// Types into the focused cell (the first key opens its editor) and leaves it with the key.
void TypeAndLeave(const QString& text, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClicks(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QCoreApplication::processEvents();
}

TEST_F(GridTest, TabAndEnterGoToTheNextCellThatTakesTypingAndBackOverTheOthers) {
    // Columns: 0 input, 1 read-only, 2 hidden, 3 and 4 input; the window locks
    // column 0 of odd rows and column 4 of row 2.
    grid.AddColumn("Hidden");
    grid.AddColumn("D");
    grid.AddColumn("E");
    grid.SetColumnCaption(1, "Read only");
    grid.SetColumnReadOnly(1, true);
    grid.SetColumnReadOnly(2, false);
    grid.SetColumnVisible(2, false);
    for (int r = 0; r < 4; ++r) grid.AppendRow();
    grid.cellEditable = [](int row, int column) { return !(column == 0 && row % 2 == 1) && !(row == 2 && column == 4); };
    EXPECT_FALSE(grid.CellEditable(1, 0));
    EXPECT_FALSE(grid.CellEditable(0, 1));
    EXPECT_FALSE(grid.CellEditable(0, 2));
    EXPECT_TRUE(grid.CellEditable(1, 3));
    grid.show();
    grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    grid.setFocus();
    grid.SetFocusedRow(0);
    grid.SetFocusedColumn(0);

    // Each value lands where it was typed, Enter and Tab alike.
    const std::vector<std::pair<int, int>> order = {{0, 0}, {0, 3}, {0, 4}, {1, 3}, {1, 4}, {2, 0}, {2, 3}, {3, 3}};
    for (size_t k = 0; k < order.size(); ++k) {
        ASSERT_NO_FATAL_FAILURE(TypeAndLeave(QString::number(k + 1), k % 2 ? Qt::Key_Tab : Qt::Key_Return));
        const auto [row, column] = order[k];
        EXPECT_EQ(grid.CellValue(row, column), QString::number(k + 1)) << row << "," << column;
    }
    EXPECT_EQ(std::make_pair(grid.FocusedRow(), grid.FocusedColumn()), std::make_pair(3, 4));
    for (int r = 0; r < 4; ++r) EXPECT_EQ(grid.CellValue(r, 1), "") << r;

    // Back: Shift+Tab and Shift+Enter, typed or not, over the same cells.
    ASSERT_NO_FATAL_FAILURE(TypeAndLeave("9", Qt::Key_Backtab, Qt::ShiftModifier));
    EXPECT_EQ(grid.CellValue(3, 4), "9");
    EXPECT_EQ(std::make_pair(grid.FocusedRow(), grid.FocusedColumn()), std::make_pair(3, 3));
    QTest::keyClick(&grid, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(std::make_pair(grid.FocusedRow(), grid.FocusedColumn()), std::make_pair(2, 3));
    QTest::keyClick(&grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(std::make_pair(grid.FocusedRow(), grid.FocusedColumn()), std::make_pair(2, 0));
    ASSERT_NO_FATAL_FAILURE(TypeAndLeave("8", Qt::Key_Return, Qt::ShiftModifier));
    EXPECT_EQ(grid.CellValue(2, 0), "8");
    EXPECT_EQ(std::make_pair(grid.FocusedRow(), grid.FocusedColumn()), std::make_pair(1, 4));
}

TEST_F(GridTest, PastTheLastCellThatTakesTypingTabMovesAsTheTableDoes) {
    // With no input cell left on its row or the next, the move is the table's
    // own: the next cell, and from the last one back to the first.
    grid.AddColumn("Result");
    grid.SetColumnReadOnly(2, true);
    grid.AppendRow();
    grid.AppendRow();
    grid.cellEditable = [](int row, int) { return row == 0; };
    grid.show();
    grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    grid.setFocus();
    grid.SetFocusedRow(0);
    grid.SetFocusedColumn(1);
    QTest::keyClick(&grid, Qt::Key_Tab);
    EXPECT_EQ(std::make_pair(grid.FocusedRow(), grid.FocusedColumn()), std::make_pair(0, 2));
    grid.SetFocusedRow(1);
    grid.SetFocusedColumn(2);
    QTest::keyClick(&grid, Qt::Key_Tab);
    EXPECT_EQ(std::make_pair(grid.FocusedRow(), grid.FocusedColumn()), std::make_pair(0, 0));
    QTest::keyClick(&grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(std::make_pair(grid.FocusedRow(), grid.FocusedColumn()), std::make_pair(1, 2));
}

TEST_F(GridTest, ColumnsAreNeverNarrowerThanTheirCaptions) {
    const QFontMetrics metrics = grid.horizontalHeader()->fontMetrics();
    const int margin = grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid.horizontalHeader());
    grid.SetColumnWidth(0, 20);
    grid.SetColumnCaption(0, "Intersect Area ( sq ft)");
    EXPECT_GE(grid.columnWidth(0), metrics.horizontalAdvance("Intersect Area ( sq ft)") + 2 * margin);
    // A wider declared width stays; a shorter caption gives the room back.
    grid.SetColumnWidth(1, 300);
    EXPECT_EQ(grid.columnWidth(1), 300);
    grid.SetColumnCaption(0, "A");
    EXPECT_EQ(grid.columnWidth(0), std::max({20, grid.CaptionWidth(0), grid.horizontalHeader()->minimumSectionSize()}));
    // A larger font measures anew.
    grid.SetColumnCaption(0, "Offset Distance (ft)");
    const int before = grid.columnWidth(0);
    QFont font = grid.font();
    font.setPointSizeF(font.pointSizeF() * 2);
    grid.setFont(font);
    EXPECT_GT(grid.columnWidth(0), before);
    EXPECT_GE(grid.columnWidth(0), grid.horizontalHeader()->fontMetrics().horizontalAdvance("Offset Distance (ft)"));
    // Stretched columns share the grid's width: it asks for enough that each caption shows whole.
    grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid.SetColumnCaption(1, "Elevation (ft)");
    EXPECT_GE(grid.minimumSizeHint().width(), 2 * grid.CaptionWidth(0));
    grid.resize(grid.minimumSizeHint().width(), 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    for (int c = 0; c < 2; ++c)
        EXPECT_GE(grid.columnWidth(c),
                  grid.horizontalHeader()->fontMetrics().horizontalAdvance(grid.ColumnCaption(c)) + 2 * margin)
            << c;
}

}  // namespace
}  // namespace velmora
