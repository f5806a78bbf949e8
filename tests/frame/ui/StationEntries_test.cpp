// Stations go in as they come out, in every window and both systems: every
// station entry and every station cell takes a station typed or pasted as
// the window writes stations ("12+34.56" in English, "1+234.56" in Metric)
// and reads it as the station it names, shown in the field's station form
// with no refusal word. A station in the other system's form is refused as no
// number, and a "+" that can never make a station with the word on the keys
// the field takes, which names the "+". Each window is its own test, so the
// walk runs in parallel.
#include "WindowTestSupport.h"

#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/ui/EditGuard.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/ToolForm.h"
#include "frame/ui/ToolTable.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmora {
namespace {

struct Station {
    QString text;
    double value;
};
// Stations as each system writes them, one of them negative.
const Station kEnglish[] = {{"12+34.56", 1234.56}, {"-0+50", -50}};
const Station kMetric[] = {{"1+234.56", 1234.56}, {"-0+050", -50}};

struct WalkCase {
    std::string key;
    bool metric;
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.key << (c.metric ? " in Metric" : " in English"); }

std::vector<WalkCase> Cases() {
    std::vector<WalkCase> cases;
    for (const ToolInfo& info : ToolTable())
        if (ToolHasFactory(QString::fromLatin1(info.key)))
            for (bool metric : {false, true}) cases.push_back({info.key, metric});
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<WalkCase>& info) {
    return info.param.key + (info.param.metric ? "_Metric" : "_English");
}

// The word on the keys a station field takes.
QString KeysWord(const char* field) {
    return QStringLiteral("This %1 takes only digits, \"+\", \"-\" and \".\".").arg(QLatin1String(field));
}

// A station's number read from a field's shown text in the system's form.
std::optional<double> ShownStation(const QString& shown, int system) {
    const std::optional<std::string> number = StationAsNumber(Std(shown), system);
    return number ? ReadNumericText(*number) : std::nullopt;
}

struct CellAt {
    Grid* grid;
    int row;
    int column;
};

class StationEntries : public ::testing::TestWithParam<WalkCase> {
protected:
    void SetUp() override {
        system_ = FormServices().defaultSystem;
        restart_ = FormServices().restartTool;
        FormServices().restartTool = nullptr;
        const bool metric = GetParam().metric;
        FormServices().defaultSystem = [metric] { return metric ? 2 : 1; };
        w_ = test::OpenByKey<ToolForm>(QString::fromStdString(GetParam().key));
        // A modal box (a window's own refusal) is answered as a user would.
        QObject::connect(&closer_, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        closer_.start(20);
    }
    void TearDown() override {
        closer_.stop();
        delete w_.data();
        FormServices().defaultSystem = system_;
        FormServices().restartTool = restart_;
    }

    int System() const { return GetParam().metric ? 2 : 1; }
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

    std::string Where(const ValueEditor* e, const QString& given) const {
        return Std(QStringLiteral("%1 (%2) given %3").arg(e->accessibleName(), e->Tag(), given));
    }
    std::string Where(const CellAt& at, const QString& given) const {
        return Std(QStringLiteral("%1 cell (%2, %3) \"%4\" given %5")
                       .arg(at.grid->objectName())
                       .arg(at.row)
                       .arg(at.column)
                       .arg(at.grid->ColumnCaption(at.column), given));
    }

    // No refusal is said of the field: no word on its keys, no "not a number",
    // no too-large or paste refusal.
    void ExpectNoRefusalWord(const QString& fieldName, const std::string& where) const {
        const QString status = w_->StatusText();
        const QString notANumber = Qs(NotANumberMessage(Std(FieldNameOf(fieldName))));
        EXPECT_FALSE(status.startsWith("This entry takes ") || status.startsWith("This cell takes ") ||
                     status == notANumber || status.startsWith("Invalid value: too large") ||
                     status.startsWith("The pasted text"))
            << where << ": the status bar says \"" << Std(status) << "\"";
    }

    void TypeIntoEntry(ValueEditor* e, const QString& text) {
        ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
        test::Settle(6);
    }

    void PasteIntoEntry(ValueEditor* e, const QString& text) {
        QApplication::clipboard()->setText(text);
        ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
        e->selectAll();
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        test::Settle(2);
    }

    void Restore(ValueEditor* e, const QString& old) {
        if (e->EditValue() != old) e->SetEditValue(old);
        w_->SetStatusText({});
        test::Settle(2);
    }

    // The entry read the station: it holds its number and shows it in its
    // station form. The custom-station list's entry of Curve Staking has no
    // kind, nor a station form, of its own: its leaving runs no check, a
    // station typed stays as typed, and its list takes it as that station.
    void ExpectEntryHoldsStation(ValueEditor* e, const Station& s, const QString& given) {
        const std::string where = Where(e, given);
        EXPECT_TRUE(w_->RefusalHeldBy(e).isEmpty()) << where;
        ExpectNoRefusalWord(e->accessibleName(), where);
        if (e->DisplayFormat().contains('+')) {
            EXPECT_EQ(ReadNumericText(Std(e->EditValue())), s.value) << where;
            EXPECT_EQ(ShownStation(e->DisplayText(), System()), s.value) << where << ", shown as " << Std(e->DisplayText());
            return;
        }
        EXPECT_EQ(e->EditValue(), given) << where;
        auto* add = w_->findChild<QToolButton*>("btnAdd");
        ASSERT_TRUE(add && w_->lstCustomStations()) << where << ": a station kept as typed, and no list to add it to";
        QTest::mouseClick(add, Qt::LeftButton);
        test::Settle(4);
        EXPECT_TRUE(test::ItemTexts(w_->lstCustomStations()).contains(Qs(FormatStation(System(), s.value))))
            << where << ": not listed";
        ExpectNoRefusalWord(e->accessibleName(), where + " then Add");
    }

    void OpenCell(const CellAt& at) {
        at.grid->setFocus(Qt::OtherFocusReason);
        at.grid->SetFocusedRow(at.row);
        at.grid->SetFocusedColumn(at.column);
        test::Settle(2);
    }

    // An editor still open is left with Escape, so the next probe starts closed.
    void CloseCellEditor(const CellAt& at) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus != at.grid && at.grid->isAncestorOf(focus)) QTest::keyClick(focus, Qt::Key_Escape);
        test::Settle(2);
    }

    void TypeIntoCell(const CellAt& at, const QString& text) {
        OpenCell(at);
        ASSERT_NO_FATAL_FAILURE(test::TypeKeysIntoFocus(text, Qt::Key_Return));
        CloseCellEditor(at);
    }

    void PasteIntoCell(const CellAt& at, const QString& text) {
        QApplication::clipboard()->setText(text);
        OpenCell(at);
        QTest::keyClick(at.grid, Qt::Key_F2);
        test::Settle(2);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && at.grid->isAncestorOf(editor)) << Where(at, "F2");
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Return);
        test::Settle(6);
        CloseCellEditor(at);
    }

    void RestoreCell(const CellAt& at, const QString& old) {
        if (at.grid->CellValue(at.row, at.column) != old) at.grid->SetCellValue(at.row, at.column, old);
        w_->SetStatusText({});
    }

    void ExpectCellHoldsStation(const CellAt& at, const Station& s, const QString& given) {
        const std::string where = Where(at, given);
        ExpectNoRefusalWord(at.grid->ColumnCaption(at.column), where);
        EXPECT_EQ(ReadNumericText(Std(at.grid->CellValue(at.row, at.column))), s.value) << where;
        EXPECT_EQ(ShownStation(at.grid->CellText(at.row, at.column), System()), s.value)
            << where << ", shown as " << Std(at.grid->CellText(at.row, at.column));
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

    QPointer<ToolForm> w_;
    QTimer closer_;
    std::function<int()> system_;
    std::function<void(QWidget*)> restart_;
};

TEST_P(StationEntries, EveryStationFieldTakesStationsAsTheWindowWritesThem) {
    ASSERT_TRUE(w_);
    for (ValueEditor* e : StationEntryFields()) {
        const QString old = e->EditValue();
        for (const Station* s = Stations(); s != Stations() + 2; ++s) {
            ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, s->text));
            ASSERT_TRUE(w_);
            ExpectEntryHoldsStation(e, *s, s->text);
            Restore(e, old);
        }
        // Pasted, a station is its number at once.
        ASSERT_NO_FATAL_FAILURE(PasteIntoEntry(e, Stations()[0].text));
        EXPECT_EQ(ReadNumericText(Std(e->EditValue())), Stations()[0].value) << Where(e, "a pasted station");
        QTest::keyClick(e, Qt::Key_Tab);
        test::Settle(6);
        ExpectEntryHoldsStation(e, Stations()[0], Qs(ShortestText(Stations()[0].value)));
        Restore(e, old);

        // The other system's form is no number here; the entry keeps it for mending.
        ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, OtherForm()));
        EXPECT_EQ(w_->StatusText(), Qs(NotANumberMessage(Std(FieldNameOf(e->accessibleName())))))
            << Where(e, OtherForm());
        EXPECT_EQ(e->EditValue(), OtherForm()) << Where(e, OtherForm());
        Restore(e, old);
        // A "+" first can never make a station: refused with the word on the keys, which names it.
        ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, "+5"));
        EXPECT_EQ(w_->StatusText(), KeysWord("entry")) << Where(e, "+5");
        Restore(e, old);
    }

    ASSERT_NO_FATAL_FAILURE(TakeTheWindowsStepToItsGrid());
    for (const CellAt& at : StationCells()) {
        const QString old = at.grid->CellValue(at.row, at.column);
        for (const Station* s = Stations(); s != Stations() + 2; ++s) {
            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(at, s->text));
            ASSERT_TRUE(w_);
            ExpectCellHoldsStation(at, *s, s->text);
            RestoreCell(at, old);
        }
        ASSERT_NO_FATAL_FAILURE(PasteIntoCell(at, Stations()[0].text));
        ExpectCellHoldsStation(at, Stations()[0], "a pasted " + Stations()[0].text);
        RestoreCell(at, old);

        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(at, OtherForm()));
        EXPECT_EQ(w_->StatusText(), Qs(NotANumberMessage(Std(FieldNameOf(at.grid->ColumnCaption(at.column))))))
            << Where(at, OtherForm());
        EXPECT_EQ(at.grid->CellValue(at.row, at.column), old) << Where(at, OtherForm());
        RestoreCell(at, old);
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(at, "+5"));
        EXPECT_EQ(w_->StatusText(), KeysWord("cell")) << Where(at, "+5");
        RestoreCell(at, old);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, StationEntries, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace velmora
