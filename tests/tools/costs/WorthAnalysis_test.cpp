// The Worth Analysis window driven as a user drives it: the period buttons,
// the duration and rate typed, the cash flow typed into the grid, the report.
#include "CostsWindowTestSupport.h"

#include "tools/costs/CashFlowGrid.h"
#include "tools/costs/WorthAnalysis.h"

#include <gtest/gtest.h>

namespace velmora::worth_analysis_test {
namespace {

const QString kOkay = "Data entry okay";
const QString kWaiting = "Awaiting valid data entry...";

class WorthDriver : public test::CostsDriver<WorthAnalysis> {
public:
    WorthDriver() : CostsDriver("Worth Analysis") {}
    QStringList Results() { return {Field(2), Field(3), Field(4)}; }
};

using WorthWindow = test::WindowTest<WorthDriver>;

TEST_F(WorthWindow, OpensInYearsWithAHundredEmptyRows) {
    ExpectOpened("Worth Analysis", "CostsWorthAnalysis");
    ExpectStepCaptions("1. Choose Time Increment:", "4. Enter amounts and results will automatically calculate.");
    Grid* grid = w->dxGrid1();
    EXPECT_EQ(grid->RowCount(), 100);
    EXPECT_EQ(grid->ColumnCaption(0), "Amount ($)");
    EXPECT_EQ(grid->ColumnCaption(1), "Begin (Year)");
    EXPECT_EQ(grid->ColumnCaption(2), "End (Year)");
    EXPECT_EQ(w->UnitLabelAt(0)->text(), "Years");
    EXPECT_EQ(w->WhatAt(1)->text(), "&Interest Rate per Year");
    EXPECT_EQ(w->FieldAt(1)->accessibleName(), "Interest Rate per Year");
    EXPECT_EQ(w->WhatAt(3)->text(), "Annual Increment");
    EXPECT_EQ(w->btnDel()->text(), "Delete Row");
    EXPECT_EQ(w->btnDel()->objectName(), "btnDel");
    // The four steps are numbered down the window, 2 and 3 before the duration and the rate.
    const auto* step2 = w->findChild<QLabel*>("lblStep0");
    const auto* step3 = w->findChild<QLabel*>("lblStep1");
    ASSERT_TRUE(step2 && step3);
    EXPECT_EQ(step2->text(), "2.");
    EXPECT_EQ(step3->text(), "3.");
    const auto at = [&](const QWidget* c) { return c->mapTo(w.data(), QPoint(0, 0)); };
    EXPECT_LT(at(step2).x(), at(w->WhatAt(0)).x());
    EXPECT_LT(at(w->Command1(0)).y(), at(step2).y());
    EXPECT_LT(at(step2).y(), at(step3).y());
    EXPECT_EQ(at(step3).y(), at(w->WhatAt(1)).y());
    EXPECT_LT(at(step3).y(), at(w->dxGrid1()).y());
}

TEST_F(WorthWindow, RowEditFormatsTheAmountAndRaisesTheEnd) {
    Grid* grid = w->dxGrid1();
    const struct {
        QString typed, shown;
    } amounts[] = {{"234.5", "234.50"}, {".25", ".25"}, {"1234.5", "1,234.50"}, {"-20", "-20.00"}};
    for (const auto& a : amounts) {
        ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, 0, a.typed));
        EXPECT_EQ(grid->CellText(0, 0), a.shown);
    }
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, 1, "5"));
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, 2, "3"));
    EXPECT_EQ(grid->CellText(0, 2), "5");
    // "." and "-" go nowhere in the period cells; "-" goes into an amount.
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 1, 1, "-.7"));
    EXPECT_EQ(grid->CellText(1, 1), "7");
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 1, 0, "-5"));
    EXPECT_EQ(grid->CellText(1, 0), "-5.00");
}

TEST_F(WorthWindow, EnterInACellMovesOnAsTab) {
    Grid* grid = w->dxGrid1();
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 2, 0, "100", Qt::Key_Return));
    EXPECT_EQ(grid->CellText(2, 0), "100.00");
    EXPECT_EQ(grid->FocusedRow(), 2);
    EXPECT_EQ(grid->FocusedColumn(), 1);
}

TEST_F(WorthWindow, ReproducesTheWorkedExamples) {
    struct Case {
        QStringList entries;
        std::vector<QStringList> rows;
        QStringList results;
    };
    const std::vector<Case> cases = {
        {{"3", "10"}, {{"100", "0", "0"}}, {"100.00", "40.21", "133.10"}},
        {{"5", "10"}, {{"-100", "0", "0"}, {"30", "1", "5"}}, {"13.72", "3.62", "22.10"}},
        // The series counts in full beyond the duration.
        {{"3", "10"}, {{"-100", "0", "0"}, {"30", "1", "5"}}, {"13.72", "5.52", "18.27"}},
        {{"3", "10"}, {}, {"0.00", "0.00", "0.00"}},
        // A zero rate is a rate: PW, PW / n and PW.
        {{"4", "0"}, {{"-1000", "0", "0"}, {"300", "1", "4"}}, {"200.00", "50.00", "200.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries.join(" ").toStdString());
        ClearGridCells(*w->dxGrid1());
        for (size_t r = 0; r < c.rows.size(); ++r)
            ASSERT_NO_FATAL_FAILURE(Row(static_cast<int>(r), c.rows[r][0], c.rows[r][1], c.rows[r][2]));
        TypeEntries(c.entries);
        EXPECT_EQ(w->StatusText(), kOkay);
        EXPECT_EQ(Results(), c.results);
        EXPECT_TRUE(w->btnPrint()->isEnabled());
    }
}

// The rate's check rounds it to three decimals for showing; the calculation
// uses it as typed, whether it was typed before the rows or after them.
TEST_F(WorthWindow, TheRateCountsAsTypedWhateverItShowsAndWhateverCameFirst) {
    struct Case {
        QStringList entries;
        std::vector<QStringList> rows;
        QString shownRate;
        QStringList results;
    };
    const std::vector<Case> cases = {
        // (1+i)^n - 1 no longer cancels: a rate of 1E-12 per period is almost no rate.
        {{"5", "0.0000000001"}, {{"-100", "0", "0"}, {"100", "1", "5"}}, "0", {"400.00", "80.00", "400.00"}},
        {{"5", "0.00000000000001"}, {{"-100", "0", "0"}, {"100", "1", "5"}}, "0", {"400.00", "80.00", "400.00"}},
        // 0.0004 % over 1000 periods is no zero rate, though it shows as 0.
        {{"10", "0.0004"}, {{"1000000", "1000", "1000"}}, "0", {"996,008.00", "99,602.99", "996,047.84"}},
        {{"3", "10.0004"}, {{"1000000", "0", "0"}}, "10", {"1,000,000.00", "402,117.64", "1,331,014.52"}},
    };
    for (const Case& c : cases) {
        for (const bool rateFirst : {true, false}) {
            SCOPED_TRACE((c.entries.join(" ") + (rateFirst ? ", rate first" : ", rows first")).toStdString());
            ClearGridCells(*w->dxGrid1());
            if (rateFirst) TypeEntries(c.entries);
            for (size_t r = 0; r < c.rows.size(); ++r)
                ASSERT_NO_FATAL_FAILURE(Row(static_cast<int>(r), c.rows[r][0], c.rows[r][1], c.rows[r][2]));
            if (!rateFirst) TypeEntries(c.entries);
            EXPECT_EQ(Entry(1)->text(), c.shownRate);
            EXPECT_EQ(w->StatusText(), kOkay);
            EXPECT_EQ(Results(), c.results);
        }
        // Passing through the entry without typing keeps the rate as typed.
        ASSERT_NO_FATAL_FAILURE(test::TypeInto(Entry(1), "", Qt::Key_Tab));
        ASSERT_NO_FATAL_FAILURE(test::TypeInto(Entry(0), c.entries[0], Qt::Key_Tab, test::OldText::Selected));
        EXPECT_EQ(Results(), c.results);
    }
    // A rate typed over the shown one is the rate typed.
    ASSERT_NO_FATAL_FAILURE(test::TypeInto(Entry(1), "0", Qt::Key_Tab, test::OldText::Selected));
    ASSERT_NO_FATAL_FAILURE(test::TypeInto(Entry(0), "3", Qt::Key_Tab, test::OldText::Selected));
    EXPECT_EQ(Results(), QStringList({"1,000,000.00", "333,333.33", "1,000,000.00"}));
}

TEST_F(WorthWindow, AnAmountCountsAsTypedWhateverItsMoneyFormShows) {
    TypeEntries({"1", "0"});
    Grid* grid = w->dxGrid1();
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, r, c, c == 0 ? "0.125" : "0"));
    EXPECT_EQ(grid->CellText(0, 0), ".13");
    EXPECT_EQ(Field(2), "0.25");  // not 0.26, the sum of the shown amounts
    // Edited again, the cell opens on the amount as typed.
    grid->setFocus(Qt::OtherFocusReason);
    grid->SetFocusedRow(0);
    grid->SetFocusedColumn(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }));
    QTest::keyClick(grid, Qt::Key_F2);
    const auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), "0.125");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

TEST_F(WorthWindow, ACompletedRowRecalculatesAndAHalfRowDoesNot) {
    TypeEntries({"3", "10"});
    ASSERT_EQ(Results(), QStringList({"0.00", "0.00", "0.00"}));
    Grid* grid = w->dxGrid1();
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, 0, "100"));
    EXPECT_EQ(Field(2), "0.00");
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, 1, "0"));
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 0, 2, "0"));
    EXPECT_EQ(Field(2), "100.00");
}

TEST_F(WorthWindow, PeriodButtonsRelabelOnly) {
    TypeEntries({"3", "10"});
    ASSERT_NO_FATAL_FAILURE(Row(0, "100", "0", "0"));
    ASSERT_EQ(Field(3), "40.21");
    Period(1);
    EXPECT_EQ(w->WhatAt(3)->text(), "Montly Increment");
    EXPECT_EQ(w->UnitLabelAt(0)->text(), "Months");
    EXPECT_EQ(w->WhatAt(1)->text(), "&Interest Rate per Month");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(1), "Begin (Month)");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(2), "End (Month)");
    EXPECT_EQ(Results(), QStringList({"100.00", "40.21", "133.10"}));
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    Period(0);
    EXPECT_EQ(w->WhatAt(3)->text(), "Daily Increment");
    EXPECT_EQ(w->UnitLabelAt(0)->text(), "Days");
}

TEST_F(WorthWindow, FailuresEmptyTheResultsAndDisablePrint) {
    TypeEntries({"3", "10"});
    ASSERT_NO_FATAL_FAILURE(Row(0, "100", "0", "0"));
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    TypeEntries({"0", "10"});  // no duration, no increment
    EXPECT_EQ(w->StatusText(), kWaiting);
    EXPECT_EQ(Results(), QStringList({"", "", ""}));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    TypeEntries({"3"});
    EXPECT_EQ(w->StatusText(), kWaiting);
}

TEST_F(WorthWindow, ARefusedDurationLeavesNoResultsOfItsTypedValue) {
    ASSERT_NO_FATAL_FAILURE(Row(0, "100", "0", "0"));
    TypeEntries({"3", "10"});
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    // Calculated as typed, then refused as no whole number: what it gave goes with the refusal.
    test::TypeInto(Entry(0), "1.5", Qt::Key_Tab, test::OldText::Selected);
    EXPECT_EQ(w->StatusText(), "Invalid value: must be positive and integer.");
    EXPECT_EQ(Results(), QStringList({"", "", ""}));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

// The entries' runs wait while a refused key's cut value ("9q1" leaves 91)
// stands in a row not yet complete; its fix, which completes no row, gives
// what those runs would have shown.
TEST_F(WorthWindow, AFixGivesWhatTheRunsHeldBackWouldHaveShown) {
    Grid* grid = w->dxGrid1();
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 3, 0, "9q1"));
    TypeEntries({"10", "10"});
    EXPECT_EQ(Results(), QStringList({"", "", ""}));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, 3, 0, "0.5"));
    EXPECT_EQ(Results(), QStringList({"0.00", "0.00", "0.00"}));
    EXPECT_EQ(w->StatusText(), kOkay);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(WorthWindow, CalculatesWithMoreThanAHundredAndOneRows) {
    FillRows(150, {"10.00", "1", "1"});
    TypeEntries({"1", "10"});
    EXPECT_EQ(w->StatusText(), kOkay);
    EXPECT_EQ(Results(), QStringList({"1,363.64", "1,500.00", "1,500.00"}));
}

TEST_F(WorthWindow, DeleteRowRecalculatesAndGrowsTheGridByOne) {
    TypeEntries({"3", "10"});
    ASSERT_NO_FATAL_FAILURE(Row(0, "100", "0", "0"));
    ASSERT_NO_FATAL_FAILURE(Row(1, "50", "1", "1"));
    ASSERT_EQ(Field(2), "145.45");
    Grid* grid = w->dxGrid1();
    grid->SetFocusedRow(1);
    QTest::mouseClick(w->btnDel(), Qt::LeftButton);
    test::Settle();
    EXPECT_EQ(Field(2), "100.00");
    EXPECT_EQ(grid->RowCount(), 101);
    EXPECT_EQ(grid->CellText(0, 0), "100.00");
}

TEST_F(WorthWindow, HostileInputNeverHangsOrShowsInfNan) {
    const QString digits400(400, '9');
    const QString notInteger = "Invalid value: must be positive and integer.";
    const QString notNumber = "Invalid value: must be positive and numeric.";
    // Typed, 400 digits stop at the entry's 40: a number beyond the largest it takes.
    const QString tooLarge = "Invalid value: too large. The largest value this entry takes is 1,000,000,000,000.";
    // The calculation runs on the typed text before its check, and the check's message stands.
    const std::vector<test::HostileInput> cases = {
        {0, "abc", notInteger},    {0, "-", notInteger},      {1, ".", notNumber},  {0, digits400, tooLarge},
        {1, digits400, tooLarge}, {-1, "99999999", kWaiting},  // (1.1)^99999999 overflows
    };
    for (const test::HostileInput& c : cases) {
        SCOPED_TRACE(QString("entry %1: %2").arg(c.entry).arg(c.text.left(12)).toStdString());
        ClearGridCells(*w->dxGrid1());
        TypeEntries({"5", "10"});
        ASSERT_NO_FATAL_FAILURE(Investment());
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        ASSERT_NO_FATAL_FAILURE(Enter(c));
        EXPECT_EQ(w->StatusText(), c.status);
        EXPECT_FALSE(w->btnPrint()->isEnabled());
        EXPECT_EQ(Results(), QStringList({"", "", ""}));
    }
    // A 400-digit amount stops at a cell's 40 digits, beyond the largest it takes: refused, the cell kept.
    ClearGridCells(*w->dxGrid1());
    TypeEntries({"5", "10"});
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(w->dxGrid1(), 0, 0, digits400, Qt::Key_Tab));
    EXPECT_EQ(w->StatusText(),
              "Invalid value: too large. Values this cell takes lie between -1,000,000,000,000.00 and 1,000,000,000,000.00.");
    EXPECT_EQ(w->dxGrid1()->CellValue(0, 0), "");
    // The next edit ends the word: no stale refusal stands beside the row.
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(w->dxGrid1(), 0, 1, "0", Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(w->dxGrid1(), 0, 2, "0", Qt::Key_Tab));
    EXPECT_NE(w->StatusText(),
              "Invalid value: too large. Values this cell takes lie between -1,000,000,000,000.00 and 1,000,000,000,000.00.");
    test::ExpectSoundResults(w.data(), {2, 3, 4});
}

TEST_F(WorthWindow, MenuItemAndHelpPage) {
    test::ExpectMenuItemAndHelpPage(*main, *w, "Worth Analysis", "worthanalysis.html", hooks, ToolGroup::Costs);
}

using WorthReport = test::WindowReportTest<WorthDriver>;

TEST_F(WorthReport, PrintsDollarValuesAndTheGridUnderItsHeader) {
    TypeEntries({"3", "10"});
    ASSERT_NO_FATAL_FAILURE(Row(0, ".5", "0", "0"));
    ASSERT_EQ(w->StatusText(), kOkay);
    const QStringList lines = PreviewedLines("Worth", "");
    const QString all = lines.join("\n");
    for (const QString& line : lines) EXPECT_FALSE(line.endsWith("Units")) << line.toStdString();
    const qsizetype at = lines.indexOf("Data Entered");
    ASSERT_GE(at, 0) << all.toStdString();
    const QStringList expected = {"Analysis Duration = 3 Years",
                                  "Interest Rate per Year = 10 %",
                                  "Amount ($) Begin (Year) End (Year)",
                                  ".50 0 0",
                                  "Results",
                                  "Present Value = $.50",
                                  "Annual Increment = $.20",
                                  "Future Worth = $.67"};
    ASSERT_GE(lines.size(), at + 1 + expected.size()) << all.toStdString();
    for (qsizetype i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[at + 1 + i], expected[i]);
}

TEST_F(WorthReport, AFirstRowWithoutAnAmountPrintsTheRowsWithoutAHeader) {
    TypeEntries({"3", "10"});
    ASSERT_NO_FATAL_FAILURE(Row(1, "1000", "2", "2"));
    ASSERT_EQ(w->StatusText(), kOkay);
    const QStringList lines = PreviewedLines("Worth", "");
    const QString all = lines.join("\n");
    EXPECT_FALSE(all.contains("Amount ($)")) << all.toStdString();
    EXPECT_TRUE(lines.contains("1,000.00 2 2")) << all.toStdString();
    EXPECT_TRUE(lines.contains("Present Value = $826.45")) << all.toStdString();
}

}  // namespace
}  // namespace velmora::worth_analysis_test
