// Stations go in as they come out, in every window and both systems: every
// station entry and every station cell takes a station typed or pasted as
// the window writes stations ("12+34.56" in English, "1+234.56" in Metric)
// and reads it as the station it names, shown in the field's station form
// with no refusal word. A station in the other system's form is refused as no
// station, and a "+" that can never make a station with the word on the keys
// the field takes, which names the "+". Each window is its own test, so the
// walk runs in parallel.
#include "WindowWalk.h"

#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/ui/EditGuard.h"
#include "frame/ui/QtText.h"

#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using test::CellAt;

struct Station {
    QString text;
    double value;
};
// Stations as each system writes them, one of them negative.
const Station kEnglish[] = {{"12+34.56", 1234.56}, {"-0+50", -50}};
const Station kMetric[] = {{"1+234.56", 1234.56}, {"-0+050", -50}};

// A station entry's word for a text that is no station.
const QString kNoStation = QStringLiteral("Invalid station: Must be numeric.");

// The word on a "+" where no station of the system has one: it says where the "+" goes.
QString MisplacedPlusWord(const char* field, int system) {
    return QStringLiteral("This %1 takes \"+\" only where a station writes it, as in \"%2\".")
        .arg(QLatin1String(field), system == 1 ? QStringLiteral("10+50") : QStringLiteral("1+050"));
}

// A station's number read from a field's shown text in the system's form.
std::optional<double> ShownStation(const QString& shown, int system) {
    const std::optional<std::string> number = StationAsNumber(Std(shown), system);
    return number ? ReadNumericText(*number) : std::nullopt;
}

class StationEntries : public test::WindowWalk {
protected:
    const Station* Stations() const { return GetParam().metric ? kMetric : kEnglish; }
    // A station of the other system, which is no station here.
    QString OtherForm() const { return (GetParam().metric ? kEnglish : kMetric)[0].text; }

    // The entries a user types into that hold stations: of kind "Station", and
    // the entry of a custom-station list.
    std::vector<ValueEditor*> StationEntryFields() const {
        std::vector<ValueEditor*> found;
        for (ValueEditor* e : w_->findChildren<ValueEditor*>()) {
            if (e->IsResult() || !e->isVisibleTo(w_) || !e->isEnabled() || e->isReadOnly()) continue;
            const bool listEntry = w_->lstCustomStations() && e->accessibleName() == "Additional Stations";
            if (e->Tag() == "Station" || listEntry) found.push_back(e);
        }
        return found;
    }

    // One cell of each station column that takes typing (its first such row).
    // A column that takes typing and is captioned as a station holds stations.
    std::vector<CellAt> StationCells() const {
        std::vector<CellAt> found;
        for (Grid* g : w_->findChildren<Grid*>()) {
            if (!g->isVisibleTo(w_) || !g->isEnabled()) continue;
            for (int c = 0; c < g->ColumnCount(); ++c) {
                int row = -1;
                for (int r = 0; r < std::min(g->RowCount(), 6) && row < 0; ++r)
                    if (g->CellEditable(r, c)) row = r;
                const QString caption = g->ColumnCaption(c);
                const bool named = caption == "Station" || caption.startsWith("Station (");
                if (row >= 0 && named) {
                    EXPECT_EQ(ColumnKind(*g, c), "Station") << Std(caption);
                }
                if (ColumnKind(*g, c) != "Station") continue;
                EXPECT_GE(row, 0) << Std(caption) << ": a station column no one can type into";
                if (row >= 0) found.push_back({g, row, c});
            }
        }
        return found;
    }

    // No refusal is said of the field, named as its refusals name it: no word
    // on its keys, no "not a number" nor "no station", no too-large or paste refusal.
    void ExpectNoRefusalWord(const QString& fieldName, const std::string& where) const {
        const QString status = w_->StatusText();
        const QString notANumber = Qs(NotANumberMessage(Std(fieldName)));
        EXPECT_FALSE(status.startsWith("This entry takes ") || status.startsWith("This cell takes ") ||
                     status == notANumber || status == kNoStation || status.startsWith("Invalid value: too large") ||
                     status.startsWith("The pasted text"))
            << where << ": the status bar says \"" << Std(status) << "\"";
    }

    // The entry read the station: it holds its number and shows it in its
    // station form. The custom-station list's entry of Curve Staking runs no
    // check as it is left: a station typed stays as typed, and its list takes
    // it as that station.
    void ExpectEntryHoldsStation(ValueEditor* e, const Station& s, const QString& given) {
        const std::string where = Where(e, given);
        EXPECT_TRUE(w_->RefusalHeldBy(e).isEmpty()) << where;
        ExpectNoRefusalWord(FieldNameOf(e->accessibleName()), where);
        EXPECT_EQ(ShownStation(e->DisplayText(), System()), s.value) << where << ", shown as " << Std(e->DisplayText());
        if (ReadNumericText(Std(e->EditValue()))) {
            EXPECT_EQ(ReadNumericText(Std(e->EditValue())), s.value) << where;
            return;
        }
        EXPECT_EQ(e->EditValue(), given) << where;
        auto* add = w_->findChild<QToolButton*>("btnAdd");
        ASSERT_TRUE(add && w_->lstCustomStations()) << where << ": a station kept as typed, and no list to add it to";
        QTest::mouseClick(add, Qt::LeftButton);
        test::Settle(4);
        EXPECT_TRUE(test::ItemTexts(w_->lstCustomStations()).contains(Qs(FormatStation(System(), s.value))))
            << where << ": not listed";
        ExpectNoRefusalWord(FieldNameOf(e->accessibleName()), where + " then Add");
    }

    void ExpectCellHoldsStation(const CellAt& at, const Station& s, const QString& given) {
        const std::string where = Where(at, given);
        ExpectNoRefusalWord(QuantityNameOf(at.grid->ColumnCaption(at.column)), where);
        EXPECT_EQ(ReadNumericText(Std(at.grid->CellValue(at.row, at.column))), s.value) << where;
        EXPECT_EQ(ShownStation(at.grid->CellText(at.row, at.column), System()), s.value)
            << where << ", shown as " << Std(at.grid->CellText(at.row, at.column));
    }

    // What the walk asks of one station field, an entry or a cell.
    struct Field {
        std::string where;
        QString name;        // what its refusals call it
        QString noStation;   // its word for a text that is no station
        const char* word;    // "entry" or "cell"
        std::function<void(const QString&)> type;   // typed over, then left
        std::function<void(const QString&)> paste;  // pasted over, then left
        std::function<void(const Station&, const QString& given)> holds;  // it took the station
        std::function<bool(const QString& refused)> kept;  // it kept what the field keeps on a refusal
        std::function<void()> restore;
    };

    // Stations typed and pasted are taken; the other system's form is no
    // station here, and a "+" where no station has one ("+5", "4++5") is
    // refused with the word on where the "+" goes.
    void WalkField(const Field& f) {
        for (const Station* s = Stations(); s != Stations() + 2; ++s) {
            w_->SetStatusText({});
            ASSERT_NO_FATAL_FAILURE(f.type(s->text));
            ASSERT_TRUE(w_);
            f.holds(*s, s->text);
            f.restore();
        }
        w_->SetStatusText({});
        ASSERT_NO_FATAL_FAILURE(f.paste(Stations()[0].text));
        f.holds(Stations()[0], Qs(ShortestText(Stations()[0].value)));
        f.restore();

        w_->SetStatusText({});
        ASSERT_NO_FATAL_FAILURE(f.type(OtherForm()));
        EXPECT_EQ(w_->StatusText(), f.noStation) << f.where << ": " << Std(OtherForm());
        EXPECT_TRUE(f.kept(OtherForm())) << f.where << ": " << Std(OtherForm());
        f.restore();
        w_->SetStatusText({});
        // Each leaves a station once the "+" is refused.
        const QString station = System() == 1 ? QStringLiteral("47+50") : QStringLiteral("1+050");
        for (const QString& misplaced : {QStringLiteral("+5"), QString(station).replace("+", "++"), station + "+"}) {
            w_->SetStatusText({});
            ASSERT_NO_FATAL_FAILURE(f.type(misplaced));
            EXPECT_EQ(w_->StatusText(), MisplacedPlusWord(f.word, System())) << f.where << ": " << Std(misplaced);
            f.restore();
        }
    }

    // A grid that takes typing only after a step of its window's own is
    // opened by it: Volumes' "1. Lock Factors", once every entry holds a value.
    void TakeTheWindowsStepToItsGrid() {
        auto* lock = w_->findChild<QPushButton*>("btnLockFactors");
        if (!lock) return;
        for (ValueEditor* e : w_->findChildren<ValueEditor*>()) {
            if (!e->IsResult() && e->isVisibleTo(w_) && e->isEnabled() && e->EditValue().isEmpty()) {
                ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, "10"));
            }
        }
        ASSERT_TRUE(lock->isEnabled());
        QTest::mouseClick(lock, Qt::LeftButton);
        test::Settle(4);
    }
};

TEST_P(StationEntries, EveryStationFieldTakesStationsAsTheWindowWritesThem) {
    ASSERT_TRUE(w_);
    for (ValueEditor* e : StationEntryFields()) {
        const QString old = e->EditValue();
        ASSERT_NO_FATAL_FAILURE(WalkField({
            Where(e, "stations"),
            FieldNameOf(e->accessibleName()),
            // Every field that takes stations says it in the station kind's one word.
            kNoStation,
            "entry",
            [this, e](const QString& text) { TypeIntoEntry(e, text); },
            [this, e](const QString& text) {
                PasteIntoEntry(e, text);
                QTest::keyClick(e, Qt::Key_Tab);
                test::Settle(6);
            },
            [this, e](const Station& s, const QString& given) { ExpectEntryHoldsStation(e, s, given); },
            // An entry keeps a refused text for mending.
            [e](const QString& refused) { return e->EditValue() == refused; },
            [this, e, old] { Restore(e, old); },
        }));
    }
    ASSERT_NO_FATAL_FAILURE(TakeTheWindowsStepToItsGrid());
    for (const CellAt& at : StationCells()) {
        const QString old = at.grid->CellValue(at.row, at.column);
        ASSERT_NO_FATAL_FAILURE(WalkField({
            Where(at, "stations"),
            QuantityNameOf(at.grid->ColumnCaption(at.column)),
            Qs(NotANumberMessage(Std(QuantityNameOf(at.grid->ColumnCaption(at.column))))),
            "cell",
            [this, at](const QString& text) { TypeIntoCell(at, text); },
            [this, at](const QString& text) { PasteIntoCell(at, text); },
            [this, at](const Station& s, const QString& given) { ExpectCellHoldsStation(at, s, given); },
            // A cell keeps its value.
            [at, old](const QString&) { return at.grid->CellValue(at.row, at.column) == old; },
            [this, at, old] { RestoreCell(at, old); },
        }));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, StationEntries, ::testing::ValuesIn(test::WalkCases()), test::WalkCaseName);

}  // namespace
}  // namespace velmora
