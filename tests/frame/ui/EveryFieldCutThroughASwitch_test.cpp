// A value a refused key cut ("1e3" left as 13), then a units switch there and
// back, in every calculator with a switch after a success (each window
// brought to one by its fill, see EveryFieldFills.h). The switch converts the
// cut value as it converts every shown number, but it is no confirmation of
// it: nothing is worked from it in either system, the results stay empty,
// Print off, and the window says it waits; back in the first system the
// field holds the cut value again, still held back. Its fix (the value the
// field held typed and left) gives back every figure the window showed,
// Print with them, where leaving the field works the problem.
#include "EveryFieldWalk.h"

namespace velmora::everyfield {
namespace {

class CutThroughASwitch : public Walk {
protected:
    void SetUp() override {
        Walk::SetUp();
        ASSERT_NO_FATAL_FAILURE(RequireSuccess());
    }

    // The switch there and back, `held` telling after each that nothing is
    // worked from the cut value.
    void ThereAndBack(const std::function<void(const std::string&)>& held, const std::string& where) {
        const bool english = w_->IsEnglish();
        for (const bool back : {false, true}) {
            ASSERT_NO_FATAL_FAILURE(SwitchUnits());
            ASSERT_TRUE(w_);
            const std::string after = where + (back ? ", then a units switch and back" : ", then a units switch");
            EXPECT_EQ(w_->IsEnglish(), back ? english : !english) << after << ": the click did not switch";
            held(after);
        }
    }

    // Whether a field of the kind holds the cut value again, to the last
    // digits a conversion there and back keeps.
    bool HoldsTheCutValue(const QString& kind, const QString& text) const {
        if (SameEnteredValue(kind.toStdString(), text.toStdString(), kCutValue.toStdString(), System())) return true;
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok && std::fabs(value - kCutValue.toDouble()) <= 1e-12 * kCutValue.toDouble();
    }

    // Nothing shown of the run the switch would make: Print off, the cut
    // value held back, and the window's word on values it waits for, as
    // after any other step over a cut value (none where no leave works the
    // problem).
    void ExpectWaiting(const std::string& where) const {
        EXPECT_FALSE(w_->btnPrint()->isEnabled()) << where << ": Print enabled";
        EXPECT_TRUE(w_->ResultsWithheld()) << where << ": the cut value is no longer held back";
        const QString status = w_->StatusText();
        const QString waiting = w_->Declaration().guardText;
        EXPECT_TRUE(status == waiting || (!EntriesCalculateWhenLeft() && status.isEmpty()))
            << where << ": the status bar says \"" << status.toStdString() << "\", not \"" << waiting.toStdString()
            << "\"";
    }
};

TEST_P(CutThroughASwitch, IsConvertedButNothingIsWorkedFromItUntilItsFix) {
    const Shown before = ShownNow();
    // Where leaving an entry works the problem, its fix gives back what the window showed.
    const auto walkEntry = [&](int i, const QString& old, const std::string& where) {
        ThereAndBack([&](const std::string& after) {
            ExpectNoResult(after, true);
            ExpectWaiting(after);
            EXPECT_TRUE(w_->HoldsCutValue(EntryAt(i))) << after << ": no longer a cut value";
        }, where);
        ASSERT_TRUE(w_);
        EXPECT_TRUE(HoldsTheCutValue(EntryAt(i)->Tag(), EntryAt(i)->EditValue()))
            << where << ", there and back: holds " << EntryAt(i)->EditValue().toStdString();
        TypeIntoEntry(EntryAt(i), old);
        ASSERT_TRUE(w_);
        EXPECT_EQ(ShownNow(), before) << where << ", there and back, then the fix " << old.toStdString()
                                      << ": not every figure is back";
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
    };
    if (EntriesCalculateWhenLeft()) {
        ASSERT_NO_FATAL_FAILURE(ForEachCutEntry(before, walkEntry));
    }
    ForEachCellFix(before, [&](int j, const CellFix& fix) {
        const QString& old = fix.text;
        const std::optional<CellAt> at = CellAtIndex(j);
        ASSERT_TRUE(at);
        const std::string where = Where(*at, kRefusedKey) + " after a success";
        const QList<QStringList> rows = RowsOf(at->grid);
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*at, kRefusedKey));
        ASSERT_TRUE(w_);
        if (!IsKeysWord(w_->StatusText()) || at->grid->CellValue(at->row, at->column) != kCutValue) {
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), old); }));
            return;
        }
        const bool rowByRow = RowByRow(*at);
        ThereAndBack([&](const std::string& after) {
            if (rowByRow) {
                // Its own row shows nothing; the other rows are worked in the system shown.
                EXPECT_FALSE(w_->btnPrint()->isEnabled()) << after << ": Print enabled";
                EXPECT_TRUE(w_->RowHeldBack(at->row)) << after << ": the row is no longer held back";
            } else {
                ExpectNoResult(after, true);
                ExpectWaiting(after);
            }
        }, where);
        ASSERT_TRUE(w_);
        if (rowByRow) ExpectNoResultBeside(*at, rows, where + ", there and back");
        EXPECT_TRUE(HoldsTheCutValue(ColumnKind(*at->grid, at->column), at->grid->CellValue(at->row, at->column)))
            << where << ", there and back: holds " << at->grid->CellValue(at->row, at->column).toStdString();
        TypeIntoCell(*CellAtIndex(j), old);
        ASSERT_TRUE(w_);
        if (fix.leave.calculates) {
            EXPECT_EQ(ShownNow(), fix.leave.shown) << where << ", there and back, then the fix " << old.toStdString()
                                               << ": not every figure is back";
        }
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), old); }));
    });
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, CutThroughASwitch,
                         ::testing::ValuesIn(CasesWhere([](const Offers& o) {
                             return o.units && ((o.entries && o.entriesCalculate) || o.cells);
                         })),
                         test::WalkCaseName);

}  // namespace
}  // namespace velmora::everyfield
