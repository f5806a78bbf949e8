// Records the user added to a table (Add to Table, Add, Add to List) are the
// user's: a refused entry, a refused cell in a record's row, a units switch
// and back, a fix and a solve, a failed run: every record and every figure of
// it stays, shown as it was. And a refused key's word goes with the value it
// cut once the window copies a chosen row over it.
#include "WindowTestSupport.h"

#include "frame/ui/Grid.h"
#include "frame/ui/ToolForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace velmora {
namespace {

using test::Settle;

const QString kMalformed = QStringLiteral("4..5");
const QString kTooLarge = QStringLiteral("9999999999999");

class AddedRecords : public test::EnglishWindowTest {
public:
    void Units(const char* key) {
        QWidget* button = w->tbarUnits()->widgetForAction(w->UnitsAction(key));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        Settle(6);
    }
    // Clicks a row's cell, as choosing a row does.
    void ChooseRow(Grid* grid, int row, int column = 0) {
        grid->scrollTo(grid->model()->index(row, column));
        const QRect r = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.topLeft() + QPoint(4, r.height() / 2));
        Settle(6);
    }
    // The shown text of the two rows each table's records take (its first
    // two), the tables in the order of their names. A row a calculation
    // adds below them (a closing course) is its figure, not a record.
    QList<QStringList> Tables() const {
        QList<Grid*> grids = w->findChildren<Grid*>();
        std::sort(grids.begin(), grids.end(), [](Grid* a, Grid* b) { return a->objectName() < b->objectName(); });
        QList<QStringList> rows;
        for (Grid* g : grids)
            for (int r = 0; r < std::min(2, g->RowCount()); ++r) rows << g->RowTexts(r);
        return rows;
    }
    // Every row of every table.
    QList<QStringList> WholeTables() const {
        QList<Grid*> grids = w->findChildren<Grid*>();
        std::sort(grids.begin(), grids.end(), [](Grid* a, Grid* b) { return a->objectName() < b->objectName(); });
        QList<QStringList> rows;
        for (Grid* g : grids)
            for (int r = 0; r < g->RowCount(); ++r) rows << g->RowTexts(r);
        return rows;
    }
};

// A window that keeps the records the user adds, and the steps that drive it.
struct RecordWindow {
    const char* key;
    std::function<void(AddedRecords&)> addTwo;
    // The entry the refusals are typed into, and a value it takes.
    std::function<ValueEditor*(AddedRecords&)> entry;
    QString fix;
    // The window's own calculation after the fix (a Solve); none where the fix's leave runs it.
    std::function<void(AddedRecords&)> run;
    // A run that fails without touching the table; none where no such run exists.
    std::function<void(AddedRecords&)> fail;
    // A cell of a record's row the user can type into (-1: none).
    int column;
    bool units = true;
};

const std::vector<RecordWindow>& RecordWindows() {
    static const std::vector<RecordWindow> windows = {
        {"HydraulicsSewerPipes",
         [](AddedRecords& t) {
             ASSERT_NO_FATAL_FAILURE(t.TypeAll({"", "12", "0.013", "1"}));
             ASSERT_NO_FATAL_FAILURE(t.Click("cmdSolve(0)"));
             ASSERT_NO_FATAL_FAILURE(t.Click("cmdAdd"));
             ASSERT_NO_FATAL_FAILURE(t.Type(t.Entry(1), "15"));
             ASSERT_NO_FATAL_FAILURE(t.Click("cmdSolve(0)"));
             ASSERT_NO_FATAL_FAILURE(t.Click("cmdAdd"));
             ASSERT_EQ(t.w->dxGrid1()->RowTexts(0), QStringList({"3.56", "12.00", "0.013", "1.00", "4.54"}));
             ASSERT_EQ(t.w->dxGrid1()->RowTexts(1), QStringList({"6.46", "15.00", "0.013", "1.00", "5.26"}));
         },
         [](AddedRecords& t) { return t.Entry(0); }, "4",
         [](AddedRecords& t) { t.Click("cmdSolve(1)"); },
         [](AddedRecords& t) {
             ASSERT_NO_FATAL_FAILURE(t.Type(t.Entry(2), "0"));
             ASSERT_NO_FATAL_FAILURE(t.Click("cmdSolve(0)"));
             ASSERT_EQ(t.w->StatusText(), "Mannings N must be greater than 0");
         },
         1},
        {"HydraulicsOrifices",
         [](AddedRecords& t) {
             ASSERT_NO_FATAL_FAILURE(t.TypeAll({"", "1", "0.6", "10", "2", "5"}));
             ASSERT_NO_FATAL_FAILURE(t.Click("cmdSolve(0)"));
             ASSERT_NO_FATAL_FAILURE(t.Click("cmdAdd"));
             ASSERT_NO_FATAL_FAILURE(t.Type(t.Entry(1), "2"));
             ASSERT_NO_FATAL_FAILURE(t.Click("cmdSolve(0)"));
             ASSERT_NO_FATAL_FAILURE(t.Click("cmdAdd"));
         },
         [](AddedRecords& t) { return t.Entry(1); }, "1.5",
         [](AddedRecords& t) { t.Click("cmdSolve(0)"); },
         [](AddedRecords& t) {
             ASSERT_NO_FATAL_FAILURE(t.TypeAll({"", "1", "0.6", "4", "2", "5"}));
             ASSERT_NO_FATAL_FAILURE(t.Click("cmdSolve(0)"));
             ASSERT_FALSE(t.w->btnPrint()->isEnabled());
         },
         1},
        {"HydraulicsWeirs",
         [](AddedRecords& t) {
             ASSERT_NO_FATAL_FAILURE(t.TypeAll({"", "10", "3.33", "1"}));
             ASSERT_NO_FATAL_FAILURE(t.Click("cmdSolve(0)"));
             ASSERT_NO_FATAL_FAILURE(t.Click("cmdAdd"));
             ASSERT_NO_FATAL_FAILURE(t.Type(t.Entry(1), "20"));
             ASSERT_NO_FATAL_FAILURE(t.Click("cmdSolve(0)"));
             ASSERT_NO_FATAL_FAILURE(t.Click("cmdAdd"));
         },
         [](AddedRecords& t) { return t.Entry(3); }, "2",
         [](AddedRecords& t) { t.Click("cmdSolve(0)"); },
         [](AddedRecords& t) {
             ASSERT_NO_FATAL_FAILURE(t.Type(t.Entry(2), "0"));
             ASSERT_NO_FATAL_FAILURE(t.Click("cmdSolve(1)"));
             ASSERT_EQ(t.w->StatusText(), "There was a problem with calculation");
         },
         3},
        {"HydraulicsEquivalentLengths",
         [](AddedRecords& t) {
             for (const char* diameter : {"12", "15"}) {
                 ASSERT_NO_FATAL_FAILURE(t.TypeAll({diameter, "0.013", "0.5", ""}));
                 ASSERT_NO_FATAL_FAILURE(t.Click("Command1(3)"));
                 ASSERT_NO_FATAL_FAILURE(t.Click("btnAddValues"));
             }
         },
         [](AddedRecords& t) { return t.Entry(0); }, "10",
         [](AddedRecords& t) {
             ASSERT_NO_FATAL_FAILURE(t.TypeAll({"10", "0.013", "0.5", ""}));
             ASSERT_NO_FATAL_FAILURE(t.Click("Command1(3)"));
         },
         [](AddedRecords& t) {
             ASSERT_NO_FATAL_FAILURE(t.TypeAll({"12", "0", "0.5", ""}));
             ASSERT_NO_FATAL_FAILURE(t.Click("Command1(3)"));
             ASSERT_EQ(t.w->StatusText(), "There was an error while calculating");
         },
         0},
        {"HydraulicsBuoyantForces",
         [](AddedRecords& t) {
             for (const QStringList& shape : {QStringList{"10", "8", "6", "5", "100"}, QStringList{"20", "8", "6", "5", "0"}}) {
                 for (int i = 0; i < shape.size(); ++i) ASSERT_NO_FATAL_FAILURE(t.Type(t.Entry(i + 1), shape[i]));
                 ASSERT_NO_FATAL_FAILURE(t.Click("btnAdd"));
             }
             ASSERT_FALSE(t.w->dxGrid1()->CellText(1, 0).isEmpty());
         },
         [](AddedRecords& t) { return t.Entry(1); }, "10",
         [](AddedRecords& t) { t.Type(t.Entry(0), "62.4"); },
         [](AddedRecords& t) {
             ASSERT_NO_FATAL_FAILURE(t.Type(t.Entry(0), "0"));
             ASSERT_FALSE(t.w->btnPrint()->isEnabled());
         },
         0},
        {"CogoAreaByBearings",
         [](AddedRecords& t) {
             ASSERT_NO_FATAL_FAILURE(t.AddTwoBearingsCourses());
             ASSERT_EQ(t.w->StatusText(), "Data entry okay");
         },
         [](AddedRecords& t) { return t.Named("edtDistance"); }, "100",
         [](AddedRecords& t) { t.Click("btnCalculate"); }, nullptr, 2},
        {"CogoTraversesInverses",
         [](AddedRecords& t) {
             ASSERT_NO_FATAL_FAILURE(t.Type(t.Named("dxSpinEdit1"), "1000"));
             ASSERT_NO_FATAL_FAILURE(t.Type(t.Named("dxSpinEdit2"), "2000"));
             ASSERT_NO_FATAL_FAILURE(t.Click("Command2"));
             ASSERT_NO_FATAL_FAILURE(t.Click("Option1(3)"));
             for (const char* distance : {"100", "50"}) {
                 ASSERT_NO_FATAL_FAILURE(t.Type(t.Named("dxSpinEdit3(0)"), "10"));
                 ASSERT_NO_FATAL_FAILURE(t.Type(t.Named("dxSpinEdit3(1)"), distance));
                 ASSERT_NO_FATAL_FAILURE(t.Click("Command1"));
             }
             ASSERT_EQ(t.w->dxGrid1()->RowCount(), 2);
         },
         [](AddedRecords& t) { return t.Named("dxSpinEdit3(1)"); }, "100", nullptr, nullptr, -1},
        {"MathConversions",
         [](AddedRecords& t) {
             for (const char* value : {"5", "7"}) {
                 ASSERT_NO_FATAL_FAILURE(t.Type(t.Named("dxSpinFrom"), value));
                 ASSERT_NO_FATAL_FAILURE(t.Click("btnAddToList"));
             }
             ASSERT_EQ(t.w->dxGrid1()->RowCount(), 2);
         },
         [](AddedRecords& t) { return t.Named("dxSpinFrom"); }, "3", nullptr, nullptr, -1, false},
    };
    return windows;
}

// The tables show the same figures: texts that are numbers by their value
// (a units switch writes a column's own decimals), other texts as they are.
void ExpectSameFigures(const QList<QStringList>& shown, const QList<QStringList>& records) {
    ASSERT_EQ(shown.size(), records.size());
    for (qsizetype r = 0; r < records.size(); ++r) {
        ASSERT_EQ(shown[r].size(), records[r].size());
        for (qsizetype c = 0; c < records[r].size(); ++c) {
            bool a = false, b = false;
            const double was = QString(records[r][c]).remove(',').toDouble(&a);
            const double is = QString(shown[r][c]).remove(',').toDouble(&b);
            if (a && b) {
                EXPECT_EQ(is, was) << "row " << r << " column " << c;
            } else {
                EXPECT_EQ(shown[r][c], records[r][c]) << "row " << r << " column " << c;
            }
        }
    }
}

// Every non-empty cell of the tables still holds something.
void ExpectNoFigureEmptied(const QList<QStringList>& shown, const QList<QStringList>& records) {
    ASSERT_EQ(shown.size(), records.size());
    for (qsizetype r = 0; r < records.size(); ++r)
        for (qsizetype c = 0; c < records[r].size(); ++c)
            if (!records[r][c].isEmpty()) {
                EXPECT_FALSE(shown[r][c].isEmpty()) << "row " << r << " column " << c;
            }
}

// Each sequence on a fresh window with two records added: a refused entry
// ("4..5", a value too large) left, then its fix and the window's own solve;
// a refused value in a record's cell, also followed by a units switch and
// back and the cell's fix; a units switch and back, also over a refusal; a
// failed run. The records read as they did after every step.
TEST_F(AddedRecords, NoRefusalSwitchOrFailedRunTakesARecordOrAFigureOfIt) {
    enum class Sequence { RefusedEntry, RefusedCell, SwitchRoundTrip, RefusalThenSwitch, FailedRun, RefusedCellSwitchFix };
    for (const RecordWindow& window : RecordWindows()) {
        for (const QString& refused : {kMalformed, kTooLarge}) {
            for (Sequence sequence : {Sequence::RefusedEntry, Sequence::RefusedCell, Sequence::SwitchRoundTrip,
                                      Sequence::RefusalThenSwitch, Sequence::FailedRun, Sequence::RefusedCellSwitchFix}) {
                const bool inCell = sequence == Sequence::RefusedCell || sequence == Sequence::RefusedCellSwitchFix;
                const bool switches = sequence == Sequence::SwitchRoundTrip || sequence == Sequence::RefusalThenSwitch ||
                                      sequence == Sequence::RefusedCellSwitchFix;
                if (inCell && window.column < 0) continue;
                if (switches && !window.units) continue;
                if (sequence == Sequence::FailedRun && !window.fail) continue;
                // The sequences without a refused text run once.
                if ((sequence == Sequence::SwitchRoundTrip || sequence == Sequence::FailedRun) && refused != kMalformed)
                    continue;
                SCOPED_TRACE(std::string(window.key) + " sequence " + std::to_string(static_cast<int>(sequence)) +
                             " with " + refused.toStdString());
                ASSERT_NO_FATAL_FAILURE(Open(window.key));
                ASSERT_NO_FATAL_FAILURE(window.addTwo(*this));
                const QList<QStringList> records = Tables();
                const QList<QStringList> whole = WholeTables();
                switch (sequence) {
                case Sequence::RefusedEntry: {
                    ValueEditor* entry = window.entry(*this);
                    ASSERT_NO_FATAL_FAILURE(Type(entry, refused));
                    ASSERT_FALSE(w->StatusText().isEmpty());
                    EXPECT_EQ(Tables(), records) << "after the refusal";
                    ASSERT_NO_FATAL_FAILURE(Type(entry, window.fix));
                    EXPECT_EQ(Tables(), records) << "after the fix";
                    if (window.run) {
                        ASSERT_NO_FATAL_FAILURE(window.run(*this));
                        // What a calculation adds below the records is back as it was, and nothing else.
                        EXPECT_EQ(WholeTables(), whole) << "after the solve";
                    }
                    break;
                }
                case Sequence::RefusedCell: {
                    Grid* grid = w->dxGrid1();
                    ASSERT_NO_FATAL_FAILURE(test::PasteIntoCell(grid, 0, window.column, refused));
                    EXPECT_FALSE(w->btnPrint()->isEnabled());
                    EXPECT_EQ(Tables(), records) << "after the refused cell";
                    if (window.run) {
                        ASSERT_NO_FATAL_FAILURE(window.run(*this));
                        EXPECT_EQ(WholeTables(), whole) << "after the solve";
                    }
                    break;
                }
                case Sequence::SwitchRoundTrip:
                    ASSERT_NO_FATAL_FAILURE(Units("miMetric"));
                    ExpectNoFigureEmptied(Tables(), records);
                    EXPECT_NE(Tables(), records) << "nothing converted";
                    ASSERT_NO_FATAL_FAILURE(Units("miEnglish"));
                    ExpectSameFigures(Tables(), records);
                    break;
                case Sequence::RefusalThenSwitch: {
                    ValueEditor* entry = window.entry(*this);
                    ASSERT_NO_FATAL_FAILURE(Type(entry, refused));
                    ASSERT_NO_FATAL_FAILURE(Units("miMetric"));
                    ExpectNoFigureEmptied(Tables(), records);
                    ASSERT_NO_FATAL_FAILURE(Units("miEnglish"));
                    ExpectSameFigures(Tables(), records);
                    const QList<QStringList> switched = Tables();
                    ASSERT_NO_FATAL_FAILURE(Type(entry, window.fix));
                    EXPECT_EQ(Tables(), switched) << "after the fix";
                    break;
                }
                case Sequence::FailedRun:
                    ASSERT_NO_FATAL_FAILURE(window.fail(*this));
                    EXPECT_EQ(Tables(), records) << "after the failed run";
                    break;
                case Sequence::RefusedCellSwitchFix: {
                    Grid* grid = w->dxGrid1();
                    const QString value = grid->CellText(0, window.column);
                    ASSERT_NO_FATAL_FAILURE(test::PasteIntoCell(grid, 0, window.column, refused));
                    ASSERT_NO_FATAL_FAILURE(Units("miMetric"));
                    ExpectNoFigureEmptied(Tables(), records);
                    ASSERT_NO_FATAL_FAILURE(Units("miEnglish"));
                    ExpectSameFigures(Tables(), records);
                    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(grid, 0, window.column, value, Qt::Key_Tab));
                    ExpectSameFigures(Tables(), records);
                    if (window.run) {
                        ASSERT_NO_FATAL_FAILURE(window.run(*this));
                        ExpectSameFigures(WholeTables(), whole);
                    }
                    break;
                }
                }
                delete w.data();
            }
        }
    }
}

// A record shows its columns' formats from the moment it is added: the
// first one, alone in its table, as it shows once a second stands beside it
// (Area by Bearings showed a first distance as typed, "100", until a second
// course was added, then "100.00"). Each window adds two records its own way,
// the values typed without the digits their columns show.
TEST_F(AddedRecords, TheFirstRecordShowsItsColumnsFormatsAtOnce) {
    struct Case {
        const char* key;
        std::function<void(AddedRecords&, int)> add;  // the first (0) or the second (1) record
        QStringList first;                            // the first record as shown
    };
    const auto bearings = [](AddedRecords& t, const char* mode, const char* angle, const char* distance) {
        auto* option = t.w->findChild<QAbstractButton*>(mode);
        ASSERT_NE(option, nullptr);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(5, 5));
        Settle(6);
        ASSERT_NO_FATAL_FAILURE(t.Type(t.Named("edtDirection"), angle));
        ASSERT_NO_FATAL_FAILURE(t.Type(t.Named("edtDistance"), distance));
        ASSERT_NO_FATAL_FAILURE(t.Click("btnAddValues"));
    };
    const Case cases[] = {
        {"CogoAreaByBearings",
         [&](AddedRecords& t, int i) { bearings(t, i == 0 ? "optDir(1)" : "optDir(3)", i == 0 ? "30" : "60", "100"); },
         {"NE", QString::fromUtf8("30\u00B000'00\""), "100.00", "", ""}},
        {"CogoAreaByBearings",
         [&](AddedRecords& t, int i) { bearings(t, i == 0 ? "optDir(4)" : "optDir(1)", i == 0 ? "90.30" : "10", "100.5"); },
         {"Azimuth", QString::fromUtf8("90\u00B030'00\""), "100.50", "", ""}},
        {"CogoAreaByBearings",
         [&](AddedRecords& t, int i) {
             if (i == 0) return bearings(t, "optDir(5)", "30", "50");
             bearings(t, "optDir(4)", "90", "100");
         },
         {"Curve Right", "", "", QString::fromUtf8("30\u00B000'00\""), "50.00"}},
        {"HydraulicsSewerPipes",
         [](AddedRecords& t, int i) {
             ASSERT_NO_FATAL_FAILURE(t.TypeAll({"", i == 0 ? "12" : "15", "0.013", "1"}));
             ASSERT_NO_FATAL_FAILURE(t.Click("cmdSolve(0)"));
             ASSERT_NO_FATAL_FAILURE(t.Click("cmdAdd"));
         },
         {"3.56", "12.00", "0.013", "1.00", "4.54"}},
        {"HydraulicsEquivalentLengths",
         [](AddedRecords& t, int i) {
             ASSERT_NO_FATAL_FAILURE(t.TypeAll({i == 0 ? "12" : "15", "0.013", "0.5", ""}));
             ASSERT_NO_FATAL_FAILURE(t.Click("Command1(3)"));
             ASSERT_NO_FATAL_FAILURE(t.Click("btnAddValues"));
         },
         {}},
        {"HydraulicsBuoyantForces",
         [](AddedRecords& t, int i) {
             const QStringList shape = i == 0 ? QStringList{"10", "8", "6", "5", "100"} : QStringList{"20", "8", "6", "5", "0"};
             for (int e = 0; e < shape.size(); ++e) ASSERT_NO_FATAL_FAILURE(t.Type(t.Entry(e + 1), shape[e]));
             ASSERT_NO_FATAL_FAILURE(t.Click("btnAdd"));
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NO_FATAL_FAILURE(Open(c.key));
        ASSERT_NO_FATAL_FAILURE(c.add(*this, 0));
        const QStringList alone = w->dxGrid1()->RowTexts(0);
        if (!c.first.isEmpty()) {
            EXPECT_EQ(alone, c.first);
        }
        ASSERT_NO_FATAL_FAILURE(c.add(*this, 1));
        EXPECT_EQ(w->dxGrid1()->RowTexts(0), alone) << "once a second record is added";
        EXPECT_NE(w->dxGrid1()->RowTexts(1), QStringList(w->dxGrid1()->ColumnCount(), QString())) << "no second record";
        delete w.data();
    }
}

// The stations the user added to a window's list are records too: a refused
// entry, its fix, a failed run and a units switch and back leave every one.
TEST_F(AddedRecords, AddedStationsStayThroughRefusalsSwitchesAndFailedRuns) {
    struct Case {
        const char* key;
        QStringList curve;  // the entries from the first on
        int stations;       // the station list's entry
    };
    const Case cases[] = {
        {"StreetsVerticalCurves", {"1000", "100", "2", "-2", "400", "50"}, 6},
        {"StreetsAsymmetricVerticalCurves", {"1000", "100", "800", "-2", "1300", "2", "50"}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NO_FATAL_FAILURE(Open(c.key));
        ASSERT_NO_FATAL_FAILURE(TypeAll(c.curve));
        for (const char* station : {"8+35", "11+05"}) {
            ASSERT_NO_FATAL_FAILURE(test::AddStation(Entry(c.stations), w->findChild<QToolButton*>("btnAdd"), station));
            Settle(6);
        }
        const QStringList stations = test::ItemTexts(w->lstCustomStations());
        ASSERT_EQ(stations.size(), 2);
        for (const QString& refused : {kMalformed, kTooLarge}) {
            ASSERT_NO_FATAL_FAILURE(Type(Entry(1), refused));
            EXPECT_EQ(test::ItemTexts(w->lstCustomStations()), stations) << refused.toStdString();
            ASSERT_NO_FATAL_FAILURE(Units("miMetric"));
            EXPECT_EQ(test::ItemTexts(w->lstCustomStations()).size(), 2);
            ASSERT_NO_FATAL_FAILURE(Units("miEnglish"));
            EXPECT_EQ(test::ItemTexts(w->lstCustomStations()), stations) << refused.toStdString();
            ASSERT_NO_FATAL_FAILURE(Type(Entry(1), c.curve[1]));
            EXPECT_EQ(test::ItemTexts(w->lstCustomStations()), stations) << refused.toStdString();
        }
        // An empty required entry fails the run.
        ASSERT_NO_FATAL_FAILURE(Type(Entry(1), ""));
        EXPECT_FALSE(w->btnPrint()->isEnabled());
        EXPECT_EQ(test::ItemTexts(w->lstCustomStations()), stations);
        delete w.data();
    }
}

// A record's cell worked out again by its edit button is still a figure of
// the record: a refused value in another cell of its row (the cell keeping
// its old value) leaves the row whole.
TEST_F(AddedRecords, ARecordSolvedAgainInItsRowStaysWholeThroughARefusedCell) {
    struct Case {
        const char* key;
        int solved, refused;
    };
    const Case cases[] = {{"HydraulicsWeirs", 0, 1}, {"HydraulicsEquivalentLengths", 3, 0}};
    for (const Case& c : cases) {
        for (const QString& refused : {kMalformed, kTooLarge}) {
            SCOPED_TRACE(std::string(c.key) + " given " + refused.toStdString());
            ASSERT_NO_FATAL_FAILURE(Open(c.key));
            const auto window = std::find_if(RecordWindows().begin(), RecordWindows().end(),
                                             [&](const RecordWindow& r) { return QString(r.key) == c.key; });
            ASSERT_NO_FATAL_FAILURE(window->addTwo(*this));
            Grid* grid = w->dxGrid1();
            const QStringList row = grid->RowTexts(0);
            grid->scrollTo(grid->model()->index(0, c.solved));
            const QRect button = grid->EditButtonRect(0, c.solved);
            ASSERT_FALSE(button.isEmpty());
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, button.center());
            Settle(6);
            ASSERT_FALSE(grid->CellText(0, c.solved).isEmpty());
            const QStringList solved = grid->RowTexts(0);
            ASSERT_NO_FATAL_FAILURE(test::PasteIntoCell(grid, 0, c.refused, refused));
            EXPECT_FALSE(w->btnPrint()->isEnabled());
            EXPECT_EQ(grid->RowTexts(0), solved);
            ExpectSameFigures({solved}, {row});
            delete w.data();
        }
    }
}

// A value a refused key cut ("5e12" left 512) stands with its word; a click on
// an empty row copies that row over the entries, and the word goes with the
// value it was about. A row with values does the same.
TEST_F(AddedRecords, AChosenRowCopiedOverACutValueTakesItsWord) {
    struct Case {
        const char* key;
        int entry;
        int column;  // the cell the row copies into the entry
    };
    const Case cases[] = {
        {"HydraulicsEquivalentLengths", 0, 0},
        {"HydraulicsOrifices", 1, 1},
        {"HydraulicsWeirs", 1, 1},
        {"HydraulicsSewerPipes", 1, 1},
        {"HydraulicsBuoyantForces", 1, 0},
    };
    for (const Case& c : cases) {
        for (const int row : {5, 0}) {
            SCOPED_TRACE(std::string(c.key) + " row " + std::to_string(row));
            ASSERT_NO_FATAL_FAILURE(Open(c.key));
            Grid* grid = w->dxGrid1();
            ASSERT_NO_FATAL_FAILURE(test::TypeAFirstRow(grid));
            ASSERT_NO_FATAL_FAILURE(ChooseRow(grid, 7));
            ValueEditor* entry = Entry(c.entry);
            QString word;
            ASSERT_NO_FATAL_FAILURE(test::CutWithARefusedKey(w, entry, &word));
            ASSERT_NO_FATAL_FAILURE(ChooseRow(grid, row));
            test::ExpectTheRowTookTheCutValuesWord(w, entry, grid, row, c.column, word);
            delete w.data();
        }
    }
}

// The word on a cut value stands while the user leaves the entry for another
// one, whatever the leave writes: only the row copy takes it.
TEST_F(AddedRecords, ACutValueKeepsItsWordThroughItsOwnLeave) {
    ASSERT_NO_FATAL_FAILURE(Open("HydraulicsEquivalentLengths"));
    ValueEditor* entry = Entry(0);
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(entry));
    QTest::keyClicks(entry, "5e12");
    QTest::keyClick(entry, Qt::Key_Tab);
    Settle(6);
    const QString word = w->StatusText();
    ASSERT_FALSE(word.isEmpty());
    EXPECT_EQ(entry->EditValue(), "512");
    EXPECT_TRUE(w->ResultsWithheld());
    ASSERT_NO_FATAL_FAILURE(ChooseRow(w->dxGrid1(), 3));
    EXPECT_EQ(entry->EditValue(), "");
    EXPECT_NE(w->StatusText(), word);
    EXPECT_FALSE(w->ResultsWithheld());
}

}  // namespace
}  // namespace velmora
