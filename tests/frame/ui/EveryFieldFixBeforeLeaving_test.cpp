// A value a refused key cut ("1e3" left as 13) fixed before its field is
// left, in every calculator after a success: undone with Ctrl+Z to the value
// it held (or that value written as the box showed it), selected whole and
// typed or pasted over, or erased and typed again. Each is the field's fix, even back
// to the value it held: leaving it ends the cut and gives back what the
// window showed, in an entry and in a cell's editor alike.
#include "EveryFieldWalk.h"

#include "frame/core/AngleText.h"

namespace velmora::everyfield {
namespace {

class FixBeforeLeaving : public Walk {
protected:
    void SetUp() override {
        Walk::SetUp();
        ASSERT_NO_FATAL_FAILURE(RequireSuccess());
    }
    // Each entry that holds a value, cut by the refused key as it is typed
    // over: `step` is given it and the value it held; then all is put back.
    void ForEachCutEntry(const Shown& before, const std::function<void(int, ValueEditor*, const QString& old)>& step) {
        const int entries = static_cast<int>(InputEntries(w_).size());
        for (int i = 0; i < entries; ++i) {
            ValueEditor* e = EntryAt(i);
            if (FeedsOnlyTheNextAdd(e)) continue;
            const QString old = EditingText(e);
            if (old.isEmpty()) continue;
            ASSERT_NO_FATAL_FAILURE(TypeOverEntry(e, kRefusedKey));
            if (e->text() == kCutValue && IsKeysWord(w_->StatusText())) {
                ASSERT_NO_FATAL_FAILURE(step(i, e, old));
            }
            ASSERT_TRUE(w_);
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoEntry(EntryAt(i), old); }));
        }
    }
    // Each cell, its editor cut by the refused key as it is typed: `step` is
    // given the cell, its editor and its fix; then all is put back.
    void ForEachCutCell(const Shown& before, const std::function<void(const CellAt&, QLineEdit*, const CellFix&)>& step) {
        ForEachCellFix(before, [&](int j, const CellFix& fix) {
            const std::optional<CellAt> at = CellAtIndex(j);
            ASSERT_TRUE(at);
            OpenCell(*at);
            for (QChar ch : kRefusedKey)
                if (QWidget* focus = QApplication::focusWidget()) QTest::keyClicks(focus, QString(ch));
            auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (line && line->text() == kCutValue && IsKeysWord(w_->StatusText())) {
                ASSERT_NO_FATAL_FAILURE(step(*at, line, fix));
            } else if (line) {
                QTest::keyClick(line, Qt::Key_Escape);
            }
            ASSERT_TRUE(w_);
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), fix.text); }));
        });
    }
};

// The same number, a shown angle read as the d.mmss it names (a pasted
// 30°00'00" goes into the box as 30.0000).
bool SameNumber(const QString& a, const QString& b) {
    const auto read = [](const QString& t) { return ReadNumericText(ShownAngleAsEntry(t.toStdString()).value_or(t.toStdString())); };
    const auto x = read(a);
    const auto y = read(b);
    return a == b || (x && y && *x == *y);
}

struct InFieldFix {
    const char* name;
    std::function<void(QLineEdit*, const QString& old)> fix;
};
const InFieldFix kFixes[] = {
    {"undone", [](QLineEdit* e, const QString& old) {
         for (int i = 0; i < 4 && !SameNumber(e->text(), old); ++i) QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
     }},
    {"selected whole and typed over", [](QLineEdit* e, const QString& old) {
         e->selectAll();
         QTest::keyClicks(e, old);
     }},
    {"selected whole and pasted over", [](QLineEdit* e, const QString& old) {
         QApplication::clipboard()->setText(old);
         e->selectAll();
         QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
     }},
    {"erased and typed again", [](QLineEdit* e, const QString& old) {
         e->selectAll();
         QTest::keyClick(e, Qt::Key_Backspace);
         QTest::keyClicks(e, old);
     }},
};

TEST_P(FixBeforeLeaving, EndsTheCutOfAnEntry) {
    const Shown before = ShownNow();
    if (!EntriesCalculateWhenLeft()) GTEST_SKIP();
    for (const InFieldFix& f : kFixes) {
        ForEachCutEntry(before, [&](int i, ValueEditor* e, const QString& old) {
            f.fix(e, old);
            const std::string where = Where(e, kRefusedKey) + ", " + f.name + " to " + old.toStdString();
            EXPECT_TRUE(SameNumber(e->text(), old)) << where << ": shows " << e->text().toStdString();
            QTest::keyClick(e, Qt::Key_Tab);
            test::Settle(6);
            ASSERT_TRUE(w_);
            EXPECT_FALSE(w_->HoldsCutValue(EntryAt(i))) << where << ": still cut";
            EXPECT_EQ(ShownNow(), before) << where;
        });
    }
}

TEST_P(FixBeforeLeaving, EndsTheCutOfACell) {
    const Shown before = ShownNow();
    for (const InFieldFix& f : kFixes) {
        ForEachCutCell(before, [&](const CellAt& at, QLineEdit* line, const CellFix& fix) {
            const std::string where = Where(at, kRefusedKey) + ", " + f.name + " to " + fix.text.toStdString();
            f.fix(line, fix.text);
            EXPECT_TRUE(SameNumber(line->text(), fix.text)) << where << ": shows " << line->text().toStdString();
            QTest::keyClick(line, Qt::Key_Return);
            test::Settle(6);
            CloseCellEditor(at);
            ASSERT_TRUE(w_);
            EXPECT_FALSE(w_->ResultsWithheld()) << where << ": still held back";
            EXPECT_FALSE(w_->RowHeldBack(at.row)) << where << ": row still held back";
            if (fix.leave.calculates) {
                EXPECT_EQ(ShownNow(), fix.leave.shown) << where;
            }
        });
    }
}

// A text pasted over the whole cut value is typed over it, whatever it
// starts with: the cut's own digits pasted back are the user's value, which
// the window then works (leaving the cut's 13 and one pasted are one text).
// The clipboard pasted over the whole text, with Ctrl+V or the box's own menu.
struct PasteWay {
    const char* name;
    std::function<void(QLineEdit*)> paste;
};
const PasteWay kPasteWays[] = {
    {"Ctrl+V", [](QLineEdit* e) { QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier); }},
    {"the menu's Paste", [](QLineEdit* e) { test::PasteFromContextMenu(e); }},
};

TEST_P(FixBeforeLeaving, PastedOverWholeIsAFix) {
    const Shown before = ShownNow();
    for (const PasteWay& way : kPasteWays) {
        QApplication::clipboard()->setText(kCutValue);
        if (EntriesCalculateWhenLeft()) {
            ForEachCutEntry(before, [&](int i, ValueEditor* e, const QString&) {
                e->selectAll();
                ASSERT_NO_FATAL_FAILURE(way.paste(e));
                QTest::keyClick(EntryAt(i), Qt::Key_Tab);
                test::Settle(6);
                ASSERT_TRUE(w_);
                EXPECT_FALSE(w_->HoldsCutValue(EntryAt(i)))
                    << Where(EntryAt(i), kRefusedKey) << ", pasted over whole with " << way.name << ": still cut";
            });
        }
        ForEachCutCell(before, [&](const CellAt& at, QLineEdit* line, const CellFix&) {
            line->selectAll();
            ASSERT_NO_FATAL_FAILURE(way.paste(line));
            if (QWidget* f = QApplication::focusWidget(); f && at.grid->isAncestorOf(f)) QTest::keyClick(f, Qt::Key_Return);
            test::Settle(6);
            CloseCellEditor(at);
            ASSERT_TRUE(w_);
            EXPECT_FALSE(w_->RowHeldBack(at.row))
                << Where(at, kRefusedKey) << ", pasted over whole with " << way.name << ": row still held back";
        });
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, FixBeforeLeaving,
                         ::testing::ValuesIn(CasesWhere([](const Offers& o) { return o.entries || o.cells; })),
                         test::WalkCaseName);

}  // namespace
}  // namespace velmora::everyfield
