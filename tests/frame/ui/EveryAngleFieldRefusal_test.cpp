// An angle whose minutes or seconds are 60 or more, typed in the shown form
// (with its marks, whole or cut short) or in d.mmss, into every angle entry
// and angle cell after a success: refused with the minutes-and-seconds word,
// no result standing. An entry keeps the text as the user typed it, also
// once the focus is back in it; a cell keeps its value. A paste of such a
// text is refused whole (which changes nothing) or taken as pasted and
// refused as it is left: never turned into another text of it.
#include "EveryFieldWalk.h"

namespace velmora::everyfield {
namespace {

const QStringList kSixties = {
    QString::fromUtf8("10\u00B020'60\""), QString::fromUtf8("10\u00B060'00\""), QString::fromUtf8("10\u00B05'75\""),
    QString::fromUtf8("10\u00B020'60"),   QString::fromUtf8("10\u00B060'"),     QStringLiteral("10.2060"),
    QStringLiteral("10.6000"),
};

class SixtyInAnAngle : public Walk {
protected:
    void SetUp() override {
        Walk::SetUp();
        ASSERT_NO_FATAL_FAILURE(RequireSuccess());
    }
};

TEST_P(SixtyInAnAngle, IsRefusedAndStaysAsTyped) {
    const Shown before = ShownNow();
    const std::vector<ValueEditor*> entries = InputEntries(w_);
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        if (!IsAngleKind(EntryAt(i)->Tag())) continue;
        const QString old = EditingText(EntryAt(i));
        for (const QString& text : kSixties) {
            ValueEditor* e = EntryAt(i);
            ASSERT_TRUE(e);
            const std::string where = Where(e, text) + " after a success";
            ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, text));
            ASSERT_TRUE(w_);
            EXPECT_EQ(w_->StatusText(), kAngleMessage) << where;
            EXPECT_EQ(e->EditValue(), text) << where << ": not as typed";
            // The focus came back to it, and with it no other form of the text.
            test::Settle(4);
            EXPECT_EQ(e->text(), text) << where << ", the focus back in it: not as typed";
            ExpectNoResultOf(e, before, where);
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoEntry(EntryAt(i), old); }));

            const QString kept = EntryAt(i)->EditValue();
            ASSERT_NO_FATAL_FAILURE(PasteIntoEntry(EntryAt(i), text));
            QTest::keyClick(EntryAt(i), Qt::Key_Tab);
            test::Settle(6);
            ASSERT_TRUE(w_);
            const std::string pasted = Where(EntryAt(i), text) + " pasted after a success";
            EXPECT_EQ(w_->StatusText(), kAngleMessage) << pasted;
            const QString now = EntryAt(i)->EditValue();
            EXPECT_TRUE(now == text || now == kept || now == old)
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
        for (const QString& text : kSixties) {
            for (const bool paste : {false, true}) {
                at = CellAtIndex(j);
                const QString kept = at->grid->CellValue(at->row, at->column);
                const QList<QStringList> rows = RowsOf(at->grid);
                const std::string where = Where(*at, text) + (paste ? " pasted" : " typed") + " after a success";
                if (paste) {
                    ASSERT_NO_FATAL_FAILURE(PasteIntoCell(*at, text, Qt::Key_Return));
                } else {
                    ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*at, text));
                }
                ASSERT_TRUE(w_);
                EXPECT_EQ(w_->StatusText(), kAngleMessage) << where;
                EXPECT_EQ(at->grid->CellValue(at->row, at->column), kept) << where;
                // A paste refused whole changes nothing, Print included.
                if (!paste) ExpectNoResultBeside(*at, rows, where);
                ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), old); }));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, SixtyInAnAngle,
                         ::testing::ValuesIn(CasesWhere([](const Offers& o) { return o.angles; })),
                         test::WalkCaseName);

}  // namespace
}  // namespace velmora::everyfield
