// Enter in a grid cell takes the value and moves on exactly as Tab does, in
// every calculator's grid: the next number typed lands in the next cell and
// never over the one just entered.
#include "WindowTestSupport.h"

#include "frame/ui/Grid.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace velmora {
namespace {

std::optional<double> Number(const QString& text) {
    bool ok = false;
    const double v = QString(text).remove(',').remove('$').trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

void TypeKeys(const QString& keys, Qt::Key leave) { test::TypeKeysIntoFocus(keys, leave); }

// The first cell a user can type into: shown, editable, in the first row.
std::optional<std::pair<int, int>> FirstInputCell(const Grid* grid) {
    if (!grid->isVisible() || !grid->isEnabled() || grid->editTriggers() == QAbstractItemView::NoEditTriggers ||
        grid->RowCount() == 0)
        return std::nullopt;
    for (int c = 0; c < grid->ColumnCount(); ++c)
        if (grid->ColumnShown(c) && (grid->model()->flags(grid->model()->index(0, c)) & Qt::ItemIsEditable))
            return std::make_pair(0, c);
    return std::nullopt;
}

class GridEnter : public ::testing::Test {
protected:
    void TearDown() override {
        if (w) delete w.data();
        App().DefaultSystem = 1;
    }
    void Open(ToolGroup group, const QString& caption) {
        App().DefaultSystem = 1;
        w = test::OpenFromMenu<ToolForm>(main, group, caption);
        ASSERT_TRUE(w) << caption.toStdString();
    }
    void FocusCell(Grid* grid, int row, int column) {
        grid->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }));
        grid->SetFocusedRow(row);
        grid->SetFocusedColumn(column);
        test::Settle();
    }
    test::RecordingHooks hooks;
    MainForm main;
    QPointer<ToolForm> w;
};

TEST_F(GridEnter, EnterKeepsTheValueAndMovesOnInEveryCalculatorsInputGrid) {
    std::set<QString> tried;
    for (const ToolInfo& info : ToolTable()) {
        if (!ToolHasFactory(QString::fromLatin1(info.key))) continue;
        ASSERT_NO_FATAL_FAILURE(Open(info.group, info.menuText));
        for (Grid* grid : w->findChildren<Grid*>()) {
            const auto cell = FirstInputCell(grid);
            if (!cell) continue;
            const auto [row, column] = *cell;
            const QString what = QStringLiteral("%1 / %2 (%3, %4)")
                                     .arg(info.menuText, grid->objectName()).arg(row).arg(column);
            ASSERT_NO_FATAL_FAILURE(FocusCell(grid, row, column));
            ASSERT_NO_FATAL_FAILURE(TypeKeys("5", Qt::Key_Return));
            EXPECT_EQ(Number(grid->CellValue(row, column)), 5.0) << what.toStdString();
            QWidget* focus = QApplication::focusWidget();
            const bool inGrid = focus == grid || grid->isAncestorOf(focus);
            // On to another cell (not to none: a calculation that rebuilds the rows must not lose the place).
            EXPECT_TRUE(!inGrid || (grid->FocusedRow() >= 0 && grid->FocusedColumn() >= 0 &&
                                    (grid->FocusedRow() != row || grid->FocusedColumn() != column)))
                << what.toStdString() << " at " << grid->FocusedRow() << "," << grid->FocusedColumn();
            // And to a cell that keeps what is typed next.
            EXPECT_TRUE(!inGrid || grid->CellEditable(grid->FocusedRow(), grid->FocusedColumn()))
                << what.toStdString() << " at " << grid->FocusedRow() << "," << grid->FocusedColumn();
            // The next number goes elsewhere; the one entered stays.
            ASSERT_NO_FATAL_FAILURE(TypeKeys("7", Qt::Key_Return));
            EXPECT_EQ(Number(grid->CellValue(row, column)), 5.0) << what.toStdString();
            tried.insert(QString::fromLatin1(info.menuText));
        }
        delete w.data();
    }
    // Among them the grids where Enter used to stay on its cell, and those where it already moved on.
    for (const char* caption : {"Area by Coordinates", "Linear Regression", "Polynomial Equations", "Rate of Return",
                                "Weighted Average", "Horizontal Sight Distances", "Worth Analysis"})
        EXPECT_TRUE(tried.count(caption)) << caption;
}

TEST_F(GridEnter, EnterAndTabMixedFillRowAfterRow) {
    ASSERT_NO_FATAL_FAILURE(Open(ToolGroup::Math, "Weighted Average"));
    Grid* grid = w->dxGrid1();
    ASSERT_NO_FATAL_FAILURE(FocusCell(grid, 0, 0));
    ASSERT_NO_FATAL_FAILURE(TypeKeys("2", Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(TypeKeys("10", Qt::Key_Return));
    ASSERT_NO_FATAL_FAILURE(TypeKeys("3", Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(TypeKeys("20", Qt::Key_Enter));
    EXPECT_EQ(grid->RowTexts(0).mid(0, 2), QStringList({"2", "10"}));
    EXPECT_EQ(grid->RowTexts(1).mid(0, 2), QStringList({"3", "20"}));
    EXPECT_EQ(grid->FocusedRow(), 2);
    EXPECT_EQ(grid->FocusedColumn(), 0);
}

TEST_F(GridEnter, EnterOnACellNotBeingEditedMovesOnAndShiftEnterMovesBack) {
    ASSERT_NO_FATAL_FAILURE(Open(ToolGroup::CoGo, "Area by Coordinates"));
    Grid* grid = w->dxGrid1();
    ASSERT_NO_FATAL_FAILURE(FocusCell(grid, 0, 0));
    QTest::keyClick(grid, Qt::Key_Return);
    test::Settle();
    EXPECT_EQ(std::make_pair(grid->FocusedRow(), grid->FocusedColumn()), std::make_pair(0, 1));
    QTest::keyClick(grid, Qt::Key_Return, Qt::ShiftModifier);
    test::Settle();
    EXPECT_EQ(std::make_pair(grid->FocusedRow(), grid->FocusedColumn()), std::make_pair(0, 0));
    // Typed and Shift+Enter: kept, and back to the cell before.
    ASSERT_NO_FATAL_FAILURE(FocusCell(grid, 1, 1));
    ASSERT_NO_FATAL_FAILURE(TypeKeys("-12.5", Qt::Key_Return));
    EXPECT_EQ(grid->CellValue(1, 1), "-12.5");
    ASSERT_NO_FATAL_FAILURE(FocusCell(grid, 2, 1));
    QTest::keyClicks(QApplication::focusWidget(), "4");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
    test::Settle(6);
    EXPECT_EQ(grid->CellValue(2, 1), "4");
    EXPECT_EQ(std::make_pair(grid->FocusedRow(), grid->FocusedColumn()), std::make_pair(2, 0));
}

}  // namespace
}  // namespace velmora
