// The Equivalent Diameters window driven as a user drives it: the diameter,
// the grid that hands the focus back, the units toolbar, Print.
#include "PipeWindowTestSupport.h"

#include "tools/pipes/EquivalentDiameters.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Status text shown while the diameter entry is empty.
const QString kWaiting = "Awaiting valid data entry...";

// Fixture that opens the Equivalent Diameters window from the Hydraulics group.
class EquivalentDiametersWindow : public test::WindowTest<test::MenuWindowDriver<EquivalentDiameters>> {
protected:
    EquivalentDiametersWindow() : WindowTest(ToolGroup::Hydraulics, "Equivalent Diameters") {}

    // Types into the diameter entry, erasing its old text, then presses Tab as a user leaving the
    // entry would.
    void Type(const QString& text) { test::TypeInto(Entry(0), text, Qt::Key_Tab, test::OldText::Erased); }
    // The three result boxes in order: area, perimeter and hydraulic radius, as their expected
    // texts below show.
    QStringList Boxes() {
        return {w->dxTextEdit1(0)->DisplayText(), w->dxTextEdit1(1)->DisplayText(), w->dxTextEdit1(2)->DisplayText()};
    }
    // Grid columns 1 to 10 of a row, one per number of pipes; column 0 holds the method's name.
    QStringList Row(int r) { return test::Cells(w->dxGrid1(), r, 1, 10); }
};

TEST_F(EquivalentDiametersWindow, OpensWithTheMethodsNamedAndNothingElse) {
    EXPECT_EQ(w->windowTitle(), "Equivalent Diameters");
    EXPECT_EQ(w->Tag(), "HydraulicsEquivalentDiameters");
    EXPECT_EQ(test::ColumnTexts(w->dxGrid1(), 0),
              (QStringList{"Equal Hydraulic Radius", "Equal Cross-section Area", "Equal Conveyance"}));
    // The last pipe-count column is captioned with its count.
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(10), "10");
    EXPECT_EQ(w->NumberOfPipesLabel()->text(), "Number of Pipes");
    EXPECT_EQ(w->Units(0)->text(), "in");
    // Print stays off until a diameter has produced results.
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(EquivalentDiametersWindow, TwelveInchesAndTheThreeRows) {
    Type("12");
    EXPECT_EQ(Boxes(), (QStringList{"0.79", "3.14", "0.25"}));
    // These are the same rows as in the calculation test: 12/N, 12/√N and 12/N^(3/8).
    EXPECT_EQ(Row(0), QString("12.00 6.00 4.00 3.00 2.40 2.00 1.71 1.50 1.33 1.20").split(' '));
    EXPECT_EQ(Row(1), QString("12.00 8.49 6.93 6.00 5.37 4.90 4.54 4.24 4.00 3.79").split(' '));
    EXPECT_EQ(Row(2), QString("12.00 9.25 7.95 7.14 6.56 6.13 5.78 5.50 5.26 5.06").split(' '));
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // Zero is a success with zeros.
    Type("0");
    EXPECT_EQ(Boxes(), (QStringList{"0.00", "0.00", "0.00"}));
    // The ten-pipe cell of the last row stands as one sample of the zeroed grid.
    EXPECT_EQ(Row(2)[9], "0.00");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // Empty: cleared, names kept, Print off.
    Type("");
    EXPECT_EQ(w->StatusText(), kWaiting);
    EXPECT_EQ(Boxes(), (QStringList{"", "", ""}));
    EXPECT_EQ(Row(0)[0], "");
    // Clearing blanks only the results; the method names in column 0 stay.
    EXPECT_EQ(w->dxGrid1()->CellText(0, 0), "Equal Hydraulic Radius");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(EquivalentDiametersWindow, ClickingTheGridPutsTheFocusBackInTheDiameter) {
    Type("12");
    w->PrintPageWidth = 600;
    // A click inside the grid's viewport; afterwards the diameter entry, not the grid, must hold
    // the focus.
    QTest::mouseClick(w->dxGrid1()->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    test::Settle();
    EXPECT_TRUE(Entry(0)->hasFocus());
}

TEST_F(EquivalentDiametersWindow, MetricRecalculatesAndEnglishBringsItBack) {
    Type("12");
    w->UnitsAction("miMetric")->trigger();
    test::Settle();
    // 12 in converts to 304.8 mm, shown with three decimals in metric.
    EXPECT_EQ(Entry(0)->DisplayText(), "304.800");
    // For 0.3048 m: area 0.0730 sq m, perimeter 0.958 m and hydraulic radius 0.0762 m.
    EXPECT_EQ(Boxes(), (QStringList{"0.073", "0.958", "0.076"}));
    EXPECT_EQ(w->UnitsOfResult(0)->text(), "sq m");
    // Two pipes under equal hydraulic radius: 304.8/2 = 152.4.
    EXPECT_EQ(Row(0)[1], "152.400");
    // Choosing the system already in force must not convert the entry a second time.
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(Entry(0)->DisplayText(), "304.800");
    w->UnitsAction("miEnglish")->trigger();
    test::Settle();
    // Converting back gives exactly 12.00, with no drift from the round trip.
    EXPECT_EQ(Entry(0)->DisplayText(), "12.00");
    EXPECT_EQ(Boxes(), (QStringList{"0.79", "3.14", "0.25"}));
}

TEST_F(EquivalentDiametersWindow, ThreeHundredMillimetres) {
    w->UnitsAction("miMetric")->trigger();
    Type("300");
    // 0.3 m gives area 0.0707, perimeter 0.942 and radius 0.075, matching the calculation test.
    EXPECT_EQ(Boxes(), (QStringList{"0.071", "0.942", "0.075"}));
}

TEST_F(EquivalentDiametersWindow, HostileDiametersNeverShowAnUnsoundNumber) {
    struct Case {
        QString text;
        bool succeeds;
    } cases[] = {{"", false}, {".", false}, {"0", true}, {"99999999999999999999", false}, {"1.2.3", false},
                 {"1000000", true}, {"0.0001", true}};
    for (const Case& c : cases) {
        // Each case starts from a valid 12, so Print is on before the paste.
        Type("12");
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        test::PasteInto(Entry(0), c.text);
        // Print's state stands for success: the empty entry, a lone point, twenty nines and
        // "1.2.3" fail, while 0, 1000000 and 0.0001 succeed.
        EXPECT_EQ(w->btnPrint()->isEnabled(), c.succeeds) << c.text.toStdString();
        // No box or grid cell may show an unsound number, whether the case succeeded or failed.
        for (const QString& s : Boxes()) EXPECT_FALSE(test::ShowsUnsoundNumber(s)) << s.toStdString();
        for (int r = 0; r < 3; ++r)
            for (const QString& s : Row(r)) EXPECT_FALSE(test::ShowsUnsoundNumber(s)) << s.toStdString();
    }
}

TEST_F(EquivalentDiametersWindow, TheMenuItemIsEnabledAndHelpOpensItsPage) {
    test::ExpectMenuItemAndHelpPage(*main, *w, "Equivalent Diameters", "equivalentdiameters.html", hooks);
}

class EquivalentDiametersReport : public test::PipeReportTest<EquivalentDiameters> {
protected:
    // Fixture that prints the window and reads the report back under the name given.
    EquivalentDiametersReport() : PipeReportTest("Equivalent Diameters") {}
};

TEST_F(EquivalentDiametersReport, PrintsTheDiameterTheBoxesAndTheGrid) {
    test::TypeInto(Entry(0), "12", Qt::Key_Tab, test::OldText::Erased);
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    const QStringList lines = PrintedLines("equivalentdiameters.pdf");
    const qsizetype data = lines.indexOf("Data Entered");
    ASSERT_GE(data, 0) << lines.join("\n").toStdString();
    // The line after the Data Entered heading echoes the diameter with its unit.
    EXPECT_EQ(lines[data + 1], "Single Pipe Diameter = 12.00 in");
    const qsizetype results = lines.indexOf("Results");
    ASSERT_GT(results, data);
    // Area, perimeter and radius follow Results in feet, not in the inches of the entry.
    EXPECT_EQ(lines.mid(results + 1, 3),
              (QStringList{"Area = 0.79 sq ft", "Perimeter = 3.14 ft", "Hydraulic Radius = 0.25 ft"}));
    // The grid's header row, with its first column captioned Method.
    EXPECT_EQ(lines[results + 4], "Method 1 2 3 4 5 6 7 8 9 10");
    // The report ends with the third method's row, so the grid is printed last and in row order.
    EXPECT_EQ(lines.last(), "Equal Conveyance 12.00 9.25 7.95 7.14 6.56 6.13 5.78 5.50 5.26 5.06");
}

}  // namespace
}  // namespace velmora
