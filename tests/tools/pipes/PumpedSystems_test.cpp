// The Pumped Systems window driven as a user drives it: the seven entries,
// the units toolbar, the two buttons that open neighbouring windows, Print.
#include "PipeWindowTestSupport.h"

#include "frame/core/Checked.h"
#include "frame/ui/AppState.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/ToolTable.h"
#include "tools/math/PolynomialEquations.h"
#include "tools/pipes/PumpedSystems.h"
#include "tools/pipes/SeriesPipe.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::pumped_systems_test {
namespace {

// The status the window shows while it cannot calculate yet; the failure table below expects it
// for an empty or zero diameter and for an empty Manning's N.
const QString kWaiting = "Awaiting valid data entry...";
// The status for a search that ends without an operating point; its 100 matches the pass count the
// calculation's own test expects when the shut-off head lies below the head to overcome.
const QString kNotFound = "Solution not determined in 100 iterations";
// The seven entries in the window's order (diameter, length, Manning's N, head to overcome, A, B,
// H0), as the report test prints them; in English they settle on 99.97 gpm, 50.04 ft and 0.04 ft.
const QStringList kExample = {"12", "1000", "0.013", "50", "-0.01", "0.5", "100"};

// Each test gets a fresh Pumped Systems window, opened through the Hydraulics menu and held in w.
class PumpedSystemsWindow : public test::WindowTest<test::MenuWindowDriver<PumpedSystems>> {
protected:
    PumpedSystemsWindow() : WindowTest(ToolGroup::Hydraulics, "Pumped Systems") {}

    // The old text is erased first and Return commits the entry, so the window checks it and
    // recalculates; the tests read results straight after each call.
    void Type(int entry, const QString& text) { test::TypeInto(Entry(entry), text, Qt::Key_Return, test::OldText::Erased); }
    // Types from entry 0 upwards, so a shorter list leaves the later entries as they were; a fresh
    // window has them empty.
    void TypeAll(const QStringList& values) {
        for (int i = 0; i < values.size(); ++i) Type(i, values[i]);
    }
    QStringList Results() { return test::ColumnTexts(w->dxGrid1(), 1); }
    // Values put straight into the entries (the last ones emptied), without any check.
    void SetEntries(const QStringList& values) {
        // QStringList::value gives an empty string past the list's end, which is how the trailing
        // entries get emptied; nothing is calculated until the test calls RunCalculation itself.
        for (int i = 0; i < 7; ++i) Entry(i)->SetEditValue(values.value(i));
    }
};

// Before any entry the grid has its three items and English units, and Print is off.
TEST_F(PumpedSystemsWindow, OpensWithItsItemsUnitsAndEmptyResults) {
    EXPECT_EQ(w->windowTitle(), "Pumped Systems");
    EXPECT_EQ(w->Tag(), "HydraulicsPumpedSystems");
    EXPECT_EQ(test::ColumnTexts(w->dxGrid1(), 0), (QStringList{"Flowrate", "Pump Head", "Pipe Loss"}));
    EXPECT_EQ(Results(), (QStringList{"", "", ""}));
    EXPECT_EQ(test::ColumnTexts(w->dxGrid1(), 2), (QStringList{"gpm", "ft", "ft"}));
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(1), "Results");
    EXPECT_EQ(w->What(6)->text(), "H0");
    EXPECT_EQ(w->Units(0)->text(), "in");
    // Manning's N has no unit, so its label shows a dash.
    EXPECT_EQ(w->Units(2)->text(), "-");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // The polynomial window has its factory: the button is live.
    EXPECT_TRUE(w->cmdPolyOpen()->isEnabled());
    EXPECT_EQ(w->cmdSeriesPipes()->text(), "Open Series Pipes Calculator");
}

// The same operating point the calculation test settles on, now reached by typing.
TEST_F(PumpedSystemsWindow, TheOperatingPointIsSettled) {
    TypeAll(kExample);
    EXPECT_EQ(Results(), (QStringList{"99.97", "50.04", "0.04"}));
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // A check that only rewrites the value leaves Print as the calculation set it.
    Type(1, "1000.0004");
    // The check rewrites 1000.0004 as 1000.
    EXPECT_EQ(Entry(1)->EditValue(), "1000");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(PumpedSystemsWindow, ARefusedEntryLeavesNothingToPrint) {
    TypeAll(kExample);
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    // The calculation reads "1.2.3" as 1.2 before the check refuses it: that result is not printed beside it.
    Type(1, "1.2.3");
    EXPECT_EQ(w->StatusText(), "Invalid value: must be positive and numeric.");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

// Only the pipe is typed, so the head and all three coefficients are empty and read as zero, the
// same problem as the no-pump calculation test.
TEST_F(PumpedSystemsWindow, EmptyHeadAndCoefficientsCountAsZero) {
    TypeAll({"12", "1000", "0.013"});
    // The balance holds only without flow.
    EXPECT_EQ(Results(), (QStringList{"0.00", "0.00", "0.00"}));
    EXPECT_EQ(w->StatusText(), "Data entry okay");
}

// Each case first calculates the worked example so Print is on, then recalculates with the case's
// entries; the test thus shows that each failure turns Print off, not that it was never on.
TEST_F(PumpedSystemsWindow, FailuresShowNotAvailableOrNothingAndDisablePrint) {
    struct Case {
        QStringList entries;
        QString status;
        QString result;
    };
    // A calculation that ran and failed fills every result with "n/a", as with a zero diameter; an
    // empty or refused entry leaves the results blank.
    const Case cases[] = {
        {{"12", "1000", "0.013", "150", "-0.01", "0.5", "100"}, kNotFound, "n/a"},
        {{"12", "1000", "0.013", "50", "0.01", "0.5", "100"}, kNotFound, "n/a"},
        // No pump, or a flat curve a hair below the head: no flow lifts the water.
        {{"10", "1500", "0.012", "0.001", "", "", ""}, kNotFound, "n/a"},
        {{"12", "1000", "0.013", "30.004", "", "", "30"}, kNotFound, "n/a"},
        {{"0", "1000", "0.013", "50", "-0.01", "0.5", "100"}, kWaiting, "n/a"},
        {{"", "1000", "0.013", "50", "-0.01", "0.5", "100"}, kWaiting, ""},
        {{"12", "1000", "", "50", "-0.01", "0.5", "100"}, kWaiting, ""},
        // No number: refused, and a refusal leaves no result behind.
        {{".", "1000", "0.013", "50", "-0.01", "0.5", "100"}, "Invalid value: must be positive and numeric.", ""},
        // An entry beyond 1e12 cannot be carried to the digits shown: refused as
        // too large, and a refusal leaves no result behind, not even "n/a".
        {{"12", "1000", "0.013", "50", "-0.01", "0.5", "99999999999999999999"}, test::kTooLargeRefusal, ""},
        // A pump curve that overflows a double.
        {{"12", "1000", "0.013", "50", "-1" + QString(300, '0'), "0.5", "100"}, test::kTooLargeRefusal, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries.join(",").toStdString());
        SetEntries(kExample);
        w->RunCalculation();
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        SetEntries(c.entries);
        w->RunCalculation();
        test::ExpectStatus(w->StatusText(), c.status);
        // All three result rows show the same text for a case.
        EXPECT_EQ(Results(), QStringList(3, c.result));
        EXPECT_FALSE(w->btnPrint()->isEnabled());
    }
}

// Every troublesome text goes into every one of the seven entries, each time starting from the
// worked example.
TEST_F(PumpedSystemsWindow, NoTypedEntryShowsAnUnsoundNumber) {
    const QStringList typed = {"0", ".", "..", "1.2.3", "-", "0.0000000001", "99999999999999999999",
                               "123456789012345678901234567890.5"};
    for (int entry = 0; entry < 7; ++entry) {
        for (const QString& text : typed) {
            SetEntries(kExample);
            Type(entry, text);
            // The status line is checked along with the three results.
            for (const QString& s : Results() + QStringList{w->StatusText()})
                EXPECT_FALSE(test::ShowsUnsoundNumber(s)) << entry << " " << text.toStdString() << ": " << s.toStdString();
            // A word on a refused key stands over the success of the value the entry kept, which may be printed.
            const bool keyWord = w->StatusText().startsWith("This entry takes only");
            if (w->StatusText() != "Data entry okay" && !keyWord) {
                EXPECT_FALSE(w->btnPrint()->isEnabled()) << entry << " " << text.toStdString() << ": " << w->StatusText().toStdString();
            }
        }
    }
}

// A switch to metric converts A, B and H0 in place (-0.01 to -0.059086, 0.5 to 0.671, 100 to
// 30.48) and shows flow in cu. m/hr.
TEST_F(PumpedSystemsWindow, MetricConvertsTheCoefficientsAndEnglishBringsThemBack) {
    TypeAll(kExample);
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(Entry(4)->EditValue(), "-0.059086");
    EXPECT_EQ(Entry(5)->EditValue(), "0.671");
    EXPECT_EQ(Entry(6)->EditValue(), "30.48");
    // A coefficient is shown as stored, while the diameter, 12 in as 304.8 mm, is shown to three
    // decimals.
    EXPECT_EQ(Entry(4)->text(), "-0.059086");
    EXPECT_EQ(Entry(0)->text(), "304.800");
    EXPECT_EQ(test::ColumnTexts(w->dxGrid1(), 2), (QStringList{"cu. m/hr", "m", "m"}));
    EXPECT_EQ(Results(), (QStringList{"22.707", "15.252", "0.012"}));
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // The button of the system in force converts nothing.
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(Entry(5)->EditValue(), "0.671");
    // Back in English the coefficients return to the exact values typed, so the results match the
    // English example again.
    w->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(Entry(4)->EditValue(), "-0.01");
    EXPECT_EQ(Entry(5)->EditValue(), "0.5");
    EXPECT_EQ(Entry(6)->EditValue(), "100");
    EXPECT_EQ(Results(), (QStringList{"99.97", "50.04", "0.04"}));
}

TEST_F(PumpedSystemsWindow, ACoefficientTooLargeForMetricIsEmptiedAndTheSwitchFails) {
    QStringList values = kExample;
    // 200000000000 times 5.9086 is 1.18172e12, which the calculation test also turns into an empty
    // string.
    values[4] = "-200000000000";  // times 5.9086 is beyond what a field shows
    TypeAll(values);
    w->UnitsAction("miMetric")->trigger();
    test::Settle();
    // Only the coefficient that cannot be shown is emptied; B next to it is still converted.
    EXPECT_EQ(Entry(4)->EditValue(), "");
    EXPECT_EQ(Entry(5)->EditValue(), "0.671");
    EXPECT_EQ(w->StatusText(), QString::fromUtf8(CalculationErrorText));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

// The window is moved to (120, 90), and each new polynomial window opens at (153, 123), 33 pixels
// right of it and 33 down.
TEST_F(PumpedSystemsWindow, EachPressOpensANewPolynomialWindowBesideThisOne) {
    ASSERT_TRUE(w->cmdPolyOpen()->isEnabled());
    w->move(120, 90);
    QSignalSpy opened(ToolNotifier(), &ToolSignals::toolOpened);
    QTest::mouseClick(w->cmdPolyOpen(), Qt::LeftButton);
    QTest::mouseClick(w->cmdPolyOpen(), Qt::LeftButton);
    ASSERT_EQ(opened.count(), 2);
    // QPointer goes null when its window is deleted, which the later checks rely on.
    QPointer<PolynomialEquations> first = qobject_cast<PolynomialEquations*>(opened.at(0).at(0).value<QWidget*>());
    QPointer<PolynomialEquations> second = qobject_cast<PolynomialEquations*>(opened.at(1).at(0).value<QWidget*>());
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.data(), second.data());
    for (PolynomialEquations* poly : {first.data(), second.data()}) {
        EXPECT_TRUE(poly->isVisible());
        EXPECT_EQ(poly->pos(), QPoint(153, 123));
    }
    // Independent problems: points typed into one leave the other empty.
    ASSERT_NO_FATAL_FAILURE(test::ShowActive(first));
    // The points (1, 1) and (3, 5) give slope (5 - 1) / (3 - 1) = 2 and intercept 1 - 2 = -1,
    // hence the equation below.
    test::TypeIntoCell(first->dxGrid1(), 0, 0, "1");
    test::TypeIntoCell(first->dxGrid1(), 0, 1, "1");
    test::TypeIntoCell(first->dxGrid1(), 1, 0, "3");
    test::TypeIntoCell(first->dxGrid1(), 1, 1, "5");
    EXPECT_EQ(first->lblEquation()->text(), "Y =  + 2.000000X - 1.000000");
    EXPECT_EQ(second->lblEquation()->text(), "");
    EXPECT_EQ(second->dxGrid1()->CellValue(0, 0), "");
    EXPECT_FALSE(second->btnPrint()->isEnabled());
    // Closing one keeps the other.
    delete first.data();
    EXPECT_TRUE(second);
    delete second.data();
}

// The first click opens the shared Series Pipes window and the second only shows it, so toolOpened
// fires once.
TEST_F(PumpedSystemsWindow, TheSeriesButtonShowsOneSharedWindowAndRecreatesItOnceClosed) {
    QSignalSpy opened(ToolNotifier(), &ToolSignals::toolOpened);
    QTest::mouseClick(w->cmdSeriesPipes(), Qt::LeftButton);
    QTest::mouseClick(w->cmdSeriesPipes(), Qt::LeftButton);
    ASSERT_EQ(opened.count(), 1);
    QPointer<SeriesPipe> series = qobject_cast<SeriesPipe*>(opened.at(0).at(0).value<QWidget*>());
    ASSERT_TRUE(series);
    EXPECT_TRUE(series->isVisible());
    // A second pumped window shares it.
    QPointer<PumpedSystems> other = OpenAnother();
    ASSERT_TRUE(other);
    QTest::mouseClick(other->cmdSeriesPipes(), Qt::LeftButton);
    EXPECT_EQ(opened.count(), 2);  // the second pumped window itself
    series->CloseForm();
    // CloseForm does not delete the window at once, so the test waits for the pointer to go null
    // before the next click recreates it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return series.isNull(); }));
    QTest::mouseClick(w->cmdSeriesPipes(), Qt::LeftButton);
    ASSERT_EQ(opened.count(), 3);
    QWidget* again = opened.at(2).at(0).value<QWidget*>();
    EXPECT_TRUE(qobject_cast<SeriesPipe*>(again));
    // The test deletes the windows it opened.
    delete again;
    delete other.data();
}

TEST_F(PumpedSystemsWindow, TheMenuItemIsEnabledAndHelpOpensItsPage) {
    test::ExpectMenuItemAndHelpPage(*main, *w, "Pumped Systems", "pumpedsystems.html", hooks);
}

// The report tests print the window and read back the printed text.
class PumpedSystemsReport : public test::PipeReportTest<PumpedSystems> {
protected:
    PumpedSystemsReport() : PipeReportTest("Pumped Systems") {}
};

// The report prints the entries with their own formats: lengths to two decimals, Manning's N to
// three, the coefficients to six.
TEST_F(PumpedSystemsReport, PrintsTheSevenEntriesAndTheResultsGrid) {
    for (int i = 0; i < kExample.size(); ++i)
        test::TypeInto(Entry(i), kExample[i], Qt::Key_Return);
    ASSERT_TRUE(w->btnPrint()->isEnabled()) << w->StatusText().toStdString();
    const QStringList lines = PrintedLines("pumped.pdf");
    EXPECT_EQ(FormReportEngine(*w).Orientation(), QPageLayout::Portrait);
    // The lines after "Data Entered" are the seven entries and then the "Results" heading, eight
    // lines in all.
    const qsizetype data = lines.indexOf("Data Entered");
    ASSERT_GE(data, 0) << lines.join("\n").toStdString();
    EXPECT_EQ(lines.mid(data + 1, 8),
              (QStringList{"Pipe Diameter = 12.00 in", "Length = 1000.00 ft", "Manning's N = 0.013",
                           "Head to Overcome = 50.00 ft", "A = -0.010000", "B = 0.500000", "H0 = 100.000000",
                           "Results"}));
    // The results grid follows as text rows, header first, to the end of the report.
    EXPECT_EQ(lines.mid(data + 9),
              (QStringList{"Item Results Units", "Flowrate 99.97 gpm", "Pump Head 50.04 ft", "Pipe Loss 0.04 ft"}));
}

}  // namespace
}  // namespace velmora::pumped_systems_test
