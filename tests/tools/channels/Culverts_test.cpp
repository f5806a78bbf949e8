// The Culverts window driven as a user drives it: the nine entries, each
// calculating when left, the units toolbar, Print.
#include "ChannelWindowTestSupport.h"

#include "tools/channels/Culverts.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::culverts_test {
namespace {

const QString kWaiting = "Awaiting valid data entry...";
const QString kOk = "Data entry okay";
// In entry order: diameter (in), length, Manning's N, entrance-plus-exit coefficients, inlet
// control coefficients, outlet invert, inlet invert, tailwater, increment.
const QStringList kExample = {"36", "100", "0.013", "1.5", "0.6", "99", "100", "0", "1"};

class CulvertsWindow : public test::WindowTest<test::MenuWindowDriver<Culverts>> {
protected:
    CulvertsWindow() : WindowTest(ToolGroup::Hydraulics, "Culverts") {}

    Grid* G() { return w->dxGrid1(); }
    void Type(int i, const QString& text) { test::TypeInto(Entry(i), text, Qt::Key_Tab, test::OldText::Erased); }
    void TypeAll(const QStringList& texts) {
        for (int i = 0; i < texts.size(); ++i) Type(i, texts[i]);
    }
    // Takes the three grid columns: headwater, control and flow.
    QStringList Row(int r) { return test::Cells(G(), r, 0, 2); }
    // Gives the same sixteen rows as the calculation test's worked table, seen through the grid.
    void ExpectEnglishTable() {
        ASSERT_EQ(G()->RowCount(), 16);
        EXPECT_EQ(Row(0), (QStringList{"103.00", "OC", "38.04"}));
        EXPECT_EQ(Row(1), (QStringList{"104.00", "OC", "53.80"}));
        EXPECT_EQ(Row(2), (QStringList{"105.00", "IC", "63.67"}));
        EXPECT_EQ(Row(15), (QStringList{"118.00", "IC", "138.25"}));
        EXPECT_EQ(w->StatusText(), kOk);
        EXPECT_TRUE(w->btnPrint()->isEnabled());
    }
};

// The focus is polled for up to 1000 ms before the check fails. The three coefficient entries have
// no units label.
TEST_F(CulvertsWindow, OpensEmptyWithTheFocusInTheDiameter) {
    EXPECT_EQ(w->windowTitle(), "Culverts");
    EXPECT_EQ(w->Tag(), "HydraulicsCulverts");
    EXPECT_EQ(G()->RowCount(), 0);
    EXPECT_EQ(G()->ColumnCaption(0), "Headwater (ft)");
    EXPECT_EQ(G()->ColumnCaption(1), "Control");
    EXPECT_EQ(G()->ColumnCaption(2), "Flow (cfs)");
    const QStringList units = {"in", "ft", "", "", "", "ft", "ft", "ft", "ft"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(w->UnitsOfEntry(i)->text(), units[i]) << i;
    EXPECT_EQ(Entry(3)->accessibleName(), "Ent+Exit Coefficients");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Entry(0); }, 1000));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(CulvertsWindow, TheWorkedTableHasSixteenRowsFromTheInletCrown) {
    TypeAll(kExample);
    ExpectEnglishTable();
    // Mannings N keeps three decimals where the lengths show two.
    EXPECT_EQ(Entry(2)->text(), "0.013");
}

TEST_F(CulvertsWindow, ATailwaterAboveBothCrownsStartsWithNoFlowUnderInletControl) {
    TypeAll(kExample);
    Type(7, "110");
    EXPECT_EQ(Row(0), (QStringList{"110.00", "IC", "0.00"}));
    EXPECT_EQ(Row(1), (QStringList{"111.00", "IC", "34.04"}));
}

// The increment is stored back as "1" and shown as "1.00", and the table matches the 1 ft example.
TEST_F(CulvertsWindow, AnIncrementOfZeroIsWrittenBackAsOne) {
    TypeAll(kExample);
    Type(8, "0");
    EXPECT_EQ(Entry(8)->EditValue(), "1");
    EXPECT_EQ(Entry(8)->text(), "1.00");
    ExpectEnglishTable();
}

TEST_F(CulvertsWindow, AnEmptyEntryEmptiesTheTableAndDisablesPrint) {
    TypeAll(kExample);
    Type(4, "");
    EXPECT_EQ(w->StatusText(), kWaiting);
    EXPECT_EQ(G()->RowCount(), 0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

// "1..00" is malformed and 2000000000000 is too large. Both are refused with an "Invalid value: "
// status and an empty grid. Typing 100 again must bring back the full table.
TEST_F(CulvertsWindow, ARefusedEntryLeavesNoTableBehind) {
    TypeAll(kExample);
    ASSERT_NO_FATAL_FAILURE(ExpectEnglishTable());
    for (const QString& typed : {QString("1..00"), QString("2000000000000")}) {
        SCOPED_TRACE(typed.toStdString());
        Type(1, typed);
        EXPECT_TRUE(w->StatusText().startsWith("Invalid value: ")) << w->StatusText().toStdString();
        EXPECT_EQ(G()->RowCount(), 0);
        EXPECT_FALSE(w->btnPrint()->isEnabled());
        Type(1, "100");
        ASSERT_NO_FATAL_FAILURE(ExpectEnglishTable());
    }
}

TEST_F(CulvertsWindow, ASwitchRecalculatesTheTableAndLeavesTheCoefficients) {
    TypeAll(kExample);
    w->UnitsAction("miMetric")->trigger();
    test::Settle();
    EXPECT_EQ(G()->ColumnCaption(0), "Headwater (m)");
    EXPECT_EQ(G()->ColumnCaption(2), "Flow (cms)");
    // 36 in becomes 914.400 mm; n and the coefficients keep their values but show three decimals.
    EXPECT_EQ(Entry(0)->text(), "914.400");
    EXPECT_EQ(Entry(2)->text(), "0.013");
    EXPECT_EQ(Entry(3)->text(), "1.500");
    ASSERT_EQ(G()->RowCount(), 16);
    EXPECT_EQ(Row(0), (QStringList{"31.394", "OC", "1.077"}));
    EXPECT_EQ(Row(2), (QStringList{"32.004", "IC", "1.803"}));
    EXPECT_EQ(Row(15), (QStringList{"35.966", "IC", "3.914"}));
    w->UnitsAction("miEnglish")->trigger();
    test::Settle();
    EXPECT_EQ(G()->ColumnCaption(0), "Headwater (ft)");
    ExpectEnglishTable();
}

// Unlike the backwater window, success always gives all 16 rows here and failure gives none.
TEST_F(CulvertsWindow, NoEntryHangsOrShowsAnUnsoundNumberAndEveryFailureDisablesPrint) {
    for (int entry = 0; entry < 9; ++entry) {
        for (const QString& text : test::HostileTexts()) {
            SCOPED_TRACE((QString("entry %1 = '%2'").arg(entry).arg(text)).toStdString());
            ASSERT_NO_FATAL_FAILURE(test::EnterAndCalculate(*w, kExample));
            test::EnterHostile(*w, entry, text);
            const bool ok = w->StatusText() == kOk;
            EXPECT_EQ(w->btnPrint()->isEnabled(), ok);
            EXPECT_EQ(G()->RowCount(), ok ? 16 : 0);
            // A refused entry's own message stands where the run would otherwise succeed.
            if (!ok) {
                EXPECT_TRUE(w->StatusText() == kWaiting || w->StatusText().startsWith("Invalid "))
                    << w->StatusText().toStdString();
            }
            test::ExpectSoundCells(G());
        }
    }
}

TEST_F(CulvertsWindow, OpensInMetricWithMetricCaptions) {
    Close();
    Open(2);
    ASSERT_TRUE(w);
    EXPECT_EQ(G()->ColumnCaption(0), "Headwater (m)");
    EXPECT_EQ(G()->ColumnCaption(2), "Flow (cms)");
    EXPECT_EQ(w->UnitsOfEntry(0)->text(), "mm");
    TypeAll({"914.4", "30.48", "0.013", "1.5", "0.6", "30.1752", "30.48", "0", "0.3048"});
    EXPECT_EQ(Row(0), (QStringList{"31.394", "OC", "1.077"}));
    // A typed increment is kept to 3 decimals (0.305), a converted one to 5 (0.3048).
    EXPECT_EQ(Entry(8)->EditValue(), "0.305");
    // With the stored 0.305 increment the last row is 31.394 + 15 × 0.305 = 35.969, not the
    // converted table's 31.394 + 15 × 0.3048 = 35.966.
    EXPECT_EQ(Row(15), (QStringList{"35.969", "IC", "3.915"}));
}

TEST_F(CulvertsWindow, TheMenuItemIsEnabledAndHelpOpensItsPage) {
    test::ExpectMenuItemAndHelpPage(*main, *w, "Culverts", "culverts.html", hooks);
}

class CulvertsReport : public test::ChannelReportTest<Culverts> {
protected:
    CulvertsReport() : ChannelReportTest("Culverts") {}
};

// results[0] is "Results", [1] the captions and [2] to [17] the sixteen rows, hence at least 18
// lines.
TEST_F(CulvertsReport, PrintsTheEntriesThenTheTable) {
    const QStringList results = PrintEntriesAndResults(
        kExample,
        {"Diameter = 36.00 in", "Length = 100.00 ft", "Manning's N = 0.013", "Ent+Exit Coefficients = 1.500",
         "Inlet Control Coefficients = 0.600", "Invert Elevation Out = 99.00 ft", "Invert Elevation In = 100.00 ft",
         "Tailwater Elevation = 0.00 ft", "Elevation Increment = 1.00 ft"},
        "culverts.pdf");
    ASSERT_GE(results.size(), 18);
    EXPECT_EQ(results[1], "Headwater (ft) Control Flow (cfs)");
    EXPECT_EQ(results[2], "103.00 OC 38.04");
    EXPECT_EQ(results[17], "118.00 IC 138.25");
}

}  // namespace
}  // namespace velmora::culverts_test
