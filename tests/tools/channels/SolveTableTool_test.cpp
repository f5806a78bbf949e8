// What the three solve-one-of-four windows share, tried on each: the Solve
// buttons follow the entries, Add fills row after row without touching the
// entries, a chosen row comes back into the entries, Delete Row keeps 100 rows.
#include "SolveTableTestSupport.h"

#include "tools/channels/Orifices.h"
#include "tools/channels/SewerPipe.h"
#include "tools/channels/Weirs.h"

namespace velmora {
namespace {

// Each window's caption, a set of entries solving quantity 0, and the success text.
template <class Window>
struct Case;
template <>
struct Case<SewerPipe> {
    static QString Caption() { return "Sewer Pipes"; }
    static QStringList Entries() { return {"", "12", "0.013", "1"}; }
    static QString Ok() { return "Data Entry OK"; }
};
template <>
struct Case<Orifices> {
    static QString Caption() { return "Orifices"; }
    static QStringList Entries() { return {"", "1", "0.6", "10", "2", "5"}; }
    static QString Ok() { return "Data Entry Ok"; }
};
template <>
struct Case<Weirs> {
    static QString Caption() { return "Weirs"; }
    static QStringList Entries() { return {"", "10", "3.33", "1"}; }
    static QString Ok() { return "Data Entry OK"; }
};

template <class Window>
class SolveTableWindow : public test::SolveTableTest<Window> {
protected:
    SolveTableWindow() : test::SolveTableTest<Window>(ToolGroup::Hydraulics, Case<Window>::Caption()) {}
};

using Windows = ::testing::Types<SewerPipe, Orifices, Weirs>;
TYPED_TEST_SUITE(SolveTableWindow, Windows);

TYPED_TEST(SolveTableWindow, ThreeFilledQuantitiesEnableOnlyTheFourthSolve) {
    this->TypeAll(Case<TypeParam>::Entries());
    EXPECT_EQ(this->SolveStates(), (QList<bool>{true, false, false, false}));
    this->Solve(0);
    EXPECT_EQ(this->w->StatusText(), Case<TypeParam>::Ok());
    EXPECT_EQ(this->SolveStates(), (QList<bool>{true, true, true, true}));
    EXPECT_TRUE(this->w->cmdAdd()->isEnabled());
    // Any change of an entry disables Add until the next solve.
    this->Type(1, "");
    EXPECT_EQ(this->SolveStates(), (QList<bool>{false, true, false, false}));
    EXPECT_FALSE(this->w->cmdAdd()->isEnabled());
}

TYPED_TEST(SolveTableWindow, TwoAddsFillTwoRowsAndAChosenRowFillsTheEntries) {
    this->TypeAll(Case<TypeParam>::Entries());
    this->Solve(0);
    const QStringList shown = this->Shown();
    this->Add();
    this->Add();
    Grid* grid = this->w->dxGrid1();
    EXPECT_EQ(this->Row(0), this->Row(1));
    EXPECT_FALSE(this->Row(1)[0].isEmpty());
    EXPECT_EQ(grid->FocusedRow(), 2);
    EXPECT_EQ(this->Shown(), shown);
    EXPECT_TRUE(this->w->btnPrint()->isEnabled());
    // Choosing a filled row brings its cells back and disables Add.
    this->ChooseRow(1);
    EXPECT_FALSE(this->w->cmdAdd()->isEnabled());
    for (int i = 0; i < this->w->EntryCount(); ++i) EXPECT_EQ(this->Entry(i)->EditValue(), grid->CellValue(1, i)) << i;
    // Choosing an empty row empties the entries: no Solve can run.
    this->ChooseRow(4);
    EXPECT_EQ(this->SolveStates(), (QList<bool>{false, false, false, false}));
    for (int i = 0; i < this->w->EntryCount(); ++i) EXPECT_EQ(this->Entry(i)->EditValue(), "") << i;
}

TYPED_TEST(SolveTableWindow, OpensInTheProgramsSystemWithItsButtonPressed) {
    this->Close();
    ASSERT_NO_FATAL_FAILURE(this->Open(2));
    EXPECT_EQ(this->w->mese, 2);
    EXPECT_TRUE(this->w->UnitsAction("miMetric")->isChecked());
    EXPECT_EQ(this->w->dxGrid1()->ColumnCaption(0), "Flow (cms)");
    EXPECT_EQ(this->w->Units(0)->text(), "cms");
    // Pressing the button of the system in force converts nothing.
    this->w->dxGrid1()->SetRowValues(0, {"1", "2", "3", "4"});
    this->Units("miMetric");
    EXPECT_EQ(this->w->dxGrid1()->CellValue(0, 0), "1");
    EXPECT_EQ(this->w->dxGrid1()->CellValue(0, 2), "3");
}

TYPED_TEST(SolveTableWindow, DeleteRowKeepsAHundredRows) {
    this->TypeAll(Case<TypeParam>::Entries());
    this->Solve(0);
    this->Add();
    this->Add();
    Grid* grid = this->w->dxGrid1();
    grid->SetCellValue(99, 0, "7");
    this->ChooseRow(0);
    const bool print = this->w->btnPrint()->isEnabled();
    this->DeleteRow();
    EXPECT_EQ(grid->RowCount(), 100);
    EXPECT_EQ(grid->CellValue(98, 0), "7");
    EXPECT_EQ(grid->CellValue(99, 0), "");
    EXPECT_FALSE(grid->CellText(0, 0).isEmpty());
    EXPECT_TRUE(grid->CellText(1, 0).isEmpty());
    EXPECT_EQ(this->w->btnPrint()->isEnabled(), print);
    // The row moved into the focused place is in the entries.
    EXPECT_EQ(this->Entry(1)->EditValue(), grid->CellValue(grid->FocusedRow(), 1));
}

}  // namespace
}  // namespace velmora
