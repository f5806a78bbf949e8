// The Payments Analysis window driven as a user drives it: the period buttons,
// the four entries typed and left with Enter, the results, the report.
#include "CostsWindowTestSupport.h"

#include "tools/costs/PaymentsAnalysis.h"

#include <gtest/gtest.h>

namespace velmora::payments_analysis_test {
namespace {

const QString kOkay = "Data entry okay";
const QString kWaiting = "Awaiting valid data entry...";
const QString kNotFinanced = "Payments can't be determined; total cost doesn't exceed down payment";

class PaymentsDriver : public test::CostsDriver<PaymentsAnalysis> {
public:
    PaymentsDriver() : CostsDriver("Payments Analysis") {}
    QStringList Results() { return {Field(4), Field(5), Field(6)}; }
};

using PaymentsWindow = test::WindowTest<PaymentsDriver>;

TEST_F(PaymentsWindow, OpensInYearsWithoutUnitsToolbar) {
    ExpectOpened("Payments Analysis", "CostsPaymentsAnalysis");
    ExpectStepCaptions("Choose Time Increment:", "(none)");
    EXPECT_EQ(w->WhatAt(0)->text(), "Duration of Payment in years");
    EXPECT_EQ(w->UnitLabelAt(0)->text(), "years");
    EXPECT_EQ(w->WhatAt(1)->text(), "Interest Rate per year");
    EXPECT_EQ(w->WhatAt(5)->text(), "Annual Payment");
    EXPECT_EQ(w->FieldAt(5)->accessibleName(), "Annual Payment");
    EXPECT_EQ(w->Command1(1)->objectName(), "Command1(1)");
    for (int j = 2; j <= 6; ++j) EXPECT_EQ(w->UnitLabelAt(j)->text(), "$") << j;
}

TEST_F(PaymentsWindow, ReproducesTheWorkedLoans) {
    struct Case {
        int period;
        QStringList entries;
        QStringList results;
        QString payment;
    };
    const Case cases[] = {
        {2, {"5", "6", "250", "50"}, {"200.00", "47.48", "37.40"}, "Annual Payment"},
        {1, {"60", ".5", "250", "50"}, {"200.00", "3.87", "32.20"}, "Monthly Payment"},
        {2, {"1", "10", "100", "0"}, {"100.00", "110.00", "10.00"}, "Annual Payment"},
        // 0 % financing is an everyday loan: the cost shared out evenly.
        {1, {"12", "0", "1200", "0"}, {"1,200.00", "100.00", "0.00"}, "Monthly Payment"},
        {0, {"30", "0.1", "15000", "2500"}, {"12,500.00", "423.16", "194.80"}, "Daily Payment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries.join(" ").toStdString());
        Period(c.period);
        TypeEntries(c.entries);
        EXPECT_EQ(w->StatusText(), kOkay);
        EXPECT_EQ(Results(), c.results);
        EXPECT_EQ(w->WhatAt(5)->text(), c.payment);
        EXPECT_TRUE(w->btnPrint()->isEnabled());
    }
}

// The checks round the entries to three decimals for showing; the loan is
// worked out on the values as typed.
TEST_F(PaymentsWindow, EntriesCountAsTypedNotAsShown) {
    Period(1);
    TypeEntries({"360", "0.4167", "200000", "0"});  // 5 % a year, monthly
    EXPECT_EQ(Entry(1)->text(), "0.417");
    EXPECT_EQ(w->StatusText(), kOkay);
    EXPECT_EQ(Results(), QStringList({"200,000.00", "1,073.69", "186,528.40"}));
    // A tiny rate is the interest-free loan.
    TypeEntries({"12", "0.00000000000001", "1200", "0"});
    EXPECT_EQ(Entry(1)->text(), "0");
    EXPECT_EQ(Results(), QStringList({"1,200.00", "100.00", "0.00"}));
}

// Cost less down payment, and the interest, are taken on the decimals typed:
// 133182.30 less 130682.30 is the 2500 of the same loan typed whole, and a
// true half cent goes up in both.
TEST_F(PaymentsWindow, AHalfCentIsTheSameHoweverTheLoanIsTyped) {
    for (const QStringList& entries : {QStringList{"1", "8.233", "133182.30", "130682.30"},
                                       QStringList{"1", "8.233", "2500", "0"}}) {
        TypeEntries(entries);
        EXPECT_EQ(w->StatusText(), kOkay);
        EXPECT_EQ(Results(), QStringList({"2,500.00", "2,705.83", "205.83"})) << entries.join(" ").toStdString();
    }
    TypeEntries({"5.75", "0.179", "179531.39", "0"});  // 5.75 x 31,411.74 - 179,531.39 = 1,086.115
    EXPECT_EQ(Results(), QStringList({"179,531.39", "31,411.74", "1,086.12"}));
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(PaymentsWindow, PeriodButtonsRelabelAndKeepEveryNumber) {
    TypeEntries({"5", "6", "250", "50"});
    ASSERT_EQ(w->StatusText(), kOkay);
    Period(1);
    EXPECT_EQ(w->WhatAt(0)->text(), "Duration of Payment in months");
    EXPECT_EQ(w->UnitLabelAt(0)->text(), "months");
    EXPECT_EQ(w->WhatAt(1)->text(), "Interest Rate per month");
    EXPECT_EQ(w->WhatAt(5)->text(), "Monthly Payment");
    EXPECT_EQ(Results(), QStringList({"200.00", "47.48", "37.40"}));
    EXPECT_EQ(Entry(0)->text(), "5");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    Period(0);
    EXPECT_EQ(w->WhatAt(0)->text(), "Duration of Payment in days");
    EXPECT_EQ(w->WhatAt(5)->text(), "Daily Payment");
}

TEST_F(PaymentsWindow, FailuresEmptyTheResultsAndDisablePrint) {
    struct Case {
        QStringList entries;
        QString status;
    };
    const Case cases[] = {
        {{"5", "6", "250", "250"}, kNotFinanced},
        {{"5", "6", "250", "300"}, kNotFinanced},
        {{"0", "6", "250", "50"}, kWaiting},  // a duration of 0 has no payment
        {{"5", "6", "250"}, kWaiting},        // the down payment still empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries.join(" ").toStdString());
        TypeEntries({"5", "6", "250", "50"});
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        TypeEntries(c.entries);
        EXPECT_EQ(w->StatusText(), c.status);
        EXPECT_EQ(Results(), QStringList({"", "", ""}));
        EXPECT_FALSE(w->btnPrint()->isEnabled());
    }
}

TEST_F(PaymentsWindow, HostileEntriesNeverHangOrShowInfNanAndDisablePrint) {
    const QString digits400(400, '9');
    // The check refuses each text first; the calculation after it finds no number
    // there, and waits, but a malformed number's refusal is not covered by the wait.
    const test::HostileInput cases[] = {
        {0, "abc", kWaiting},      {1, "-", "Invalid value: must be positive and numeric."},           {2, ".", "Invalid value: must be positive and numeric."},
        // Cut to 40 digits: beyond the largest any field shows.
        {2, digits400, test::kTooLargeRefusal},  {3, digits400, test::kTooLargeRefusal},
        {0, "99999999", kWaiting},  // (1.1)^99999999 overflows
        {2, "10000000000000", test::kTooLargeRefusal},  // beyond the digits a double carries
        {3, "250", kNotFinanced},
    };
    for (const test::HostileInput& c : cases) {
        SCOPED_TRACE(QString("entry %1: %2").arg(c.entry).arg(c.text.left(12)).toStdString());
        Period(2);
        TypeEntries({"5", "10", "250", "50"});
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        ASSERT_NO_FATAL_FAILURE(Enter(c));
        test::ExpectStatus(w->StatusText(), c.status);
        EXPECT_FALSE(w->btnPrint()->isEnabled());
        EXPECT_EQ(Results(), QStringList({"", "", ""}));
        test::ExpectSoundResults(w.data(), {4, 5, 6});
    }
}

// "1e13" typed into Duration keeps 113 with a word on the refused "e": the
// word stands after Enter, and no loan worked from 113 years shows beside it.
TEST_F(PaymentsWindow, ARefusedKeysWordStandsOverTheRecalculation) {
    Period(2);
    TypeEntries({"5", "6", "250", "50"});
    ASSERT_EQ(w->StatusText(), kOkay);
    for (const Qt::Key leave : {Qt::Key_Return, Qt::Key_Tab}) {
        ASSERT_NO_FATAL_FAILURE(test::TypeInto(Entry(0), "1e13", leave, test::OldText::Selected));
        Settle();
        EXPECT_EQ(Entry(0)->EditValue(), "113");
        EXPECT_TRUE(w->StatusText().contains("takes only")) << w->StatusText().toStdString();
        EXPECT_EQ(Results(), QStringList({"", "", ""}));
        EXPECT_FALSE(w->btnPrint()->isEnabled());
    }
    // Clicking back into Duration is no edit: the word stands, and nothing
    // worked from 113 years shows as the field the Tab went to is left.
    QTest::mouseClick(Entry(0), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(w->StatusText().contains("takes only")) << w->StatusText().toStdString();
    EXPECT_EQ(Results(), QStringList({"", "", ""}));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // Another field typed over with the value it holds changes nothing; one
    // changed ends the word, and still nothing is worked from 113 years.
    ASSERT_NO_FATAL_FAILURE(test::TypeInto(Entry(1), "6", Qt::Key_Tab, test::OldText::Selected));
    EXPECT_TRUE(w->StatusText().contains("takes only")) << w->StatusText().toStdString();
    EXPECT_EQ(Results(), QStringList({"", "", ""}));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    ASSERT_NO_FATAL_FAILURE(test::TypeInto(Entry(1), "7", Qt::Key_Tab, test::OldText::Selected));
    EXPECT_FALSE(w->StatusText().contains("takes only")) << w->StatusText().toStdString();
    EXPECT_EQ(Results(), QStringList({"", "", ""}));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // Duration's own edit is what the user typed: its leave calculates.
    ASSERT_NO_FATAL_FAILURE(test::TypeInto(Entry(0), "113", Qt::Key_Tab, test::OldText::Selected));
    EXPECT_EQ(w->StatusText(), kOkay);
    EXPECT_NE(Results(), QStringList({"", "", ""}));
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(PaymentsWindow, MenuItemAndHelpPage) {
    test::ExpectMenuItemAndHelpPage(*main, *w, "Payments Analysis", "paymentsanalysis.html", hooks, ToolGroup::Costs);
}

using PaymentsReport = test::WindowReportTest<PaymentsDriver>;

TEST_F(PaymentsReport, PrintsDollarAmountsAndNoUnitSystem) {
    TypeEntries({"12", "0", "1200", "0"});
    ASSERT_EQ(w->StatusText(), kOkay);
    const QStringList lines = PreviewedLines("Loan", "");
    const QString all = lines.join("\n");
    for (const QString& line : lines) EXPECT_FALSE(line.endsWith("Units")) << line.toStdString();
    const qsizetype at = lines.indexOf("Data Entered");
    ASSERT_GE(at, 0) << all.toStdString();
    const QStringList expected = {"Duration of Payment in years = 12 years",
                                  "Interest Rate per year = 0%",
                                  "Total Cost = $1,200.00",
                                  "Down Payment = $.00",
                                  "Results",
                                  "Total Financed = $1,200.00",
                                  "Annual Payment = $100.00",
                                  "Total Interest = $.00"};
    ASSERT_GE(lines.size(), at + 1 + expected.size()) << all.toStdString();
    for (qsizetype i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[at + 1 + i], expected[i]);
}

TEST_F(PaymentsReport, PrintsTheHalfCentAsShown) {
    TypeEntries({"1", "8.233", "133182.30", "130682.30"});
    ASSERT_EQ(w->StatusText(), kOkay);
    const QStringList lines = PreviewedLines("Loan", "");
    EXPECT_TRUE(lines.contains("Total Financed = $2,500.00")) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines.contains("Annual Payment = $2,705.83")) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines.contains("Total Interest = $205.83")) << lines.join("\n").toStdString();
}

}  // namespace
}  // namespace velmora::payments_analysis_test
