#pragma once
// Driving the Costs windows as a user does: the period buttons, the entries
// and the cash-flow grid (cells typed key by key, left with Tab).
#include "tests/tools/pipes/PipeWindowTestSupport.h"

#include "frame/ui/Grid.h"
#include "frame/ui/grid/GridHelpers.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace velmora::test {

// One hostile text: pasted into an entry, or typed into a grid cell.
struct HostileInput {
    int entry;  // -1: typed into the grid's row 1 End cell
    QString text;
    QString status;  // the status text it ends with
};

// A Costs window opened from its menu item, with the words its tests share.
template <class Window>
class CostsDriver : public MenuWindowDriver<Window> {
public:
    explicit CostsDriver(const QString& caption) : MenuWindowDriver<Window>(ToolGroup::Costs, caption) {}

    void Period(int k) {
        QTest::mouseClick(this->w->Command1(k), Qt::LeftButton);
        Settle();
    }
    // A cash-flow row typed cell by cell: amount, begin, end.
    void Row(int row, const QString& amount, const QString& begin, const QString& end) {
        Grid* grid = this->w->dxGrid1();
        ASSERT_NO_FATAL_FAILURE(TypeCell(grid, row, 0, amount));
        ASSERT_NO_FATAL_FAILURE(TypeCell(grid, row, 1, begin));
        ASSERT_NO_FATAL_FAILURE(TypeCell(grid, row, 2, end));
    }
    // The cash flow -100 now and 30 at the end of periods 1 to 5.
    void Investment() {
        ASSERT_NO_FATAL_FAILURE(Row(0, "-100", "0", "0"));
        ASSERT_NO_FATAL_FAILURE(Row(1, "30", "1", "5"));
    }
    // Rows written straight into the grid's cells, then one accepted edit to recalculate.
    void FillRows(int count, const QStringList& cells) {
        Grid* grid = this->w->dxGrid1();
        while (grid->RowCount() < count + 1) grid->AppendRow();
        for (int r = 0; r < count; ++r) grid->SetRowValues(r, cells);
    }
    QString Field(int j) { return this->w->FieldAt(j)->text(); }
    void Enter(const HostileInput& c) {
        if (c.entry >= 0)
            this->Paste(c.entry, c.text);
        else
            ASSERT_NO_FATAL_FAILURE(TypeCell(this->w->dxGrid1(), 1, 2, c.text));
    }
    // Opened with its caption and key, no units toolbar, the period buttons, and Print disabled.
    void ExpectOpened(const QString& caption, const QString& key) {
        EXPECT_EQ(this->w->windowTitle(), caption);
        EXPECT_EQ(this->w->Tag(), key);
        EXPECT_EQ(this->w->tbarUnits(), nullptr);
        EXPECT_EQ(this->w->Command1(2)->text(), "Year");
        EXPECT_FALSE(this->w->btnPrint()->isEnabled());
    }
    // The label over the period buttons and, in the cash-flow windows, the one over the grid.
    void ExpectStepCaptions(const QString& period, const QString& amounts) {
        const auto* periodLabel = this->w->template findChild<QLabel*>("Label4");
        ASSERT_TRUE(periodLabel);
        EXPECT_EQ(periodLabel->text(), period);
        const auto* amountsLabel = this->w->template findChild<QLabel*>("Label5");
        EXPECT_EQ(amountsLabel ? amountsLabel->text() : QString("(none)"), amounts);
    }
};

// Nothing shown in the window's result fields may be inf, nan, an exponent or a huge digit run.
template <class Window>
void ExpectSoundResults(Window* w, std::initializer_list<int> fields) {
    for (int j : fields) {
        const QString text = w->FieldAt(j)->text();
        EXPECT_FALSE(ShowsUnsoundNumber(text)) << text.toStdString();
        EXPECT_FALSE(IsHugeNumberText(text)) << text.toStdString();
    }
}

}  // namespace velmora::test
