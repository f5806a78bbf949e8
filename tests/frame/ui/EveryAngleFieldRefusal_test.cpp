// A text no window reads as an angle, typed into every angle entry and angle
// cell after a success and left with Tab or Enter: minutes or seconds of 60
// or more in the shown form (with its marks, whole or cut short) or in d.mmss
// (however few digits name them: "10.7" is 10°70'), more decimals than
// seconds, a malformed number; and in an entry, a whole turn. Each is
// refused with its own word and no result stands. An entry keeps the text as
// the user typed it, also once the focus is back in it; a cell keeps its
// value. A paste of such a text is refused whole (which changes nothing) or
// taken as pasted and refused as it is left: never turned into another text
// of it.
#include "EveryFieldWalk.h"

#include "frame/core/AngleText.h"

namespace velmora::everyfield {
namespace {

const QString kWholeTurnMessage = QStringLiteral("Invalid Angle: Must be less than 360.");

struct RefusedAngle {
    QString text;
    // The word on it; empty: the word the entry holds for it, its window's
    // own where its range is narrower.
    QString word;
    Qt::Key leave = Qt::Key_Tab;
    bool cells = true;  // a cell refuses it too (a cell's range is its window's)
};

const RefusedAngle kRefusedAngles[] = {
    {QString::fromUtf8("10\u00B020'60\""), kAngleMessage},
    {QString::fromUtf8("10\u00B060'00\""), kAngleMessage, Qt::Key_Return},
    {QString::fromUtf8("10\u00B05'75\""), kAngleMessage},
    {QString::fromUtf8("10\u00B020'60"), kAngleMessage},
    {QString::fromUtf8("10\u00B060'"), kAngleMessage},
    {QStringLiteral("10.2060"), kAngleMessage},
    {QStringLiteral("10.6000"), kAngleMessage, Qt::Key_Return},
    {QStringLiteral("10.7"), kAngleMessage},
    {QStringLiteral("10.306"), kAngleMessage, Qt::Key_Return},
    {QStringLiteral("10.00004"), kNoAngleMessage},
    {QStringLiteral("0.00004"), kNoAngleMessage, Qt::Key_Return},
    {QStringLiteral("4..5"), kNoAngleMessage},
    {QStringLiteral("."), kNoAngleMessage, Qt::Key_Return},
    {QString::fromUtf8("360\u00B000'00\""), {}, Qt::Key_Tab, false},
    {QStringLiteral("360"), {}, Qt::Key_Return, false},
};

class RefusedAngleText : public Walk {
protected:
    void SetUp() override {
        Walk::SetUp();
        ASSERT_NO_FATAL_FAILURE(RequireSuccess());
    }

    // The word the status bar holds for the refused text in the entry.
    void ExpectEntryWord(const ValueEditor* e, const RefusedAngle& a, const std::string& where) const {
        const QString said = w_->StatusText();
        if (!a.word.isEmpty()) {
            EXPECT_EQ(said, a.word) << where;
            return;
        }
        const QString held = w_->RefusalHeldBy(e);
        EXPECT_FALSE(held.isEmpty()) << where << ": no refusal held";
        EXPECT_EQ(said, held) << where;
        // Where the window's own range says nothing first, the angle kind's word.
        if (held.startsWith("Invalid Angle")) {
            EXPECT_EQ(held, kWholeTurnMessage) << where;
        }
    }
};

TEST_P(RefusedAngleText, IsRefusedWithItsWordAndStaysAsTyped) {
    const Shown before = ShownNow();
    const std::vector<ValueEditor*> entries = InputEntries(w_);
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        if (!IsAngleKind(EntryAt(i)->Tag())) continue;
        const QString old = EditingText(EntryAt(i));
        for (const RefusedAngle& a : kRefusedAngles) {
            ValueEditor* e = EntryAt(i);
            ASSERT_TRUE(e);
            const std::string where =
                Where(e, a.text) + (a.leave == Qt::Key_Tab ? " and Tab" : " and Enter") + " after a success";
            ASSERT_NO_FATAL_FAILURE(TypeOverEntry(e, a.text));
            QTest::keyClick(e, a.leave);
            test::Settle(6);
            ASSERT_TRUE(w_);
            ExpectEntryWord(e, a, where);
            EXPECT_EQ(e->EditValue(), a.text) << where << ": not as typed";
            // The focus came back to it, and with it no other form of the text.
            test::Settle(4);
            EXPECT_EQ(e->text(), a.text) << where << ", the focus back in it: not as typed";
            ExpectNoResultOf(e, before, where);
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoEntry(EntryAt(i), old); }));

            const QString kept = EntryAt(i)->EditValue();
            ASSERT_NO_FATAL_FAILURE(PasteIntoEntry(EntryAt(i), a.text));
            QTest::keyClick(EntryAt(i), Qt::Key_Tab);
            test::Settle(6);
            ASSERT_TRUE(w_);
            const std::string pasted = Where(EntryAt(i), a.text) + " pasted after a success";
            ExpectEntryWord(EntryAt(i), a, pasted);
            // As pasted, a shown angle as the d.mmss it names, or the value it held.
            const QString now = EntryAt(i)->EditValue();
            const QString named = QString::fromStdString(ShownAngleAsEntry(a.text.toStdString()).value_or(""));
            EXPECT_TRUE(now == a.text || now == named || now == kept || now == old)
                << pasted << ": holds \"" << now.toStdString() << "\"";
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoEntry(EntryAt(i), old); }));
        }
    }
    const int cells = static_cast<int>(InputCells(w_).size());
    for (int j = 0; j < cells; ++j) {
        std::optional<CellAt> at = CellAtIndex(j);
        ASSERT_TRUE(at);
        if (!IsAngleCell(at->grid, at->column)) continue;
        const QString old = CellEditingText(*at);
        for (const RefusedAngle& a : kRefusedAngles) {
            if (!a.cells) continue;
            for (const bool paste : {false, true}) {
                at = CellAtIndex(j);
                const QString kept = at->grid->CellValue(at->row, at->column);
                const QList<QStringList> rows = RowsOf(at->grid);
                const std::string where = Where(*at, a.text) + (paste ? " pasted" : " typed") + " after a success";
                if (paste) {
                    ASSERT_NO_FATAL_FAILURE(PasteIntoCell(*at, a.text, Qt::Key_Return));
                } else {
                    OpenCell(*at);
                    for (QChar ch : a.text)
                        if (QWidget* focus = QApplication::focusWidget()) QTest::keyClicks(focus, QString(ch));
                    if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, a.leave);
                    test::Settle(6);
                    CloseCellEditor(*at);
                }
                ASSERT_TRUE(w_);
                EXPECT_EQ(w_->StatusText(), a.word) << where;
                EXPECT_EQ(at->grid->CellValue(at->row, at->column), kept) << where;
                // A paste refused whole changes nothing, Print included.
                if (!paste) ExpectNoResultBeside(*at, rows, where);
                ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), old); }));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, RefusedAngleText,
                         ::testing::ValuesIn(CasesWhere([](const Offers& o) { return o.angleFields; })),
                         test::WalkCaseName);

}  // namespace
}  // namespace velmora::everyfield
