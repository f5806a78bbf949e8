// The entries whose value feeds only the window's next Add (Area by Bearings'
// course, Buoyant Forces' new shape, the Additional Stations of the curve
// windows), in every window that has them, in both systems: after a success
// with a record in its table or list, a refused key, a refused paste, a
// value too large and a malformed one each leave every figure, table row and
// list item as they were, say their word and take Print while they stand;
// the first accepted value ends the word, the window says what it says for
// that value typed without a refusal (a window that clears its status line as
// its entries change, clears it; the others say again what they said of their
// figures), and Print is back.
#include "EveryFieldWalk.h"

#include <QListWidget>

namespace velmora::everyfield {
namespace {

class NextAddEntries : public Walk {
protected:
    // A custom station inside the curve (the middle row of its table) added
    // to the list, so that a record stands beside the probes.
    void ListAStation() {
        auto* list = w_->findChild<QListWidget*>("lstCustomStations");
        if (!list || !list->isVisibleTo(w_)) return;
        Grid* table = w_->dxGrid1();
        ASSERT_TRUE(table && table->RowCount() > 2) << "no station table to take a station from";
        const QString station = table->CellText(table->RowCount() / 2, 0);
        auto* entry = w_->findChild<ValueEditor*>("edtAdditionalStations");
        if (!entry) {
            for (ValueEditor* e : InputEntries(w_))
                if (FeedsOnlyTheNextAdd(e)) entry = e;
        }
        ASSERT_TRUE(entry) << "no entry for the station";
        ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(entry, station));
        auto* add = w_->findChild<QAbstractButton*>("btnAdd");
        ASSERT_TRUE(add && add->isEnabled()) << "no Add button";
        QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(4, add->height() / 2));
        test::Settle(6);
        ASSERT_EQ(list->count(), 1) << station.toStdString() << " was not listed (" << w_->StatusText().toStdString()
                                    << ")";
    }
};

TEST_P(NextAddEntries, ARefusalTakesOnlyPrintUntilTheFirstAcceptedValue) {
    ASSERT_NO_FATAL_FAILURE(RequireSuccess());
    ASSERT_NO_FATAL_FAILURE(ListAStation());
    const Shown before = ShownNow();
    ASSERT_TRUE(before.print) << "Print is off after the success";
    const QString said = w_->StatusText();
    struct Probe {
        const char* what;
        QString text;
        bool paste;
    };
    const Probe probes[] = {
        {"a refused key (1e3)", kRefusedKey, false},
        {"a pasted 41-digit number", kLongPaste, true},
        {"a value too large", kTooLarge, false},
        {"a malformed value (4..5)", kMalformed.front(), false},
        {"a malformed value (--3)", kMalformed.back(), false},
    };
    const QString fix = QStringLiteral("5");
    const QString other = QStringLiteral("7");
    int entries = 0;
    for (const AddOnlyEntry& listed : kAddOnlyEntries) {
        if (GetParam().key != listed.key) continue;
        ++entries;
        for (const Probe& probe : probes) {
            auto* e = w_->findChild<ValueEditor*>(QString::fromLatin1(listed.field));
            ASSERT_TRUE(e && e->isVisibleTo(w_) && e->isEnabled()) << listed.field << ": no such entry open";
            const std::string where = Where(e, probe.what) + " after a success";
            // What the window says as the fix is typed over another accepted value, without a refusal.
            ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, other));
            ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, fix));
            const QString fixedSays = w_->StatusText();
            ASSERT_EQ(ShownNow(), before) << Where(e, fix) << ": an accepted value changed a figure";
            ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, other));
            if (probe.paste) {
                ASSERT_NO_FATAL_FAILURE(PasteIntoEntry(e, probe.text));
                QTest::keyClick(e, Qt::Key_Tab);
                test::Settle(6);
            } else {
                ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, probe.text));
            }
            ASSERT_TRUE(w_);
            const QString word = w_->StatusText();
            EXPECT_FALSE(word.isEmpty()) << where << ": no word";
            EXPECT_NE(word, said) << where << ": no word";
            Shown now = ShownNow();
            EXPECT_FALSE(now.print) << where << ": Print enabled while the refusal stands";
            now.print = before.print;
            EXPECT_EQ(now, before) << where << ": a figure or record changed";

            ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, fix));
            ASSERT_TRUE(w_);
            const std::string fixed = where + ", then " + fix.toStdString();
            EXPECT_EQ(w_->StatusText(), fixedSays) << fixed << ": the word did not end, or the window's own did not come back";
            EXPECT_EQ(ShownNow(), before) << fixed;
        }
    }
    EXPECT_GT(entries, 0) << "no entry of the window feeds only the next Add";
}

std::vector<test::WalkCase> WindowsWithNextAddEntries() {
    std::vector<test::WalkCase> cases;
    for (const AddOnlyEntry& listed : kAddOnlyEntries)
        if (std::none_of(cases.begin(), cases.end(), [&](const test::WalkCase& c) { return c.key == listed.key; }))
            for (bool metric : {false, true}) cases.push_back({listed.key, metric});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, NextAddEntries, ::testing::ValuesIn(WindowsWithNextAddEntries()),
                         test::WalkCaseName);

}  // namespace
}  // namespace velmora::everyfield
