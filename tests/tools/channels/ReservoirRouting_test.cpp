// The Reservoir Routing window driven as a user drives it: typing the two
// tables, the interval and the number of intervals, Delete Row, the units
// toolbar, Print.
#include "ChannelWindowTestSupport.h"

#include "tools/channels/ReservoirRouting.h"
#include "tools/channels/ReservoirRoutingCalc.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::reservoir_routing_test {
namespace {

using Rows = std::vector<QStringList>;

// The worked pond of the routing calculation tests, as grid rows.
const Rows kInflow = {{"0", "0"}, {"30", "100"}, {"60", "0"}};
const Rows kStorage = {{"0", "0", "0"}, {"1", "50000", "20"}, {"2", "120000", "60"}, {"3", "200000", "120"}};
const QString kWaiting = "Waiting for valid data ...";

// Drives the Reservoir Routing window opened from the Hydraulics group. It names the window's
// three grids, its two entries and its four peak boxes.
class RoutingDriver : public test::MenuWindowDriver<ReservoirRouting> {
public:
    RoutingDriver() : MenuWindowDriver(ToolGroup::Hydraulics, "Reservoir Routing") {}

    // Grid 0 holds the inflow hydrograph, grid 1 the storage table and grid 2 the routed rows,
    // which the window fills itself.
    Grid* Inflow() { return w->RoutingGrid(0); }
    Grid* Storage() { return w->RoutingGrid(1); }
    Grid* Routed() { return w->RoutingGrid(2); }
    // The interval in minutes, then the number of intervals.
    ValueEditor* Interval() { return w->dxSpinEdit1(0); }
    ValueEditor* Intervals() { return w->edtNumIntervals(); }
    // Peak time, stage, volume and outflow, in that order.
    QStringList Peaks() {
        QStringList out;
        for (int k = 0; k < 4; ++k) out << w->dxTextEdit1(k)->Text();
        return out;
    }
    // Types every cell of every given row. An empty row types nothing, so later rows can be
    // reached without touching earlier ones. ASSERT_NO_FATAL_FAILURE carries a failed assertion
    // inside TypeCell out to this helper's caller.
    void TypeRows(Grid* grid, const Rows& rows) {
        for (size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                ASSERT_NO_FATAL_FAILURE(test::TypeCell(grid, static_cast<int>(r), c, rows[r][c]));
    }
    // The old text is erased first, so the count replaces the default 50 instead of being appended
    // to it.
    void TypeIntervals(const QString& n) {
        ASSERT_NO_FATAL_FAILURE(test::TypeInto(Intervals(), n, Qt::Key_Tab, test::OldText::Erased));
    }
    // The worked pond typed in: both tables, interval 10 and the number of intervals.
    void TypeExample(const QString& n = "12", const Rows& inflow = kInflow) {
        ASSERT_NO_FATAL_FAILURE(TypeRows(Inflow(), inflow));
        ASSERT_NO_FATAL_FAILURE(TypeRows(Storage(), kStorage));
        ASSERT_NO_FATAL_FAILURE(test::TypeInto(Interval(), "10", Qt::Key_Tab, test::OldText::Erased));
        ASSERT_NO_FATAL_FAILURE(TypeIntervals(n));
    }
};

using ReservoirRoutingWindow = test::WindowTest<RoutingDriver>;

// A new window has two input grids of 100 empty rows, no routed rows, an empty interval, 50
// intervals and no status.
TEST_F(ReservoirRoutingWindow, OpensWithTwoEmptyTablesFiftyIntervalsAndItsMenuItemAndHelpPage) {
    EXPECT_EQ(w->windowTitle(), "Reservoir Routing");
    EXPECT_EQ(w->Tag(), "HydraulicsReservoirRouting");
    EXPECT_EQ(Inflow()->objectName(), "dxGrid1(0)");
    EXPECT_EQ(Storage()->objectName(), "dxGrid1(1)");
    EXPECT_EQ(Routed()->objectName(), "dxGrid1(2)");
    EXPECT_EQ(Interval()->objectName(), "dxSpinEdit1(4)");
    EXPECT_EQ(w->DeleteRowButton(0)->objectName(), "btnDel(0)");
    EXPECT_EQ(w->DeleteRowButton(1)->objectName(), "btnDel(1)");
    EXPECT_EQ(Inflow()->RowCount(), 100);
    EXPECT_EQ(Storage()->RowCount(), 100);
    EXPECT_EQ(Routed()->RowCount(), 0);
    EXPECT_EQ(Intervals()->Text(), "50");
    EXPECT_EQ(Interval()->Text(), "");
    EXPECT_EQ(w->UnitLabelAt(2)->text(), "cu ft");
    EXPECT_EQ(w->UnitLabelAt(4)->text(), "min");
    QStringList captions;
    for (Grid* g : {Inflow(), Storage(), Routed()})
        for (int c = 0; c < g->ColumnCount(); ++c) captions << g->ColumnCaption(c);
    EXPECT_EQ(captions, (QStringList{"Time (min)", "Flow (cfs)", "Stage (ft)", "Volume (cu ft)", "Outflow (cfs)",
                                     "Time (min)", "Inflow (cfs)", "Stage (ft)", "Volume (cu ft)", "Outflow (cfs)"}));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(w->StatusText(), "");
    test::ExpectMenuItemAndHelpPage(*main, *w, "Reservoir Routing", "reservoirrouting.html", hooks);
}

// There is no Solve button: typing the last entry routes at once. Typing 13 intervals routes
// again, with one more row and the same peaks.
TEST_F(ReservoirRoutingWindow, TheWorkedPondTypedInRoutesTwelveIntervals) {
    ASSERT_NO_FATAL_FAILURE(TypeExample());
    EXPECT_EQ(w->StatusText(), "Data Entry Ok");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    ASSERT_EQ(Routed()->RowCount(), 12);
    EXPECT_EQ(Routed()->CellText(0, 0), "0.0");
    EXPECT_EQ(Routed()->CellText(11, 0), "110.0");
    EXPECT_EQ(test::Cells(Routed(), 1, 0, 4), (QStringList{"10.0", "33.33", "0.18", "8928.57", "3.57"}));
    EXPECT_EQ(test::Cells(Routed(), 3, 0, 4), (QStringList{"30.0", "100.00", "1.29", "70270.03", "31.58"}));
    EXPECT_EQ(Peaks(), (QStringList{"50.0", "1.69", "98451.58", "47.69"}));

    ASSERT_NO_FATAL_FAILURE(TypeIntervals("13"));
    ASSERT_EQ(Routed()->RowCount(), 13);
    EXPECT_EQ(test::Cells(Routed(), 12, 0, 4), (QStringList{"120.0", "0.00", "0.37", "18578.22", "7.43"}));
    EXPECT_EQ(Peaks(), (QStringList{"50.0", "1.69", "98451.58", "47.69"}));
}

// A flow typed at time 0 is listed at time 0 and raises every peak.
TEST_F(ReservoirRoutingWindow, AFlowEnteredAtTimeZeroIsTheFirstIntervalsInflow) {
    ASSERT_NO_FATAL_FAILURE(TypeExample("12", {{"0", "50"}, {"30", "100"}, {"60", "0"}}));
    ASSERT_EQ(Routed()->RowCount(), 12);
    EXPECT_EQ(test::Cells(Routed(), 0, 0, 1), (QStringList{"0.0", "50.00"}));
    EXPECT_EQ(Peaks(), (QStringList{"40.0", "1.93", "115449.61", "57.40"}));
}

// Inflow that needs more storage than the table holds is not routed as if
// the table stopped filling: the run fails with no rows and Print disabled.
TEST_F(ReservoirRoutingWindow, InflowBeyondTheStorageTableFails) {
    ASSERT_NO_FATAL_FAILURE(TypeExample("12", {{"0", "0"}, {"30", "500"}, {"60", "0"}}));
    EXPECT_EQ(w->StatusText(), "Inflow exceeds the storage table.");
    EXPECT_EQ(Routed()->RowCount(), 0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // A table that goes high enough routes the same hydrograph.
    ASSERT_NO_FATAL_FAILURE(TypeRows(Storage(), {{}, {}, {}, {}, {"6", "2000000", "1000"}}));
    EXPECT_EQ(w->StatusText(), "Data Entry Ok");
    EXPECT_EQ(Routed()->RowCount(), 12);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

// The time typed into row 2 shows in row 0 and row 2 is left empty. One inflow row is refused even
// once its flow is typed, and the peaks stay empty.
TEST_F(ReservoirRoutingWindow, ATimeTypedIntoTheThirdRowMovesToTheTopAndOneRowIsTooFew) {
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(Inflow(), 2, 0, "30"));
    EXPECT_EQ(Inflow()->CellValue(0, 0), "30");
    EXPECT_EQ(Inflow()->CellValue(2, 0), "");
    EXPECT_EQ(w->StatusText(), "Enter at least 2 inflow hydrograph entries.");
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(Inflow(), 0, 1, "100"));
    EXPECT_EQ(w->StatusText(), "Enter at least 2 inflow hydrograph entries.");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(Peaks(), QStringList(4, ""));
}

// With the interval left empty the window routes with one minute and shows 1 in the entry, listing
// 50 rows up to 49.0. A grid cell ignores the minus key, so -4 arrives as 4.
TEST_F(ReservoirRoutingWindow, AnEmptyIntervalBecomesOneAndTypingMinusDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(TypeRows(Inflow(), kInflow));
    ASSERT_NO_FATAL_FAILURE(TypeRows(Storage(), kStorage));
    EXPECT_EQ(Interval()->Text(), "1");
    EXPECT_EQ(w->StatusText(), "Data Entry Ok");
    EXPECT_EQ(Routed()->CellText(49, 0), "49.0");
    ASSERT_NO_FATAL_FAILURE(test::TypeCell(Storage(), 4, 0, "-4"));
    EXPECT_EQ(Storage()->CellValue(4, 0), "4");
}

// Deleting focused row 1, (30, 100), leaves (0, 0) and (60, 0). Nothing flows in, so every peak is
// zero.
TEST_F(ReservoirRoutingWindow, DeleteRowRemovesTheFocusedOrLastRowAndRecalculates) {
    ASSERT_NO_FATAL_FAILURE(TypeExample());
    Inflow()->SetFocusedRow(1);
    QTest::mouseClick(w->DeleteRowButton(0), Qt::LeftButton);
    test::Settle();
    // The rows below close up: (60, 0) moves to row 1 and the grid has 99 rows.
    EXPECT_EQ(Inflow()->RowCount(), 99);
    EXPECT_EQ(Inflow()->CellValue(1, 0), "60");
    EXPECT_EQ(w->StatusText(), "Data Entry Ok");
    // (0, 0) and (60, 0) left: nothing flows in.
    EXPECT_EQ(Peaks(), (QStringList{"0.0", "0.00", "0.00", "0.00"}));
    // A second click removes one more inflow row; the single row left is too few.
    QTest::mouseClick(w->DeleteRowButton(0), Qt::LeftButton);
    EXPECT_EQ(Inflow()->RowCount(), 98);
    EXPECT_EQ(w->StatusText(), "Enter at least 2 inflow hydrograph entries.");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // With no focused row the last row goes; the storage grid keeps its rows.
    Storage()->SetFocusedRow(-1);
    QTest::mouseClick(w->DeleteRowButton(1), Qt::LeftButton);
    EXPECT_EQ(Storage()->RowCount(), 99);
    EXPECT_EQ(Storage()->CellValue(3, 0), "3");
}

// Metric converts every stage, volume and flow: 2 ft becomes 0.610 m, 120000 cu ft 3398.022 cu m
// and 100 cfs 2.832 cms. Times are not converted, only shown with three decimals. The window
// routes again: the peak time stays 50 and the peak outflow of 47.69 cfs reads 1.350 cms.
TEST_F(ReservoirRoutingWindow, MetricConvertsBothTablesWithTheVolumeFactorAndBack) {
    ASSERT_NO_FATAL_FAILURE(TypeExample());
    w->UnitsAction("miMetric")->trigger();
    test::Settle();
    EXPECT_EQ(test::Cells(Storage(), 2, 0, 2), (QStringList{"0.610", "3398.022", "1.699"}));
    EXPECT_EQ(test::Cells(Storage(), 1, 0, 2)[2], "0.566");
    EXPECT_EQ(Inflow()->CellText(1, 1), "2.832");
    EXPECT_EQ(Inflow()->CellText(1, 0), "30.000");
    QStringList captions;
    for (Grid* g : {Inflow(), Storage(), Routed()})
        for (int c = 0; c < g->ColumnCount(); ++c) captions << g->ColumnCaption(c);
    EXPECT_EQ(captions, (QStringList{"Time (min)", "Flow (cms)", "Stage (m)", "Volume (cu m)", "Outflow (cms)",
                                     "Time (min)", "Inflow (cms)", "Stage (m)", "Volume (cu m)", "Outflow (cms)"}));
    EXPECT_EQ(w->UnitLabelAt(2)->text(), "cu m");
    EXPECT_EQ(w->UnitLabelAt(1)->text(), "m");
    EXPECT_EQ(w->UnitLabelAt(3)->text(), "cms");
    EXPECT_EQ(w->StatusText(), "Data Entry Ok");
    // The same pond in metric units: the peak comes at the same time.
    EXPECT_EQ(Peaks()[0], "50.0");
    EXPECT_EQ(Peaks()[3], "1.350");

    // The system in force converts nothing.
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(Inflow()->CellText(1, 1), "2.832");

    // English gives back the typed values with two decimals, and the same peaks as before the
    // switch.
    w->UnitsAction("miEnglish")->trigger();
    test::Settle();
    EXPECT_EQ(test::Cells(Storage(), 2, 0, 2), (QStringList{"2.00", "120000.00", "60.00"}));
    EXPECT_EQ(test::Cells(Storage(), 1, 0, 2)[2], "20.00");
    EXPECT_EQ(Inflow()->CellText(1, 1), "100.00");
    EXPECT_EQ(w->UnitLabelAt(2)->text(), "cu ft");
    EXPECT_EQ(Peaks(), (QStringList{"50.0", "1.69", "98451.58", "47.69"}));
}

// Reopened through Open(2), the window shows metric captions and unit labels before any units
// switch.
TEST_F(ReservoirRoutingWindow, AWindowOpenedInMetricShowsMetricCaptions) {
    Close();
    Open(2);
    EXPECT_EQ(Storage()->ColumnCaption(1), "Volume (cu m)");
    EXPECT_EQ(Routed()->ColumnCaption(1), "Inflow (cms)");
    EXPECT_EQ(w->UnitLabelAt(2)->text(), "cu m");
}

// Each case starts from the worked pond, routed, and puts one text into one place. It then checks
// the status and that Print is enabled exactly when the status is "Data Entry Ok". No peak box or
// routed cell may show an unsound number. A status of "*" accepts any status.
TEST_F(ReservoirRoutingWindow, NoInputHangsOrShowsAnUnsoundNumberAndEveryFailureDisablesPrint) {
    // Where a case's text goes: the interval, the number of intervals, or a cell of the inflow or
    // storage grid.
    enum Where { IntervalEntry, IntervalsEntry, InflowCell, StorageCell };
    struct Case {
        Where where;
        int row, column;
        QString text;
        QString status;  // "" for a routing that succeeds
    };
    // The refusal for a count above the cap; such cases must also leave the routed grid empty.
    const QString cap = RoutingTooManyIntervalsText;
    const Case cases[] = {
        {IntervalsEntry, 0, 0, "40000", ""},
        {IntervalsEntry, 0, 0, "200000", cap},
        {IntervalsEntry, 0, 0, "1e308", test::kTooLargeRefusal},
        {IntervalsEntry, 0, 0, "-5", "Invalid value: must be positive and integer."},
        {IntervalsEntry, 0, 0, "abc", kWaiting},
        // A point alone is no number: refused, in the kind's own words.
        {IntervalsEntry, 0, 0, ".", "Invalid value: must be positive and integer."},
        {IntervalEntry, 0, 0, "0", ""},
        {IntervalEntry, 0, 0, "-5", ""},
        {IntervalEntry, 0, 0, "abc", ""},
        {IntervalEntry, 0, 0, ".", "Invalid value: must be positive and integer."},
        {IntervalEntry, 0, 0, "1e308", test::kTooLargeRefusal},
        {IntervalEntry, 0, 0, "0.000001", ""},
        {InflowCell, 1, 1, "1e308", test::kTooLargeRefusal},  // refused by the cell, saying so
        {InflowCell, 1, 1, "abc", kWaiting},
        {InflowCell, 1, 1, ".", "Invalid Flow: Must be numeric."},
        {InflowCell, 1, 0, "-5", ""},
        // Sorted after the numbers: the routing starts at the first entered time.
        {InflowCell, 0, 0, "abc", ""},
        {StorageCell, 3, 0, "1e308", "*"},
        {StorageCell, 1, 1, "1e308", "*"},
        {StorageCell, 1, 2, "abc", kWaiting},
        {StorageCell, 1, 2, "-5", "*"},
        {StorageCell, 1, 2, "5000", kWaiting},  // more outflow than the pond can release
        {StorageCell, 2, 1, ".", "Invalid Volume: Must be numeric."},
    };
    // Typed once, so the window holds the worked pond before the loop restores and mends it for
    // each case.
    ASSERT_NO_FATAL_FAILURE(TypeExample());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " in " + std::to_string(c.where) + " " + std::to_string(c.row) + "," +
                     std::to_string(c.column));
        // The worked pond again, routed.
        for (size_t r = 0; r < kInflow.size(); ++r) Inflow()->SetRowValues(static_cast<int>(r), kInflow[r]);
        for (size_t r = 0; r < kStorage.size(); ++r) Storage()->SetRowValues(static_cast<int>(r), kStorage[r]);
        Intervals()->SetEditValue("12");
        // Typed, as a user mends the window: a change ends the last case's word
        // (the interval typed over with the 10 it holds would change nothing).
        ASSERT_NO_FATAL_FAILURE(test::TypeInto(Interval(), "11", Qt::Key_Tab, test::OldText::Selected));
        ASSERT_NO_FATAL_FAILURE(test::TypeInto(Interval(), "10", Qt::Key_Tab, test::OldText::Selected));
        // The restore must leave a routed pond with Print enabled, or the case would start from a
        // failure.
        ASSERT_TRUE(w->btnPrint()->isEnabled()) << w->StatusText().toStdString();
        switch (c.where) {
        // The interval's text is replaced with selectAll and insert, then Tab, so the window
        // receives it as an edit.
        case IntervalEntry:
            // Pasted over the interval, which recalculates as it changes.
            ASSERT_NO_FATAL_FAILURE(test::FocusEntry(Interval()));
            Interval()->selectAll();
            Interval()->insert(c.text);
            QTest::keyClick(Interval(), Qt::Key_Tab);
            test::Settle();
            break;
        case IntervalsEntry: ASSERT_NO_FATAL_FAILURE(test::PasteInto(Intervals(), c.text)); break;
        case InflowCell: ASSERT_NO_FATAL_FAILURE(test::PasteIntoCell(Inflow(), c.row, c.column, c.text)); break;
        case StorageCell: ASSERT_NO_FATAL_FAILURE(test::PasteIntoCell(Storage(), c.row, c.column, c.text)); break;
        }
        if (c.status != "*") {
            test::ExpectStatus(w->StatusText(), c.status.isEmpty() ? "Data Entry Ok" : c.status);
        }
        // Print must follow the status in every case, failures included.
        EXPECT_EQ(w->btnPrint()->isEnabled(), w->StatusText() == "Data Entry Ok");
        for (const QString& s : Peaks()) EXPECT_FALSE(test::ShowsUnsoundNumber(s)) << s.toStdString();
        test::ExpectSoundCells(Routed());
        if (c.status == cap) {
            EXPECT_EQ(Routed()->RowCount(), 0);
        }
        // An interval of zero, a negative number or unreadable text is taken as one minute and
        // shown as 1. 0.000001 is positive, so it keeps its own text.
        if (c.where == IntervalEntry && c.status.isEmpty() && c.text != "0.000001") {
            EXPECT_EQ(Interval()->Text(), "1");
        }
        // The pasted cells emptied for the next case.
        for (int r = 3; r < 5; ++r) Inflow()->SetRowValues(r, {"", ""});
        Storage()->SetRowValues(4, {"", "", ""});
    }
}

using ReservoirRoutingReport = test::WindowReportTest<RoutingDriver>;

// Three intervals list rows at 0, 10 and 20. The report prints both input tables with two
// decimals, then the peak results with their units, then the hydrograph. No line names the
// interval.
TEST_F(ReservoirRoutingReport, PrintsBothTablesThePeaksAndTheHydrographButNoIntervalLines) {
    ASSERT_NO_FATAL_FAILURE(TypeExample("3"));
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    const QStringList lines = PrintedLines("routing.pdf");
    const qsizetype data = lines.indexOf("Data Entered");
    ASSERT_GE(data, 0) << lines.join("\n").toStdString();
    EXPECT_EQ(lines.mid(data + 1),
              (QStringList{"Inflow Hydrograph", "Time (min) Flow (cfs)", "0.00 0.00", "30.00 100.00", "60.00 0.00",
                           "Reservoir Storage and Release Rate", "Stage (ft) Volume (cu ft) Outflow (cfs)",
                           "0.00 0.00 0.00", "1.00 50000.00 20.00", "2.00 120000.00 60.00", "3.00 200000.00 120.00",
                           "Results", "Time = 30.0 min", "Stage = 1.29 ft", "Volume = 70270.03 cu ft",
                           "Outflow = 31.58 cfs", "Hydrograph",
                           "Time (min) Inflow (cfs) Stage (ft) Volume (cu ft) Outflow (cfs)",
                           "0.0 0.00 0.00 0.00 0.00", "10.0 33.33 0.18 8928.57 3.57",
                           "20.0 66.67 0.68 33801.02 13.52"}))
        << lines.join("\n").toStdString();
    for (const QString& line : lines) EXPECT_FALSE(line.contains("Interval")) << line.toStdString();
}

}  // namespace
}  // namespace velmora::reservoir_routing_test
