// The Benefit/Cost Ratio window driven as a user drives it: the rate typed,
// the cash flow typed into the grid, the period buttons, the report.
#include "CostsWindowTestSupport.h"

#include "tools/costs/BenefitCostRatio.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Drives the Benefit/Cost Ratio window through the shared costs test driver, typing the rate and
// cash-flow rows and then reading the status, the ratio field and whether Print is enabled. Each
// test starts from a fresh window. Checks cover the layout, worked results, rounding of the shown
// rate, partly filled rows, row normalisation, period presses, refused input, the menu and help
// hooks, and the printed report.
const QString kOkay = "Data entry okay";
const QString kWaiting = "Awaiting valid data entry...";
const QString kPartly = "Some rows are not complete ...";

// Ratio reads result field 1, the one whose caption is checked as "Benefit/Cost Ratio" in the
// first test.
class RatioDriver : public test::CostsDriver<BenefitCostRatio> {
public:
    RatioDriver() : CostsDriver("Benefit/Cost Ratio") {}
    QString Ratio() { return Field(1); }
};

using RatioWindow = test::WindowTest<RatioDriver>;

TEST_F(RatioWindow, OpensWithTwoHundredRows) {
    ExpectOpened("Benefit/Cost Ratio", "CostsBenefitCostRatio");
    ExpectStepCaptions("Choose Time Increment:", "");
    EXPECT_EQ(w->dxGrid1()->RowCount(), 200);
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(1), "Begin (Year)");
    EXPECT_EQ(w->WhatAt(0)->text(), "&Interest Rate per Year");
    EXPECT_EQ(w->WhatAt(1)->text(), "Benefit/Cost Ratio");
}

// Worked numbers: 30 a year over years 1–5 at 10 % is 30 × 3.7908 = 113.72, and against a cost of
// 100 that gives 1.1372. At 0 % it is 150 / 100 = 1.5. Adding a cost of 20 in years 1–2 (34.71)
// gives 113.72 / 134.71 = 0.8442.
TEST_F(RatioWindow, ReproducesTheWorkedExamples) {
    struct Case {
        QString rate;
        std::vector<QStringList> rows;
        QString status;
        QString ratio;
    };
    const std::vector<Case> cases = {
        {"10", {{"-100", "0", "0"}, {"30", "1", "5"}}, kOkay, "1.1372"},
        {"0", {{"-100", "0", "0"}, {"30", "1", "5"}}, kOkay, "1.5000"},
        {"10", {{"-100", "0", "0"}, {"-20", "1", "2"}, {"30", "1", "5"}}, kOkay, "0.8442"},
        {"10", {{"100", "0", "0"}}, "All positive values", ""},
        {"10", {{"-100", "0", "0"}}, "All negative values", ""},
        {"10", {}, "Undetermined", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status.toStdString() + " " + c.ratio.toStdString());
        ClearGridCells(*w->dxGrid1());
        // The rows go in before the rate, so the recalculation triggered by typing the rate sees
        // the whole cash flow.
        for (size_t r = 0; r < c.rows.size(); ++r)
            ASSERT_NO_FATAL_FAILURE(Row(static_cast<int>(r), c.rows[r][0], c.rows[r][1], c.rows[r][2]));
        TypeEntries({c.rate});
        EXPECT_EQ(w->StatusText(), c.status);
        EXPECT_EQ(Ratio(), c.ratio);
        // Print follows the status: it is enabled only for the okay state, so each refusal also
        // disables it.
        EXPECT_EQ(w->btnPrint()->isEnabled(), c.status == kOkay);
    }
}

// 0.0004 % shows as 0 but discounts a benefit 1000 periods away: the ratio is
// not the undiscounted one, whether the rate came before the rows or after.
TEST_F(RatioWindow, TheRateCountsAsTypedNotAsShown) {
    // 1.000004 raised to −1000 is about 0.996, so "0.9960" shows that the typed rate was used, not
    // the "0" the entry shows.
    for (const bool rateFirst : {true, false}) {
        SCOPED_TRACE(rateFirst ? "rate first" : "rows first");
        ClearGridCells(*w->dxGrid1());
        if (rateFirst) TypeEntries({"0.0004"});
        ASSERT_NO_FATAL_FAILURE(Row(0, "-1000000", "0", "0"));
        ASSERT_NO_FATAL_FAILURE(Row(1, "1000000", "1000", "1000"));
        if (!rateFirst) TypeEntries({"0.0004"});
        EXPECT_EQ(Entry(0)->text(), "0");
        EXPECT_EQ(w->StatusText(), kOkay);
        EXPECT_EQ(Ratio(), "0.9960");
    }
}

TEST_F(RatioWindow, APartlyFilledRowAnywhereStopsTheCalculation) {
    TypeEntries({"10"});
    ASSERT_NO_FATAL_FAILURE(Investment());
    ASSERT_EQ(Ratio(), "1.1372");
    // Row 150 gets only an amount, far below the filled rows, yet it alone clears the result and
    // disables Print.
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(w->dxGrid1(), 150, 0, "25"));
    EXPECT_EQ(w->StatusText(), kPartly);
    EXPECT_EQ(Ratio(), "");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(RatioWindow, RowEditWritesWholePeriods) {
    Grid* grid = w->dxGrid1();
    ASSERT_NO_FATAL_FAILURE(Row(0, "1234.5", "5", "3"));
    // The amount is redisplayed with a thousands separator and two decimals, and an end of 3,
    // earlier than the begin of 5, is written back as 5.
    EXPECT_EQ(test::Cells(grid, 0, 0, 2), QStringList({"1,234.50", "5", "5"}));
}

TEST_F(RatioWindow, EveryPeriodPressAddsAHundredRows) {
    TypeEntries({"10"});
    ASSERT_NO_FATAL_FAILURE(Investment());
    // The rate and period counts stay per period, so switching to months changes the captions but
    // not the ratio. Each press adds another 100 rows.
    Period(1);
    EXPECT_EQ(w->dxGrid1()->RowCount(), 300);
    EXPECT_EQ(w->WhatAt(0)->text(), "&Interest Rate per Month");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(2), "End (Month)");
    EXPECT_EQ(Ratio(), "1.1372");
    Period(1);
    EXPECT_EQ(w->dxGrid1()->RowCount(), 400);
}

TEST_F(RatioWindow, CalculatesWithMoreThanAHundredAndOneRows) {
    // 150 benefit rows of 10 in period 1, with a cost of 100 written into row 150, give 1500 / 100
    // = 15 at 0 %. This shows that rows past 101 are read.
    FillRows(150, {"10.00", "1", "1"});
    w->dxGrid1()->SetRowValues(150, {"-100.00", "0", "0"});
    TypeEntries({"0"});
    EXPECT_EQ(w->StatusText(), kOkay);
    EXPECT_EQ(Ratio(), "15.0000");
}

TEST_F(RatioWindow, HostileInputNeverHangsOrShowsInfNan) {
    const QString digits400(400, '9');
    // The check refuses each text first; the calculation after it finds no rate
    // there, and waits, but a malformed number's refusal is not covered by the wait.
    const std::vector<test::HostileInput> cases = {
        {0, "abc", kWaiting},  {0, "-", "Invalid value: must be positive and numeric."},         {0, ".", "Invalid value: must be positive and numeric."},
        // Typed, 400 digits stop at the entry's 40: a rate beyond what the entry takes.
        {0, digits400, "Invalid value: too large. The largest value this entry takes is 1,000,000,000,000."},
        {-1, "99999999", kWaiting},
    };
    // Every case starts from a valid, printable state, so the refused text itself must be what
    // clears the ratio and disables Print.
    for (const test::HostileInput& c : cases) {
        SCOPED_TRACE(c.text.left(12).toStdString());
        ClearGridCells(*w->dxGrid1());
        TypeEntries({"10"});
        ASSERT_NO_FATAL_FAILURE(Investment());
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        ASSERT_NO_FATAL_FAILURE(Enter(c));
        EXPECT_EQ(w->StatusText(), c.status);
        EXPECT_EQ(Ratio(), "");
        EXPECT_FALSE(w->btnPrint()->isEnabled());
    }
}

TEST_F(RatioWindow, MenuItemAndHelpPage) {
    test::ExpectMenuItemAndHelpPage(*main, *w, "Benefit/Cost Ratio", "benifitcostratio.html", hooks, ToolGroup::Costs);
}

using RatioReport = test::WindowReportTest<RatioDriver>;

TEST_F(RatioReport, PrintsTheRateTheCashFlowAndTheRatio) {
    TypeEntries({"10"});
    ASSERT_NO_FATAL_FAILURE(Investment());
    ASSERT_EQ(w->StatusText(), kOkay);
    // Previews the report and splits it into lines. The checked block starts just after the "Data
    // Entered" heading.
    const QStringList lines = PreviewedLines("Ratio", "");
    const QString all = lines.join("\n");
    // No printed line may end with "Units".
    for (const QString& line : lines) EXPECT_FALSE(line.endsWith("Units")) << line.toStdString();
    const qsizetype at = lines.indexOf("Data Entered");
    ASSERT_GE(at, 0) << all.toStdString();
    const QStringList expected = {"Interest Rate per Year = 10 %", "Amount ($) Begin (Year) End (Year)",
                                  "-100.00 0 0", "30.00 1 5", "Results", "Benefit/Cost Ratio = 1.1372"};
    // Confirms there are enough lines after the heading before indexing into them, so a short
    // report fails here rather than reading past the end.
    ASSERT_GE(lines.size(), at + 1 + expected.size()) << all.toStdString();
    for (qsizetype i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[at + 1 + i], expected[i]);
}

}  // namespace
}  // namespace velmora
