// The Asymmetric Vertical Curves window driven as a user drives it: typing
// into the entries, Enter and Tab, Add and Delete, the units toolbar, Print.
#include "WindowTestSupport.h"
#include "tests/frame/ui/report/ReportTestSupport.h"

#include "frame/core/Checked.h"
#include "frame/core/TableLimits.h"
#include "frame/ui/AppState.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/ToolTable.h"
#include "frame/ui/report/FormReport.h"
#include "tools/vertical/AsymmetricVerticalCurves.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

// The seven data entries in the order What(0) to What(6) name them: PI station 1000, PI elevation
// 100, beginning station 800, beginning grade +2 %, ending station 1300, ending grade -2 %,
// interval 50. Together they make a crest curve 500 long, with its PI 200 from the beginning and
// 300 from the end.
const QStringList kFirstCurve = {"1000", "100", "800", "2", "1300", "-2", "50"};

// Opens the window from the Streets menu and types as a user would.
class AsymmetricDriver : public test::MenuWindowDriver<AsymmetricVerticalCurves> {
public:
    // The window under test is the one reached through the Streets group's menu item with this
    // caption.
    AsymmetricDriver() : MenuWindowDriver(ToolGroup::Streets, "Asymmetric Vertical Curves") {}
    void Open() { OpenInCurrentSystem(); }
    // Results 0 to 3 sit beside the labels What(7) to What(10): length of curve, correction at the
    // PI, extreme station and extreme elevation.
    ValueEditor* Result(int i) { return w->dxTextEdit1(i); }

    // Enter is the default way out of an entry, so each value typed is committed before the next
    // entry is typed into; Retype leaves with Tab instead.
    void Type(int entry, const QString& text, Qt::Key leave = Qt::Key_Return) { test::TypeInto(Entry(entry), text, leave); }
    // Replaces an entry's value by typing, then leaves it.
    void Retype(int entry, const QString& text) {
        // Clearing first makes the typed text replace the old value rather than add to it.
        Entry(entry)->SetEditValue(QString());
        Type(entry, text, Qt::Key_Tab);
    }
    // Types into entries 0 up to the list's length, in order, so entry 7, the additional station,
    // is never touched here.
    void TypeCurve(const QStringList& values) {
        for (int i = 0; i < values.size(); ++i) Type(i, values[i]);
    }
    // Types the station into entry 7 and clicks Add; whether the station is kept is decided by the
    // window, as the Add test shows.
    void ClickAdd(const QString& station) { test::AddStation(Entry(7), w->findChild<QToolButton*>("btnAdd"), station); }
    QStringList Row(int r) { return w->dxGrid1()->RowTexts(r); }
    QStringList Stations() { return test::ColumnTexts(w->dxGrid1(), 0); }
    QStringList ListItems() { return test::ItemTexts(w->lstCustomStations()); }
};

using AsymmetricVerticalCurvesWindow = test::WindowTest<AsymmetricDriver>;

TEST_F(AsymmetricVerticalCurvesWindow, OpensEmptyWithItsControls) {
    EXPECT_EQ(w->windowTitle(), "Asymmetric Vertical Curves");
    EXPECT_EQ(w->Tag(), "StreetsAsymmetricVerticalCurves");
    // mese starts at 1, the system whose texts show feet; the metric tests see it become 2.
    EXPECT_EQ(w->mese, 1);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Result(i)->text(), "");
    EXPECT_EQ(w->dxGrid1()->RowCount(), 0);
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(0), "Station (ft)");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(1), "Elevation (ft)");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(2), "Grade (%)");
    // What(0) to What(6) caption the seven entries and What(7) to What(10) the four results; the
    // last two change to High or Low once a curve has an extreme.
    const QStringList what = {"PI Station",     "PI Elevation", "Beginning Station",      "Beginning Grade",
                              "Ending Station", "Ending Grade", "Station Interval",       "Length of Curve",
                              "Vert. Correction at PI",        "Extreme Station",        "Extreme Elevation"};
    for (int k = 0; k < what.size(); ++k) {
        auto* label = w->findChild<QLabel*>(QString("What(%1)").arg(k));
        ASSERT_NE(label, nullptr) << k;
        EXPECT_EQ(label->text(), what[k]);
    }
    EXPECT_EQ(w->findChild<QLabel*>("Label3")->text(), "Additional Stations");
    EXPECT_EQ(w->findChild<QLabel*>("Label1")->text(), "Data Entry");
    EXPECT_EQ(w->findChild<QLabel*>("Label2")->text(), "Results");
    // The results' unit labels are 7 to 10, the additional station's is 11.
    EXPECT_EQ(w->findChild<QLabel*>("Units(7)"), w->UnitsOfResult(0));
    EXPECT_EQ(w->findChild<QLabel*>("Units(10)"), w->UnitsOfResult(3));
    EXPECT_EQ(w->findChild<QLabel*>("Units(11)"), w->UnitsOfEntry(7));
    EXPECT_EQ(w->findChild<QLabel*>("Units(3)")->text(), "%");
    EXPECT_EQ(w->findChild<QLabel*>("Units(11)")->text(), "ft");
    EXPECT_NE(w->findChild<QListWidget*>("lstCustomStations"), nullptr);
}

TEST_F(AsymmetricVerticalCurvesWindow, CrestCurveGivesHighPointAndElevenRows) {
    TypeCurve(kFirstCurve);
    // Once left, station entries show station form: 1000 becomes 10+00.00 and 800 becomes 8+00.00.
    EXPECT_EQ(Entry(0)->text(), "10+00.00");
    EXPECT_EQ(Entry(2)->text(), "8+00.00");
    // 500.00 is 1300 - 800; the -2.40 below is 200 × 300 × (-4 %) / (2 × 500), the two tangent
    // lengths times the change of grade over twice the length.
    EXPECT_EQ(Result(0)->text(), "500.00");
    EXPECT_EQ(Result(1)->text(), "-2.40");
    // The caption turns to High because the grade falls through zero. The table's grade is 0.20 %
    // at 9+50 and -0.40 % at 10+00, dropping 0.012 % a foot before the PI, so it reaches zero
    // 16.67 past 9+50, at 966.67.
    EXPECT_EQ(w->What(9)->text(), "High Station");
    EXPECT_EQ(Result(2)->text(), "966.67");  // a length text, not a station text
    EXPECT_EQ(w->What(10)->text(), "High Elevation");
    EXPECT_EQ(Result(3)->text(), "97.67");
    EXPECT_EQ(Result(2)->accessibleName(), "High Station");
    const QList<QStringList> rows = {
        {"8+00.00", "96.00", "2.00 %"},   {"8+50.00", "96.85", "1.40 %"},   {"9+00.00", "97.40", "0.80 %"},
        {"9+50.00", "97.65", "0.20 %"},   {"10+00.00", "97.60", "-0.40 %"}, {"10+50.00", "97.33", "-0.67 %"},
        {"11+00.00", "96.93", "-0.93 %"}, {"11+50.00", "96.40", "-1.20 %"}, {"12+00.00", "95.73", "-1.47 %"},
        {"12+50.00", "94.93", "-1.73 %"}, {"13+00.00", "94.00", "-2.00 %"}};
    // Eleven rows are (1300 - 800) / 50 + 1, from the beginning to the ending station inclusive.
    ASSERT_EQ(w->dxGrid1()->RowCount(), rows.size());
    for (int r = 0; r < rows.size(); ++r) EXPECT_EQ(Row(r), rows[r]) << r;
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // After a calculation the Calculate button reads Recalculate and Print is enabled.
    EXPECT_EQ(w->btnCalculate()->text(), "Recalculate");
}

TEST_F(AsymmetricVerticalCurvesWindow, SagCurveGivesLowPoint) {
    // These are the crest's grades negated, so every elevation mirrors about the PI elevation of
    // 100. The correction turns +2.40 and the low elevation is 100 + (100 - 97.67) = 102.33, at
    // the same station.
    TypeCurve({"1000", "100", "800", "-2", "1300", "2", "50"});
    EXPECT_EQ(w->What(9)->text(), "Low Station");
    EXPECT_EQ(w->What(10)->text(), "Low Elevation");
    EXPECT_EQ(Result(1)->text(), "2.40");
    EXPECT_EQ(Result(2)->text(), "966.67");
    EXPECT_EQ(Result(3)->text(), "102.33");
}

TEST_F(AsymmetricVerticalCurvesWindow, TableStartsAtTheBeginningStationNotBeforeIt) {
    // Beginning 8+20 is not a multiple of 50. The table gives the beginning, then each multiple of
    // 50 inside the curve, then the end 13+20, twelve rows in all.
    TypeCurve({"1020", "100", "820", "2", "1320", "-2", "50"});
    const QStringList expected = {"8+20.00",  "8+50.00",  "9+00.00",  "9+50.00",  "10+00.00", "10+50.00",
                                  "11+00.00", "11+50.00", "12+00.00", "12+50.00", "13+00.00", "13+20.00"};
    EXPECT_EQ(Stations(), expected);
}

TEST_F(AsymmetricVerticalCurvesWindow, AddKeepsStationsInsideTheCurveAndWaitsForTheNextCalculation) {
    // Before any calculation the curve has no extent: every station is ignored.
    ClickAdd("810");
    EXPECT_TRUE(ListItems().isEmpty());
    EXPECT_EQ(Entry(7)->EditValue(), "");

    // With the curve calculated, its extent is 8+00 to 13+00.
    TypeCurve(kFirstCurve);
    ClickAdd("810");
    EXPECT_EQ(ListItems(), QStringList{"8+10.00"});
    EXPECT_EQ(Entry(7)->EditValue(), "");
    EXPECT_EQ(w->dxGrid1()->RowCount(), 11);  // Add does not recalculate

    // Both ends and anything beyond them are refused and the entry is still cleared, so only
    // stations strictly inside the curve are kept.
    for (const QString& outside : QStringList{"800", "1300", "1400", "-5"}) {
        ClickAdd(outside);
        EXPECT_EQ(ListItems(), QStringList{"8+10.00"}) << outside.toStdString();
        EXPECT_EQ(Entry(7)->EditValue(), "");
    }
    // A second 810 is not listed twice, and 955 lands between 810 and 1010: the list is kept in
    // station order without duplicates.
    ClickAdd("810");
    ClickAdd("1010");
    ClickAdd("955");
    EXPECT_EQ(ListItems(), (QStringList{"8+10.00", "9+55.00", "10+10.00"}));
    // Refused stations give no beep and leave the status as it was.
    EXPECT_EQ(hooks.beeps, 0);
    EXPECT_EQ(w->StatusText(), "Data entry okay");

    // Retyping the interval recalculates: eleven interval rows plus the three listed stations make
    // 14, each merged in station order.
    Retype(6, "50");
    ASSERT_EQ(w->dxGrid1()->RowCount(), 14);
    // At 8+10 the grade is 2 - 0.012 × 10 = 1.88 %.
    EXPECT_EQ(Row(1), (QStringList{"8+10.00", "96.19", "1.88 %"}));
    EXPECT_EQ(Stations().mid(0, 3), (QStringList{"8+00.00", "8+10.00", "8+50.00"}));
    EXPECT_EQ(Stations().mid(4, 4), (QStringList{"9+50.00", "9+55.00", "10+00.00", "10+10.00"}));

    // Delete does not recalculate either.
    w->lstCustomStations()->item(0)->setSelected(true);
    w->lstCustomStations()->item(2)->setSelected(true);
    // Items 0 and 2 are selected together, so one click of Delete removes both.
    QTest::mouseClick(w->findChild<QToolButton*>("btnDel"), Qt::LeftButton);
    EXPECT_EQ(ListItems(), QStringList{"9+55.00"});
    EXPECT_EQ(w->dxGrid1()->RowCount(), 14);
    Retype(6, "50");
    // Recalculated, the one station left gives 11 + 1 = 12 rows.
    EXPECT_EQ(w->dxGrid1()->RowCount(), 12);
}

TEST_F(AsymmetricVerticalCurvesWindow, StationsOutOfOrderGiveNoResults) {
    // Here the PI station equals the beginning station. The calculation is refused, results and
    // table are cleared, and Print is disabled.
    TypeCurve({"1000", "100", "1000", "2", "1300", "-2", "50"});
    EXPECT_EQ(w->StatusText(), "Awaiting valid data entry...");
    EXPECT_EQ(Result(0)->text(), "");
    EXPECT_EQ(w->dxGrid1()->RowCount(), 0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());

    Retype(2, "800");
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    // An ending station equal to the PI station is refused the same way, even after a valid state
    // had filled the results.
    Retype(4, "1000");
    EXPECT_EQ(w->StatusText(), "Awaiting valid data entry...");
    EXPECT_EQ(Result(0)->text(), "");
    EXPECT_EQ(w->dxGrid1()->RowCount(), 0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(AsymmetricVerticalCurvesWindow, NoExtremeKeepsTheCaptionsOfTheLastExtreme) {
    // +2 % into +1 % never passes zero, so there is no high or low point; before any extreme has
    // been found the captions read Extreme.
    TypeCurve({"1000", "100", "800", "2", "1300", "1", "50"});
    EXPECT_EQ(w->What(9)->text(), "Extreme Station");
    EXPECT_EQ(Result(2)->text(), "No Extreme");
    EXPECT_EQ(Result(3)->text(), "No Extreme");

    Retype(5, "-2");
    EXPECT_EQ(w->What(9)->text(), "High Station");
    // Going back to no extreme leaves the High captions of the crest and shows No Extreme beside
    // them, with the entries still counted valid.
    Retype(5, "1");
    EXPECT_EQ(w->What(9)->text(), "High Station");
    EXPECT_EQ(w->What(10)->text(), "High Elevation");
    EXPECT_EQ(Result(2)->text(), "No Extreme");
    EXPECT_EQ(Result(3)->text(), "No Extreme");
    EXPECT_EQ(w->StatusText(), "Data entry okay");
}

TEST_F(AsymmetricVerticalCurvesWindow, ZeroIntervalAndGradeLimits) {
    // An interval of 0 gets the general awaiting status, not a message of its own, even though the
    // 25 % grade here is also at its limit.
    TypeCurve({"1000", "100", "800", "25", "1300", "-2", "0"});
    EXPECT_EQ(w->StatusText(), "Awaiting valid data entry...");
    EXPECT_EQ(Result(0)->text(), "");
    EXPECT_EQ(w->dxGrid1()->RowCount(), 0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());

    Retype(6, "50");
    EXPECT_EQ(w->StatusText(), "Data entry okay");  // 25 % passes
    // Just beyond 25 % gets the range message, so the limit of ±25 % is inclusive.
    Retype(3, "25.01");
    EXPECT_EQ(w->StatusText(), "Grade must be between -25% and 25%");
    EXPECT_EQ(Result(0)->text(), "");
    EXPECT_EQ(w->dxGrid1()->RowCount(), 0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(AsymmetricVerticalCurvesWindow, MetricAndBackConvertsEntriesListAndTable) {
    TypeCurve(kFirstCurve);
    ClickAdd("810");
    // Switching converts every entry, the added station and the table at 0.3048 metre per foot,
    // then recalculates: 1000 ft is 304.800 m, 50 ft is 15.240 m and 810 ft is 246.888 m.
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(w->mese, 2);
    EXPECT_EQ(Entry(0)->text(), "0+304.800");
    EXPECT_EQ(Entry(1)->text(), "30.480");
    // Grades are ratios and keep their value.
    EXPECT_EQ(Entry(3)->text(), "2.00");
    EXPECT_EQ(Entry(6)->text(), "15.240");
    EXPECT_EQ(ListItems(), QStringList{"0+246.888"});
    EXPECT_EQ(w->UnitsOfEntry(0)->text(), "m");
    EXPECT_EQ(w->UnitsOfResult(0)->text(), "m");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(0), "Station (m)");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(1), "Elevation (m)");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(2), "Grade (%)");
    // Results convert too: 500 × 0.3048 = 152.400, -2.40 × 0.3048 = -0.732, 966.67 ft gives
    // 294.640 and 97.67 ft gives 29.769.
    EXPECT_EQ(Result(0)->text(), "152.400");
    EXPECT_EQ(Result(1)->text(), "-0.732");
    EXPECT_EQ(Result(2)->text(), "294.640");
    EXPECT_EQ(Result(3)->text(), "29.769");
    ASSERT_GE(w->dxGrid1()->RowCount(), 3);
    EXPECT_EQ(Row(0), (QStringList{"0+243.840", "29.261", "2.000 %"}));
    EXPECT_EQ(Row(1)[0], "0+246.888");
    EXPECT_EQ(w->dxGrid1()->CellText(w->dxGrid1()->RowCount() - 1, 0), "0+396.240");
    EXPECT_EQ(w->dxGrid1()->CellText(w->dxGrid1()->RowCount() - 1, 2), "-2.000 %");
    EXPECT_EQ(w->StatusText(), "Data entry okay");

    // Back in English, every text returns to its first value. The 12 rows are the eleven interval
    // rows plus 8+10, which the metric recalculation took in.
    w->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(Entry(0)->text(), "10+00.00");
    EXPECT_EQ(Entry(4)->text(), "13+00.00");
    EXPECT_EQ(ListItems(), QStringList{"8+10.00"});
    EXPECT_EQ(Result(2)->text(), "966.67");
    EXPECT_EQ(Row(0), (QStringList{"8+00.00", "96.00", "2.00 %"}));
    EXPECT_EQ(w->dxGrid1()->RowCount(), 12);
}

TEST_F(AsymmetricVerticalCurvesWindow, MetricWindowShowsThreeDecimalGrades) {
    // A second driver is opened after the default system is set to 2, so it starts metric; it is
    // closed at the end.
    App().DefaultSystem = 2;
    AsymmetricDriver metric;
    metric.Open();
    ASSERT_EQ(metric.w->mese, 2);
    metric.TypeCurve({"1020", "100", "820", "2", "1320", "-2", "50"});
    ASSERT_GE(metric.w->dxGrid1()->RowCount(), 2);
    // In metric, stations and the grade column both show three decimals, as in 2.000 %.
    EXPECT_EQ(metric.Row(0), (QStringList{"0+820.000", "96.000", "2.000 %"}));
    EXPECT_EQ(metric.Row(1)[0], "0+850.000");
    EXPECT_EQ(metric.w->dxGrid1()->ColumnCaption(0), "Station (m)");
    metric.Close();
}

// Metric, a grade of exactly -0.5625 % shows -0.563 %; then a curve whose BVC
// lies 0.001 below a multiple of the interval keeps its BVC row, and the
// multiple is not shown beside it.
TEST_F(AsymmetricVerticalCurvesWindow, MetricHalfGradeAndBvcBesideAMultiple) {
    w->UnitsAction("miMetric")->trigger();
    // Metric entries: beginning 5878, PI 6018, ending 6118, grades -14 % and +21 %, interval 1.
    // 240 m of curve at 1 m gives 241 rows, and row 129 is 5878 + 129 = 6007.
    TypeCurve({"6018", "695.028", "5878", "-14", "6118", "21", "1"});
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    ASSERT_EQ(w->dxGrid1()->RowCount(), 241);
    EXPECT_EQ(Row(129), (QStringList{"6+007.000", "705.235", "-0.563 %"}));
    // The correction 10.208 is 140 × 100 × 35 % / (2 × 240).
    EXPECT_EQ(Result(1)->text(), "10.208");

    // The ending station is raised first, then the PI, then the beginning, so beginning < PI <
    // ending holds after each retype; the interval of 0.01 comes last.
    for (const auto& [entry, text] : {std::pair{4, "5061890.249"}, std::pair{0, "5061889.749"}, std::pair{2, "5061889.249"},
                                      std::pair{6, "0.01"}})
        Retype(entry, text);
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    // One metre at 0.01 is 100 intervals, or 101 rows. 889.249 is kept as the first row and the
    // next is 889.260, so the multiple 889.250 just above it is left out.
    ASSERT_EQ(w->dxGrid1()->RowCount(), 101);
    EXPECT_EQ(Row(0)[0], "5061+889.249");
    EXPECT_EQ(Row(0)[2], "-14.000 %");
    EXPECT_EQ(Row(1)[0], "5061+889.260");
    EXPECT_EQ(Row(100)[0], "5061+890.249");
    EXPECT_EQ(Row(100)[2], "21.000 %");
}

TEST_F(AsymmetricVerticalCurvesWindow, SwitchBeforeAnyCalculationConvertsOnly) {
    Type(0, "1000");
    Type(6, "50");
    // Only two entries are filled, so the switch converts them and calculates nothing: no table,
    // awaiting status, Print off.
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(Entry(0)->text(), "0+304.800");
    EXPECT_EQ(Entry(6)->text(), "15.240");
    EXPECT_EQ(w->dxGrid1()->RowCount(), 0);
    EXPECT_EQ(w->StatusText(), "Awaiting valid data entry...");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(AsymmetricVerticalCurvesWindow, TinyIntervalGivesNoTableAndLongTablesAreCapped) {
    // An interval of 0.001 is under the 0.01 minimum. The results still show the length, but no
    // table is built and Print stays off.
    TypeCurve({"1000", "100", "800", "2", "1300", "-2", "0.001"});
    EXPECT_EQ(w->StatusText(), "Interval must be at least 0.01");
    EXPECT_EQ(w->dxGrid1()->RowCount(), 0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(w->dxTextEdit1(0)->text(), "500.00");
    // 0 to 2000 at 0.01 would need 200001 rows; the table stops at 100000, shows the cap status
    // and keeps Print off.
    TypeCurve({"1000", "100", "0", "2", "2000", "-2", "0.01"});
    EXPECT_EQ(w->StatusText(), TableCapText);
    EXPECT_EQ(w->dxGrid1()->RowCount(), 100000);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(AsymmetricVerticalCurvesWindow, ALengthBeyondTheLargestShownFailsEvenBesideACappedTable) {
    const QString error = QString::fromUtf8(CalculationErrorText);
    // Each station is within the bound; the length between them is not.
    TypeCurve({"0", "100", "-600000000000", "2", "600000000000", "-2", "50"});
    // The length of 1.2e12 is refused with the calculation error, and all four results, the table
    // and Print are cleared.
    EXPECT_EQ(w->StatusText(), error);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Result(k)->text(), "") << k;
    EXPECT_EQ(w->dxGrid1()->RowCount(), 0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // The same with an interval that would fill the table to its cap.
    Retype(6, "1");
    EXPECT_EQ(w->StatusText(), error);
    EXPECT_EQ(Result(0)->text(), "");
    EXPECT_EQ(w->dxGrid1()->RowCount(), 0);
    // A long curve within the bound keeps its length beside the cap.
    Retype(2, "-400000000000");
    Retype(4, "400000000000");
    // Stations at ±4e11 give a length of 8e11, which is shown, while the interval of 1 still runs
    // the table into its cap.
    EXPECT_EQ(w->StatusText(), TableCapText);
    EXPECT_EQ(Result(0)->text(), "800000000000.00");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // Steep grades from a high PI take the curve's ends beyond the largest elevation shown.
    TypeCurve({"0", "950000000000", "-400000000000", "-25", "400000000000", "25", "100000000"});
    EXPECT_EQ(w->StatusText(), error);
    EXPECT_EQ(w->dxGrid1()->RowCount(), 0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(AsymmetricVerticalCurvesWindow, HelpOpensItsPage) {
    // The caption's help button opens one local file, which must exist on disk, named after the
    // help page.
    QTest::mouseClick(w->btnCaptionHelpAll(), Qt::LeftButton);
    ASSERT_EQ(hooks.opened.size(), 1u);
    EXPECT_TRUE(hooks.opened[0].toLocalFile().endsWith("/help/unsymmetricverticalcurves.html"));
    EXPECT_TRUE(QFile::exists(hooks.opened[0].toLocalFile()));
}

TEST_F(AsymmetricVerticalCurvesWindow, NoInputHangsOrShowsInfNanOrHugeNumbers) {
    // These are texts a user could paste: signs and dots alone, malformed numbers, overflowing
    // exponents, a tiny value, huge digit strings and a negative.
    const QStringList hostile = {"0",    "-0",     "-",   ".",   "..",   "--1", "1-2.3.4", "1e999", "-1e999",
                                 "1e308", "99999999999999999999999999999", "0.0000000001", "123456789012", "-50"};
    auto checkShown = [&](const QString& where) {
        // An entry shows the number typed into it (the frame's check); the
        // window's own texts are the results, the table and the status.
        for (int i = 0; i < 7; ++i) {
            const QString e = Entry(i)->text();
            EXPECT_FALSE(test::ShowsInfOrNan(e))
                << where.toStdString() << ": " << e.toStdString();
        }
        QStringList shown;
        for (int i = 0; i < 4; ++i) shown << Result(i)->text();
        const int rows = w->dxGrid1()->RowCount();
        // Only the first three rows and the last are read, enough to catch a bad start or end
        // without walking a capped table.
        for (int r = 0; r < rows && r < 3; ++r) shown << Row(r);
        if (rows > 0) shown << Row(rows - 1);
        shown << w->StatusText();
        for (const QString& s : shown) {
            EXPECT_FALSE(test::ShowsInfNanOrExponent(s) || test::IsHugeNumberText(s))
                << where.toStdString() << ": " << s.toStdString();
        }
    };
    for (int entry = 0; entry <= 6; ++entry) {
        for (const QString& text : hostile) {
            // Each text starts from the valid crest, so any failure traces to the one entry
            // replaced.
            TypeCurve(kFirstCurve);
            // Pasted text skips the key filter.
            Entry(entry)->SetEditValue(text);
            // Typing nothing and pressing Tab leaves the entry, as Retype does, so the pasted text
            // is taken in and calculated.
            Type(entry, "", Qt::Key_Tab);
            checkShown(QString("entry %1 = %2").arg(entry).arg(text));
            // All seven entries are emptied so the next round begins from nothing.
            for (int i = 0; i <= 6; ++i) Entry(i)->SetEditValue("");
        }
    }
}

using AsymmetricVerticalCurvesReport = test::WindowReportTest<AsymmetricDriver>;

TEST_F(AsymmetricVerticalCurvesReport, PrintsTitleHeaderEntriesResultsAndTableToPdf) {
    TypeCurve(kFirstCurve);
    ClickAdd("810");
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    // Preview is ticked, so Print shows one preview, which is counted in previews.
    previewTicked = true;
    // The dialog's first two answers become the report's first two lines.
    AnswerDialog("Oak Street", "Unequal tangents", 1, true);
    QTest::mouseClick(w->btnPrint(), Qt::LeftButton);
    ASSERT_EQ(previews, 1);

    const QString path = dir.filePath("avc.pdf");
    // The same window is then exported to a PDF, whose text lines are read back.
    ASSERT_TRUE(FormReportEngine(*w).ExportPdf(path));
    test::KeepReportCopy(path);
    const QStringList lines = test::PdfLines(path);
    // 32 lines: five heading lines, one more line, Data Entered and the seven entries, Results and
    // the four results, the column captions, then twelve table rows.
    ASSERT_EQ(lines.size(), 32) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0], "Oak Street");
    EXPECT_EQ(lines[1], "Unequal tangents");
    EXPECT_EQ(lines[2], "Asymmetric Vertical Curves");
    EXPECT_EQ(lines[3], "VELMORA");
    EXPECT_EQ(lines[4], "English Units");
    EXPECT_EQ(lines[6], "Data Entered");
    const QStringList entered = {"PI Station = 10+00.00 ft",     "PI Elevation = 100.00 ft",
                                 "Beginning Station = 8+00.00 ft", "Beginning Grade = 2.00 %",
                                 "Ending Station = 13+00.00 ft",  "Ending Grade = -2.00 %",
                                 "Station Interval = 50.00 ft"};
    for (qsizetype i = 0; i < entered.size(); ++i) EXPECT_EQ(lines[7 + i], entered[i]);
    EXPECT_EQ(lines[14], "Results");
    EXPECT_EQ(lines[15], "Length of Curve = 500.00 ft");
    EXPECT_EQ(lines[16], "Vert. Correction at PI = -2.40 ft");
    EXPECT_EQ(lines[17], "High Station = 966.67 ft");
    EXPECT_EQ(lines[18], "High Elevation = 97.67 ft");
    EXPECT_EQ(lines[19], "Station (ft) Elevation (ft) Grade (%)");
    EXPECT_EQ(lines[20], "8+00.00 96.00 2.00 %");
    // Pressing Print left the additional-station entry, which calculated.
    EXPECT_EQ(lines[21], "8+10.00 96.19 1.88 %");
    // The last of the twelve table rows is the ending station.
    EXPECT_EQ(lines[31], "13+00.00 94.00 -2.00 %");
    // The additional station's entry and list are not printed.
    EXPECT_FALSE(lines.join('\n').contains("Additional"));
}

}  // namespace
}  // namespace velmora
