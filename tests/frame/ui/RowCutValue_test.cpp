// A value a refused key cut ("1e3" left as 13) in a table, each window
// brought to a success by its fill (EveryFieldFills.h). In a window that works
// row by row (each run works the row that was edited) a cut in a cell holds
// back that row alone: its figures go and Print is off while it stands, a
// real edit of another row is worked as it is without the cut, and the fix
// works the cut row, after which the window shows what it shows when the
// value was typed whole first and the other edit after, Print on. A cut in an
// entry every row reads (a line's points, a baseline) holds back every row,
// an edit of a row too, and its fix works every row again. Where every run
// reads every row, what was changed beside the cut is worked after its fix.
#include "EveryFieldWalk.h"

namespace velmora::everyfield {
namespace {

// A cell of dxGrid1 and what is typed there ("" erases it).
struct CellEdit {
    int row;
    int column;
    const char* text;
};

// Where each window is cut ("1e3" typed into the first row's cell; its fix
// types back what the cell held), and the real edit of another row made
// while the cut stands; walked in English, and in Metric too where told.
struct RowCutSteps {
    int cutColumn;
    CellEdit other;
    bool metricToo = false;
};

// The windows of a table of steps, each in the systems it is walked in.
template <class Steps>
std::vector<test::WalkCase> CasesOf(const std::map<std::string, Steps>& steps) {
    std::vector<test::WalkCase> cases;
    for (const auto& [key, step] : steps) {
        cases.push_back({key, false});
        if (step.metricToo) cases.push_back({key, true});
    }
    return cases;
}

const std::map<std::string, RowCutSteps>& Steps() {
    static const std::map<std::string, RowCutSteps> steps = {
        {"MathInterpolation", {1, {1, 0, "6"}}},
        {"CogoOffsets", {0, {1, 1, "5160"}, true}},
        {"StreetsHorizontalSightDistance", {0, {1, 1, "35"}, true}},
        {"HydraulicsSewerPipes", {0, {1, 1, "18"}}},
        {"HydraulicsOrifices", {0, {1, 3, "11"}}},
        // Erased, the flow is the row's one empty cell: the row solves it.
        {"HydraulicsWeirs", {1, {1, 0, ""}, true}},
    };
    return steps;
}

class RowCutWalk : public Walk {
protected:
    CellAt Cell(int row, int column) const { return {w_->dxGrid1(), row, column}; }
    CellAt Cell(const CellEdit& edit) const { return Cell(edit.row, edit.column); }

    void Edit(const CellEdit& edit) { TypeIntoCell(Cell(edit), QString::fromLatin1(edit.text)); }

    // Clicks an option button, as the mouse does.
    void Choose(const char* option) {
        auto* button = w_->findChild<QAbstractButton*>(option);
        ASSERT_TRUE(button) << option;
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        test::Settle(6);
    }

    // The window opened again and brought to its fill's success, then `then` done.
    Shown Reference(const std::function<void()>& then) {
        Reopen();
        RequireSuccess();
        if (w_) then();
        return w_ ? ShownNow() : Shown{};
    }

    // No figure stands in the row: in its result columns (a record's the
    // user added stands), nor one a run worked into a typed column where
    // those take figures.
    void ExpectNoFigureInRow(int row, const std::string& where) const {
        const Grid* grid = w_->dxGrid1();
        const bool typedFigures = w_->Declaration().figuresInTypedColumns;
        for (int c = 0; c < grid->ColumnCount(); ++c) {
            const std::uint64_t mark = grid->CellMark(row, c);
            if (grid->Column(c).readOnly ? mark != Grid::RecordMark : typedFigures && Grid::WorkedOut(mark))
                ExpectNoFigureIn(grid, row, c, where);
        }
    }
};

class CutInOneRow : public RowCutWalk {};

TEST_P(CutInOneRow, HoldsBackThatRowAlone) {
    const RowCutSteps& steps = Steps().at(GetParam().key);
    const CellAt cut = Cell(0, steps.cutColumn);
    ASSERT_NO_FATAL_FAILURE(RequireSuccess());
    const QString held = CellEditingText(cut);
    const Shown expected = Reference([&] { Edit(steps.other); });
    ASSERT_TRUE(w_);
    const QStringList otherRow = w_->dxGrid1()->RowTexts(steps.other.row);

    ASSERT_NO_FATAL_FAILURE(Reopen());
    ASSERT_NO_FATAL_FAILURE(RequireSuccess());
    const std::string where = Where(Cell(0, steps.cutColumn), kRefusedKey);
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(Cell(0, steps.cutColumn), kRefusedKey));
    ASSERT_TRUE(w_);
    ExpectWord(IsKeysWord, "the word on the refused key", where);
    ASSERT_EQ(w_->dxGrid1()->CellValue(0, steps.cutColumn), kCutValue) << where;
    ExpectNoFigureInRow(0, where);
    EXPECT_FALSE(w_->btnPrint()->isEnabled()) << where;

    const std::string edited = where + ", then " + Where(Cell(steps.other), steps.other.text);
    ASSERT_NO_FATAL_FAILURE(Edit(steps.other));
    ASSERT_TRUE(w_);
    EXPECT_EQ(w_->dxGrid1()->RowTexts(steps.other.row), otherRow) << edited << ": not worked as without the cut";
    ExpectNoFigureInRow(0, edited);
    EXPECT_FALSE(w_->btnPrint()->isEnabled()) << edited;

    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(Cell(0, steps.cutColumn), held));
    ASSERT_TRUE(w_);
    EXPECT_EQ(ShownNow(), expected) << edited << ", then the fix " << held.toStdString();
}

INSTANTIATE_TEST_SUITE_P(RowByRowWindows, CutInOneRow, ::testing::ValuesIn(CasesOf(Steps())), test::WalkCaseName);

// The windows that show the focused row of their table in their entries: the
// cell of column i in entries[firstEntry + i]; a cut in the first row's cell.
struct RowShownSteps {
    int cutColumn;
    int firstEntry;
    int cells;
    bool metricToo = false;
};

const std::map<std::string, RowShownSteps>& RowsShown() {
    static const std::map<std::string, RowShownSteps> steps = {
        {"HydraulicsWeirs", {1, 0, 4, true}},
        {"HydraulicsSewerPipes", {0, 0, 4}},
        {"HydraulicsOrifices", {0, 0, 6}},
        {"HydraulicsEquivalentLengths", {0, 0, 4, true}},
        {"HydraulicsBuoyantForces", {0, 1, 5}},
    };
    return steps;
}

// "1e3" typed into a cell of the first row (left as 13). The row, chosen
// again with the keys or the mouse, shows in the entries without the cut
// value: its entry is empty, the others show that row. The fix, while the
// row keeps the focus, shows the fixed row there; an entry the user typed
// into meanwhile keeps what was typed.
class CutInARowShownInTheEntries : public RowCutWalk {
protected:
    ValueEditor* Entry(int column) const { return w_->dxSpinEdit1(RowsShown().at(GetParam().key).firstEntry + column); }

    // The entries show the first row; the cut cell's entry shows `cutEntry`.
    void ExpectFirstRowShown(const QString& cutEntry, const std::string& where) const {
        const RowShownSteps& steps = RowsShown().at(GetParam().key);
        for (int c = 0; c < steps.cells; ++c)
            EXPECT_EQ(Entry(c)->EditValue(), c == steps.cutColumn ? cutEntry : w_->dxGrid1()->CellValue(0, c))
                << where << ": entry of column " << c;
    }

    void Key(Qt::Key key) {
        QTest::keyClick(w_->dxGrid1(), key);
        test::Settle(4);
    }
};

TEST_P(CutInARowShownInTheEntries, ShowsTheRowWithoutTheCutUntilItsFix) {
    const RowShownSteps& steps = RowsShown().at(GetParam().key);
    const CellAt cut = Cell(0, steps.cutColumn);
    ASSERT_NO_FATAL_FAILURE(RequireSuccess());
    const QString held = CellEditingText(cut);
    const std::string where = Where(cut, kRefusedKey);
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(cut, kRefusedKey));
    ASSERT_TRUE(w_);
    ASSERT_EQ(w_->dxGrid1()->CellValue(0, steps.cutColumn), kCutValue) << where;

    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Down));
    ASSERT_NO_FATAL_FAILURE(Key(Qt::Key_Up));
    ASSERT_TRUE(w_);
    ASSERT_EQ(w_->dxGrid1()->FocusedRow(), 0);
    ExpectFirstRowShown("", where + ", the row left and chosen again with the keys");
    ASSERT_NO_FATAL_FAILURE(ClickCell(Cell(1, steps.cutColumn)));
    ASSERT_NO_FATAL_FAILURE(ClickCell(cut));
    ASSERT_TRUE(w_);
    ExpectFirstRowShown("", where + ", the row left and chosen again with the mouse");

    // Enter moves on in the same row.
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(cut, held));
    ASSERT_TRUE(w_);
    ASSERT_EQ(w_->dxGrid1()->FocusedRow(), 0);
    ExpectFirstRowShown(w_->dxGrid1()->CellValue(0, steps.cutColumn), where + ", then the fix " + held.toStdString());
}

TEST_P(CutInARowShownInTheEntries, LeavesWhatTheUserTypedIntoTheEntriesAtItsFix) {
    const RowShownSteps& steps = RowsShown().at(GetParam().key);
    const CellAt cut = Cell(0, steps.cutColumn);
    ASSERT_NO_FATAL_FAILURE(RequireSuccess());
    const QString held = CellEditingText(cut);
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(cut, kRefusedKey));
    ASSERT_NO_FATAL_FAILURE(ClickCell(Cell(1, steps.cutColumn)));
    ASSERT_NO_FATAL_FAILURE(ClickCell(cut));
    ASSERT_TRUE(w_);
    ASSERT_EQ(Entry(steps.cutColumn)->EditValue(), "");
    ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(Entry(steps.cutColumn), "7"));
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(cut, held));
    ASSERT_TRUE(w_);
    EXPECT_EQ(Entry(steps.cutColumn)->EditValue(), "7") << Where(cut, kRefusedKey) << ", 7 typed into its entry, then the fix";
}

INSTANTIATE_TEST_SUITE_P(RowsShownInEntries, CutInARowShownInTheEntries, ::testing::ValuesIn(CasesOf(RowsShown())),
                         test::WalkCaseName);

// A window whose every run reads every row (Rate of Return's cash flows):
// a cut value in one row holds back the calculation, not the rule of a row
// changed beside it (a begin year beyond its end takes the end with it),
// which reads that row alone and applies at the user's own edit of it; the
// fix works the rest, as if the cut value had been typed whole first.
class CutBesideAWholeTable : public RowCutWalk {};

TEST_P(CutBesideAWholeTable, LeavesNoChangeUnworkedAfterItsFix) {
    const CellEdit other{1, 1, "7"};
    ASSERT_NO_FATAL_FAILURE(RequireSuccess());
    const QString held = CellEditingText(Cell(0, 0));
    const Shown expected = Reference([&] { Edit(other); });
    ASSERT_TRUE(w_);
    ASSERT_EQ(w_->dxGrid1()->CellValue(1, 2), "7") << "the end year does not follow a later begin";

    ASSERT_NO_FATAL_FAILURE(Reopen());
    ASSERT_NO_FATAL_FAILURE(RequireSuccess());
    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(Cell(0, 0), kRefusedKey));
    ASSERT_NO_FATAL_FAILURE(Edit(other));
    ASSERT_TRUE(w_);
    const std::string where = Where(Cell(0, 0), kRefusedKey) + ", then " + Where(Cell(other), other.text);
    EXPECT_EQ(w_->dxGrid1()->CellValue(1, 2), "7") << where << ": the row's own rule waited for another row's fix";
    EXPECT_FALSE(w_->btnPrint()->isEnabled()) << where;

    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(Cell(0, 0), held));
    ASSERT_TRUE(w_);
    EXPECT_EQ(ShownNow(), expected) << where << ", then the fix " << held.toStdString();
}

INSTANTIATE_TEST_SUITE_P(CashFlows, CutBesideAWholeTable,
                         ::testing::Values(test::WalkCase{"CostsRateOfReturn", false}), test::WalkCaseName);

// Interpolation: "1e3" typed into Y1 (left as 13), under each rule for a
// point change. Every row's figure goes; X typed into the second row then is
// held back too (its Y stays empty); the fix works every row again, as if Y1
// had been typed whole first. A fix to another value is a point change like
// any (X Values: every row is worked again from its X).
struct PointCut {
    const char* option;
    const char* fix;
};

class CutInAPoint : public RowCutWalk {};

TEST_P(CutInAPoint, HoldsBackEveryRowUntilItsFix) {
    for (const PointCut& c : {PointCut{"optNone", "0"}, PointCut{"optHoldX", "0"}, PointCut{"optHoldY", "0"},
                              PointCut{"optHoldX", "50"}}) {
        SCOPED_TRACE(std::string(c.option) + ", Y1 fixed as " + c.fix);
        const CellEdit other{1, 0, "6"};
        const auto choose = [&] { Choose(c.option); };
        const Shown expected = Reference([&] {
            choose();
            TypeIntoEntry(w_->dxSpinEdit1(1), c.fix);
            Edit(other);
        });
        ASSERT_TRUE(w_ && w_->btnPrint()->isEnabled());
        ASSERT_NO_FATAL_FAILURE(Reference(choose));
        ASSERT_TRUE(w_);

        ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(w_->dxSpinEdit1(1), kRefusedKey));
        ASSERT_EQ(w_->dxSpinEdit1(1)->EditValue(), kCutValue);
        ExpectWord(IsKeysWord, "the word on the refused key", "Y1 given 1e3");
        for (int r = 0; r < 2; ++r) ExpectNoFigureInRow(r, "Y1 given 1e3");
        ASSERT_NO_FATAL_FAILURE(Edit(other));
        ASSERT_TRUE(w_);
        const std::string edited = "Y1 given 1e3, then " + Where(Cell(other), other.text);
        EXPECT_EQ(w_->dxGrid1()->CellValue(1, 0).toDouble(), 6.0) << edited;
        EXPECT_EQ(w_->dxGrid1()->CellText(1, 1), "") << edited << ": worked from the cut point";
        for (int r = 0; r < 2; ++r) ExpectNoFigureInRow(r, edited);
        EXPECT_FALSE(w_->btnPrint()->isEnabled()) << edited;

        ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(w_->dxSpinEdit1(1), c.fix));
        ASSERT_TRUE(w_);
        EXPECT_EQ(ShownNow(), expected) << edited << ", then the fix";
    }
}

INSTANTIATE_TEST_SUITE_P(Interpolation, CutInAPoint, ::testing::Values(test::WalkCase{"MathInterpolation", false}),
                         test::WalkCaseName);

// Interpolation, X Values: "1e3" typed into the first row's X (left as 13),
// then a point changed. Every other row is worked on the new line at once;
// the cut row waits for its fix, which works it on the new line too.
TEST_P(CutInAPoint, APointChangeWorksTheRowsWithoutACut) {
    const auto choose = [this] { Choose("optHoldX"); };
    const Shown expected = Reference([&] {
        choose();
        TypeIntoEntry(w_->dxSpinEdit1(3), "200");
    });
    ASSERT_TRUE(w_);
    const QStringList secondRow = w_->dxGrid1()->RowTexts(1);
    ASSERT_NO_FATAL_FAILURE(Reference(choose));
    ASSERT_TRUE(w_);
    const QString held = CellEditingText(Cell(0, 0));

    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(Cell(0, 0), kRefusedKey));
    ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(w_->dxSpinEdit1(3), "200"));
    ASSERT_TRUE(w_);
    const std::string where = "X of the first row given 1e3, then Y2 given 200";
    EXPECT_EQ(w_->dxGrid1()->CellValue(0, 0), kCutValue) << where;
    ExpectNoFigureInRow(0, where);
    EXPECT_EQ(w_->dxGrid1()->RowTexts(1), secondRow) << where << ": the second row is not worked on the new line";
    EXPECT_FALSE(w_->btnPrint()->isEnabled()) << where;

    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(Cell(0, 0), held));
    ASSERT_TRUE(w_);
    EXPECT_EQ(ShownNow(), expected) << where << ", then the fix " << held.toStdString();
}

// Offsets: every row reads the baseline, and the grid takes no typing until
// it is locked, which the entries then never are again. A cut in a baseline
// entry works no row: a cell typed into takes nothing while it stands. Its
// fix, the lock and the rows give what the fill gives.
class CutInTheBaseline : public RowCutWalk {};

TEST_P(CutInTheBaseline, WorksNoRowUntilItsFixAndTheLock) {
    ASSERT_NO_FATAL_FAILURE(RequireSuccess());
    const Shown expected = ShownNow();
    ASSERT_NO_FATAL_FAILURE(Reopen());
    ASSERT_TRUE(w_);
    ASSERT_NO_FATAL_FAILURE(RunFill(test::Fill()
                                        .Click("Option2(2)")
                                        .Entries({{0, "1e3"}, {1, "5000"}, {2, "1000"}, {3, "45"}, {5, "500"}})));
    ASSERT_EQ(w_->dxSpinEdit1(0)->EditValue(), kCutValue);
    ASSERT_NO_FATAL_FAILURE(Edit({0, 0, "5100"}));
    ASSERT_TRUE(w_);
    EXPECT_EQ(w_->dxGrid1()->RowTexts(0).join(""), "") << "a row typed beside the cut baseline";
    EXPECT_FALSE(w_->btnPrint()->isEnabled());
    ASSERT_NO_FATAL_FAILURE(RunFill(test::Fill()
                                        .Entries({{0, "5000"}})
                                        .Click("btnLock")
                                        .Rows("dxGrid1", {{"5100", "5200"}, {"5150", "5150"}})));
    ASSERT_TRUE(w_);
    EXPECT_EQ(ShownNow(), expected);
}

INSTANTIATE_TEST_SUITE_P(Offsets, CutInTheBaseline,
                         ::testing::Values(test::WalkCase{"CogoOffsets", false}, test::WalkCase{"CogoOffsets", true}),
                         test::WalkCaseName);

}  // namespace
}  // namespace velmora::everyfield
