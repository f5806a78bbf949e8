// The entries whose value feeds only the window's next Add (Area by Bearings'
// course, Buoyant Forces' new shape, the Additional Stations of the curve
// windows), in every window that has them, in both systems: after a success
// with a record in its table or list, a refused key, a refused paste, a
// value too large and a malformed one each leave every figure, table row and
// list item as they were, say their word and take Print while they stand;
// the first accepted value ends the word, the window says what it says for
// that value typed without a refusal (a window that clears its status line as
// its entries change, clears it; the others say again what they said of their
// figures), and Print is back. A value typed correctly there goes through a
// units switch both ways converted, never refused, and the next Add adds it.
#include "EveryFieldWalk.h"

#include "frame/core/NumberText.h"

#include <QListWidget>

#include <cmath>
#include <string_view>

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

// ---------------------------------------------------------------------------
// A value typed correctly into an entry that feeds only the next Add, taken
// through a units switch there and back: converted (kept, in a kind no
// switch converts, as a bearing), never refused; the window's figures, word
// and Print as the same switch leaves them with the entry empty; back again,
// the value typed to its last digit. An Add after the switch adds the
// converted value. So whether the entry was left before the switch, or is
// still being typed in as its button is clicked or as the switch is asked
// for with the focus staying in it (a screen reader's press).

// What is typed in one system: in the program's own form, plainly (a
// station without its "+", a bearing in d.mmss; none where it is the same),
// what the entry shows once left, and what it shows after a switch to the
// other system.
struct TypedIn {
    const char* typed;
    const char* plain;
    const char* shown;
    const char* switched;
};
struct SwitchedEntry {
    const char* key;
    const char* field;
    TypedIn english;
    TypedIn metric;
    const char* add;  // the button that adds it
};
// The stations lie on every curve these windows show: 800 to 1200 in either
// system, and that curve switched.
constexpr TypedIn kStationFt{"10+07.25", "1007.25", "10+07.25", "0+307.010"};
constexpr TypedIn kStationM{"0+900", "900", "0+900.000", "29+52.76"};
constexpr TypedIn kLengthFt{"12.5", nullptr, "12.50", "3.810"};
constexpr TypedIn kLengthM{"12.5", nullptr, "12.500", "41.01"};
const SwitchedEntry kSwitchedEntries[] = {
    {"CogoAreaByBearings", "edtDirection", {"45°30'15\"", "45.3015", "45°30'15\"", "45°30'15\""},
     {"45°30'15\"", "45.3015", "45°30'15\"", "45°30'15\""}, "btnAddValues"},
    {"CogoAreaByBearings", "edtDistance", kLengthFt, kLengthM, "btnAddValues"},
    {"HydraulicsBuoyantForces", "dxSpinEdit1(1)", kLengthFt, kLengthM, "btnAdd"},
    {"HydraulicsBuoyantForces", "dxSpinEdit1(2)", kLengthFt, kLengthM, "btnAdd"},
    {"HydraulicsBuoyantForces", "dxSpinEdit1(3)", kLengthFt, kLengthM, "btnAdd"},
    // Weight per area, psf and kg/sm; weight added, lbs and kg.
    {"HydraulicsBuoyantForces", "dxSpinEdit1(4)", {"12.5", nullptr, "12.50", "61.030"},
     {"12.5", nullptr, "12.500", "2.56"}, "btnAdd"},
    {"HydraulicsBuoyantForces", "dxSpinEdit1(5)", {"12.5", nullptr, "12.50", "5.670"},
     {"12.5", nullptr, "12.500", "27.56"}, "btnAdd"},
    {"StreetsVerticalCurves", "dxSpinEdit1(6)", kStationFt, kStationM, "btnAdd"},
    {"StreetsAsymmetricVerticalCurves", "dxSpinEdit1(7)", kStationFt, kStationM, "btnAdd"},
    {"StreetsCurveStaking", "edtAdditionalStations", kStationFt, kStationM, "btnAdd"},
    {"StreetsSpiralStaking", "edtAdditionalStations", kStationFt, kStationM, "btnAdd"},
};

// A curve from 800 to 1200 for the window whose walk fill makes a short one.
const std::map<std::string, test::Fill>& CurvesForStations() {
    static const std::map<std::string, test::Fill> fills = [] {
        std::map<std::string, test::Fill> f;
        f["StreetsVerticalCurves"].Entries({{0, "1000"}, {1, "100"}, {2, "2"}, {3, "-2"}, {4, "400"}, {5, "50"}});
        return f;
    }();
    return fills;
}

class NextAddEntriesSwitched : public Walk {
protected:
    enum class Way { Left, TypingAsItsButtonIsClicked, TypingAsTheSwitchIsAsked };
    static const char* Named(Way way) {
        switch (way) {
        case Way::Left: return "left";
        case Way::TypingAsItsButtonIsClicked: return "still typed as the units button is clicked";
        case Way::TypingAsTheSwitchIsAsked: return "still typed as the switch is asked for";
        }
        return "";
    }

    struct Seen {
        Shown shown;
        QString status;
        bool operator==(const Seen&) const = default;
    };
    Seen Now() const { return {ShownNow(), w_->StatusText()}; }
    friend void PrintTo(const Seen& seen, std::ostream* out) {
        *out << "\"" << seen.status.toStdString() << "\"; ";
        PrintTo(seen.shown, out);
    }

    // The switch asked for without a click: the focus stays where it is.
    void AskForTheSwitch() {
        w_->UnitsAction(w_->IsEnglish() ? "miMetric" : "miEnglish")->trigger();
        test::Settle(6);
    }

    // The value the entry holds, read as the number it names in the system shown.
    double ValueOf(const QString& text) const {
        const std::string held = text.toStdString();
        const auto station = text.contains('+') ? StationAsNumber(held, w_->mese) : std::optional<std::string>(held);
        const auto value = station ? ReadNumericText(*station) : std::nullopt;
        return value ? *value : std::nan("");
    }

    // How many cells and list items show the value the text shows, in
    // whatever decimals their column writes it.
    int Records(const QString& text) const {
        const double value = ValueOf(text);
        const qsizetype point = text.lastIndexOf('.');
        const double half = 0.5 * std::pow(10.0, -(point < 0 ? 0 : text.size() - point - 1)) * (1 + 1e-9);
        const auto same = [&](const QString& shown) {
            return shown == text || std::fabs(ValueOf(QString(shown).remove(',')) - value) <= half;
        };
        int found = 0;
        for (Grid* g : w_->findChildren<Grid*>())
            for (int r = 0; r < g->RowCount(); ++r)
                for (int c = 0; c < g->ColumnCount(); ++c) found += same(g->CellText(r, c));
        for (QListWidget* list : w_->findChildren<QListWidget*>())
            for (int i = 0; i < list->count(); ++i) found += same(list->item(i)->text());
        return found;
    }
};

TEST_P(NextAddEntriesSwitched, AValueTypedIsConvertedBothWaysAndAdded) {
    ASSERT_NO_FATAL_FAILURE(RequireSuccess());
    if (const auto curve = CurvesForStations().find(GetParam().key); curve != CurvesForStations().end()) {
        ASSERT_NO_FATAL_FAILURE(RunFill(curve->second));
        ASSERT_TRUE(Succeeded()) << w_->StatusText().toStdString();
    }
    const bool metric = GetParam().metric;
    int entries = 0;
    for (const AddOnlyEntry& listed : kAddOnlyEntries) {
        if (GetParam().key != listed.key) continue;
        ++entries;
        const auto found = std::find_if(std::begin(kSwitchedEntries), std::end(kSwitchedEntries), [&](const SwitchedEntry& s) {
            return std::string_view(s.key) == listed.key && std::string_view(s.field) == listed.field;
        });
        ASSERT_NE(found, std::end(kSwitchedEntries)) << listed.field << ": give it what a switch makes of a value";
        const SwitchedEntry& row = *found;
        const TypedIn& in = metric ? row.metric : row.english;
        QStringList forms{QString::fromUtf8(in.typed), QString()};
        if (in.plain) forms.insert(1, QString::fromUtf8(in.plain));
        for (const QString& typed : forms) {
            for (Way way : {Way::Left, Way::TypingAsItsButtonIsClicked, Way::TypingAsTheSwitchIsAsked}) {
                auto* e = w_->findChild<ValueEditor*>(QString::fromLatin1(row.field));
                ASSERT_TRUE(e && e->isVisibleTo(w_) && e->isEnabled()) << row.field << ": no such entry open";
                const std::string where = Where(e, typed.isEmpty() ? QStringLiteral("nothing") : typed) + ", " + Named(way);
                // What the switch shows there and back with the entry empty.
                ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, {}));
                ASSERT_NO_FATAL_FAILURE(SwitchUnits());
                const Seen there = Now();
                ASSERT_NO_FATAL_FAILURE(SwitchUnits());
                const Seen back = Now();
                ASSERT_EQ(w_->IsEnglish(), !metric);

                ASSERT_NO_FATAL_FAILURE(TypeOverEntry(e, typed));
                const bool print = w_->btnPrint()->isEnabled();
                switch (way) {
                case Way::Left:
                    QTest::keyClick(e, Qt::Key_Tab);
                    test::Settle(6);
                    ASSERT_TRUE(w_->RefusalHeldBy(e).isEmpty()) << where << ": refused as typed";
                    ASSERT_EQ(w_->btnPrint()->isEnabled(), print) << where << ": Print changed as it was left";
                    [[fallthrough]];
                case Way::TypingAsItsButtonIsClicked:
                    ASSERT_NO_FATAL_FAILURE(SwitchUnits());
                    break;
                case Way::TypingAsTheSwitchIsAsked:
                    AskForTheSwitch();
                    EXPECT_TRUE(e->hasFocus()) << where;
                    break;
                }
                ASSERT_EQ(w_->IsEnglish(), metric) << where << ": not switched";
                EXPECT_EQ(w_->RefusalHeldBy(e), "") << where;
                EXPECT_EQ(Now(), there) << where << ": not as the switch with the entry empty";
                EXPECT_EQ(w_->btnPrint()->isEnabled(), print) << where;
                if (way == Way::TypingAsTheSwitchIsAsked) {
                    // Left without another key: it keeps what the switch made of it.
                    QTest::keyClick(e, Qt::Key_Tab);
                    test::Settle(6);
                    EXPECT_EQ(w_->RefusalHeldBy(e), "") << where << ", then left";
                }
                const QString switched = typed.isEmpty() ? QString() : QString::fromUtf8(in.switched);
                EXPECT_EQ(e->DisplayText(), switched) << where;

                ASSERT_NO_FATAL_FAILURE(SwitchUnits());
                EXPECT_EQ(e->DisplayText(), typed.isEmpty() ? QString() : QString::fromUtf8(in.shown))
                    << where << ", there and back";
                if (!typed.isEmpty() && !IsAngleKind(e->Tag())) {
                    EXPECT_EQ(ValueOf(e->EditValue()), ValueOf(typed))
                        << where << ", there and back: holds " << e->EditValue().toStdString();
                }
                EXPECT_EQ(w_->RefusalHeldBy(e), "") << where << ", there and back";
                EXPECT_EQ(Now(), back) << where << ", there and back";
                if (typed.isEmpty()) continue;

                // Switched again, the Add adds what the entry shows; an entry
                // the Add also needs that is empty is given a plain number.
                ASSERT_NO_FATAL_FAILURE(SwitchUnits());
                for (const SwitchedEntry& other : kSwitchedEntries) {
                    auto* partner = w_->findChild<ValueEditor*>(QString::fromLatin1(other.field));
                    if (std::string_view(other.key) == row.key && partner != e && partner && partner->isVisibleTo(w_) &&
                        partner->EditValue().isEmpty()) {
                        ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(partner, QStringLiteral("10")));
                    }
                }
                auto* add = w_->findChild<QAbstractButton*>(QString::fromLatin1(row.add));
                ASSERT_TRUE(add && add->isEnabled()) << row.add;
                QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(4, add->height() / 2));
                test::Settle(6);
                EXPECT_EQ(e->EditValue(), "") << where << ", then " << row.add << ": not taken ("
                                              << w_->StatusText().toStdString() << ")";
                EXPECT_GT(Records(switched), 0)
                    << where << ", then " << row.add << ": no record shows " << switched.toStdString();
                ASSERT_NO_FATAL_FAILURE(SwitchUnits());
            }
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
INSTANTIATE_TEST_SUITE_P(EveryWindow, NextAddEntriesSwitched, ::testing::ValuesIn(WindowsWithNextAddEntries()),
                         test::WalkCaseName);

}  // namespace
}  // namespace velmora::everyfield
