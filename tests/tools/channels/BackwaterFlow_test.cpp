// The Backwater Flow window driven as a user drives it: the eight entries,
// each calculating when left, the units toolbar, Print.
#include "ChannelWindowTestSupport.h"

#include "tools/channels/BackwaterFlow.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The status texts are compared exactly, so any change to the window's wording breaks these tests.
const QString kWaiting = "Awaiting valid data entry...";
const QString kOk = "Data entry okay";
// In entry order: flow (cfs), bottom width, side slope H:V, channel slope V:H, Mannings N, surface
// elevation, starting invert elevation, horizontal interval. A surface of 105 over an invert of
// 100 gives the 5.00 ft starting depth.
const QStringList kExample = {"100", "10", "2", "0.001", "0.013", "105", "100", "100"};

class BackwaterFlowWindow : public test::WindowTest<test::MenuWindowDriver<BackwaterFlow>> {
protected:
    BackwaterFlowWindow() : WindowTest(ToolGroup::Hydraulics, "Backwater Flow") {}

    Grid* G() { return w->dxGrid1(); }
    // The old text is erased before typing, and leaving with Tab makes the window calculate, as it
    // does for a user.
    void Type(int i, const QString& text) { test::TypeInto(Entry(i), text, Qt::Key_Tab, test::OldText::Erased); }
    void TypeAll(const QStringList& texts) {
        for (int i = 0; i < texts.size(); ++i) Type(i, texts[i]);
    }
    // Takes columns 0 to 4 of row r, the five profile columns X, WS, Y, V and S(p).
    QStringList Row(int r) { return test::Cells(G(), r, 0, 4); }
    QStringList Captions() {
        QStringList out;
        for (int c = 0; c < G()->ColumnCount(); ++c) out << G()->ColumnCaption(c);
        return out;
    }
    // This is the reference result for kExample in English units. X steps by the 100 ft interval,
    // so the 43 rows reach 4200 ft. Tests call it after a failure or a unit switch to show that
    // nothing is left behind.
    void ExpectEnglishProfile() {
        // This is an ASSERT so that Row(42) is never read from a shorter grid.
        ASSERT_EQ(G()->RowCount(), 43);
        EXPECT_EQ(Row(0), (QStringList{"0.00", "105.00", "5.00", "1.00", "0.0000"}));
        EXPECT_EQ(Row(1), (QStringList{"100.00", "105.00", "4.90", "1.03", "0.0000"}));
        EXPECT_EQ(Row(9), (QStringList{"900.00", "105.01", "4.11", "1.33", "0.0000"}));
        EXPECT_EQ(Row(42), (QStringList{"4200.00", "105.94", "1.74", "4.25", "0.0010"}));
        EXPECT_EQ(w->StatusText(), kOk);
        EXPECT_TRUE(w->btnPrint()->isEnabled());
    }
};

TEST_F(BackwaterFlowWindow, OpensEmptyWithEnglishCaptions) {
    EXPECT_EQ(w->windowTitle(), "Backwater Flow");
    EXPECT_EQ(w->Tag(), "HydraulicsBackwaterFlow");
    EXPECT_EQ(G()->RowCount(), 0);
    EXPECT_EQ(Captions(), (QStringList{"X (ft)", "WS (ft)", "Y (ft)", "V (fps)", "S(p) (ft/ft)"}));
    const QStringList units = {"cfs", "ft", "H:V", "V:H", "-", "ft", "ft", "ft"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(w->UnitsOfEntry(i)->text(), units[i]) << i;
    EXPECT_EQ(Entry(4)->accessibleName(), "Mannings N");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(BackwaterFlowWindow, TheWorkedProfileEndsAtItsFortyThirdRow) {
    TypeAll(kExample);
    ExpectEnglishProfile();
}

// A surface of 101.6 leaves a depth of 1.6 ft and is reported as below normal depth; 101 (1.0 ft)
// is reported as super-critical. Typing 105 again must restore the full profile.
TEST_F(BackwaterFlowWindow, TheRegimeAndNormalDepthTestsEmptyTheGridAndDisablePrint) {
    TypeAll(kExample);
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    Type(5, "101.6");
    EXPECT_EQ(w->StatusText(), "Flow begins below normal depth.");
    EXPECT_EQ(G()->RowCount(), 0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    Type(5, "101");
    EXPECT_EQ(w->StatusText(), "Flow regime is super-critical flow.");
    EXPECT_EQ(G()->RowCount(), 0);
    Type(5, "105");
    ExpectEnglishProfile();
}

TEST_F(BackwaterFlowWindow, AnEmptyEntryOrAnIntervalOfZeroOrBelowWaits) {
    TypeAll(kExample);
    Type(7, "0");
    EXPECT_EQ(w->StatusText(), kWaiting);
    EXPECT_EQ(G()->RowCount(), 0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    Type(7, "100");
    ExpectEnglishProfile();
    // Pasted below 0: refused by the check, then read by the calculation, which waits.
    Paste(7, "-100");
    EXPECT_EQ(w->StatusText(), kWaiting);
    EXPECT_EQ(G()->RowCount(), 0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    Type(7, "100");
    // Entry 4 is Mannings N; an empty entry waits like an interval of zero.
    Type(4, "");
    EXPECT_EQ(w->StatusText(), kWaiting);
    EXPECT_EQ(G()->RowCount(), 0);
}

// 105 ft becomes 32.004 m (105 × 0.3048), 5 ft becomes 1.524 m and 4200 ft becomes 1280.160 m. The
// slope is a ratio and stays 0.0010. Switching back must give the English rows exactly.
TEST_F(BackwaterFlowWindow, ASwitchRecalculatesTheProfileInTheNewUnits) {
    TypeAll(kExample);
    w->UnitsAction("miMetric")->trigger();
    test::Settle();
    EXPECT_EQ(Captions(), (QStringList{"X (m)", "WS (m)", "Y (m)", "V (mps)", "S(p) (m/m)"}));
    ASSERT_EQ(G()->RowCount(), 43);
    EXPECT_EQ(Row(0), (QStringList{"0.000", "32.004", "1.524", "0.305", "0.0000"}));
    EXPECT_EQ(G()->CellText(42, 0), "1280.160");
    EXPECT_EQ(G()->CellText(42, 4), "0.0010");
    EXPECT_EQ(Entry(3)->text(), "0.0010");
    EXPECT_EQ(w->StatusText(), kOk);
    w->UnitsAction("miEnglish")->trigger();
    test::Settle();
    EXPECT_EQ(Captions(), (QStringList{"X (ft)", "WS (ft)", "Y (ft)", "V (fps)", "S(p) (ft/ft)"}));
    ExpectEnglishProfile();
}

// Only seven entries are typed, so the interval is empty. The switch converts the typed entries
// (105 ft to 32.004 m) and relabels the grid, but it makes no profile, and the status still waits.
TEST_F(BackwaterFlowWindow, ASwitchBeforeAnyProfileOnlyConvertsAndRelabels) {
    TypeAll(kExample.mid(0, 7));
    ASSERT_EQ(w->StatusText(), kWaiting);
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(Entry(5)->text(), "32.004");
    EXPECT_EQ(G()->ColumnCaption(0), "X (m)");
    EXPECT_EQ(w->StatusText(), kWaiting);
}

// For each entry and each hostile text, the test starts from a good calculation and then enters
// the text. Print must be enabled exactly when the status is kOk. On failure the grid is empty and
// the status is one of the known messages.
TEST_F(BackwaterFlowWindow, NoEntryHangsOrShowsAnUnsoundNumberAndEveryFailureDisablesPrint) {
    const QStringList failures = {kWaiting, "Flow regime is super-critical flow.", "Flow begins below normal depth.",
                                  "Flow reaches critical depth.",
                                  // A refused entry's own message stands when the run would otherwise succeed.
                                  "Invalid value: must be positive and numeric.", "Invalid grade: Must be numeric.",
                                  // A malformed number in an entry whose kind has no check of its own.
                                  "Invalid Mannings N: Must be numeric."};
    for (int entry = 0; entry < 8; ++entry) {
        for (const QString& text : test::HostileTexts()) {
            SCOPED_TRACE((QString("entry %1 = '%2'").arg(entry).arg(text)).toStdString());
            // Stops this entry's checks if the good starting calculation itself fails, since the
            // later checks would then test nothing.
            ASSERT_NO_FATAL_FAILURE(test::EnterAndCalculate(*w, kExample));
            test::EnterHostile(*w, entry, text);
            const bool ok = w->StatusText() == kOk;
            EXPECT_EQ(w->btnPrint()->isEnabled(), ok);
            if (!ok) {
                EXPECT_EQ(G()->RowCount(), 0);
                // A number beyond the largest shown is the frame's refusal, whatever the window would say.
                EXPECT_TRUE(failures.contains(w->StatusText()) || test::IsTooLargeRefusal(w->StatusText()))
                    << w->StatusText().toStdString();
            }
            // No entry may grow the grid beyond 101 rows, the count the 1 m interval case below
            // also shows.
            EXPECT_LE(G()->RowCount(), 101);
            test::ExpectSoundCells(G());
        }
    }
}

// Open(2) starts the window in metric units. The typed values are the English example converted:
// 2.8316847 cms is 100 cfs, 3.048 m is 10 ft, 32.004 m is 105 ft and 30.48 m is 100 ft.
TEST_F(BackwaterFlowWindow, OpensInMetricWithMetricCaptions) {
    Close();
    Open(2);
    ASSERT_TRUE(w);
    EXPECT_EQ(Captions(), (QStringList{"X (m)", "WS (m)", "Y (m)", "V (mps)", "S(p) (m/m)"}));
    EXPECT_EQ(w->UnitsOfEntry(0)->text(), "cms");
    TypeAll({"2.8316847", "3.048", "2", "0.001", "0.013", "32.004", "30.48", "30.48"});
    ASSERT_EQ(G()->RowCount(), 43);
    EXPECT_EQ(Row(0), (QStringList{"0.000", "32.004", "1.524", "0.305", "0.0000"}));
}

// A long interval on a mild channel lists its profile; a steep channel whose
// profile reaches critical depth fails with no rows and Print disabled, and
// typing a depth that holds critical depth off brings the profile back.
TEST_F(BackwaterFlowWindow, ALongIntervalGivesItsProfileAndCriticalDepthFails) {
    // The 500 ft interval gives 11 rows, with X running from 0 to 5000.
    TypeAll({"83.57", "12.83", "2.21", "0.0022", "0.031", "420.37", "416.06", "500"});
    ASSERT_EQ(G()->RowCount(), 11);
    EXPECT_EQ(Row(1), (QStringList{"500.00", "420.44", "3.28", "1.27", "0.0002"}));
    EXPECT_EQ(Row(10), (QStringList{"5000.00", "428.84", "1.78", "2.80", "0.0022"}));
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_TRUE(w->btnPrint()->isEnabled());

    Close();
    Open(2);
    ASSERT_TRUE(w);
    // This metric case starts 131.93 − 130.11 = 1.82 m deep. With a 108 m interval it reaches
    // critical depth; with a 1 m interval it lists 101 rows instead.
    TypeAll({"52.75", "19.85", "0.46", "0.003", "0.015", "131.93", "130.11", "108"});
    EXPECT_EQ(w->StatusText(), "Flow reaches critical depth.");
    EXPECT_EQ(G()->RowCount(), 0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    Type(7, "1");
    EXPECT_EQ(G()->RowCount(), 101);
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(BackwaterFlowWindow, TheMenuItemIsEnabledAndHelpOpensItsPage) {
    test::ExpectMenuItemAndHelpPage(*main, *w, "Backwater Flow", "backwaterflow.html", hooks);
}

class BackwaterFlowReport : public test::ChannelReportTest<BackwaterFlow> {
protected:
    BackwaterFlowReport() : ChannelReportTest("Backwater Flow") {}
};

// results[0] is the "Results" heading, [1] the captions and [2] the first row. The side slope
// prints with four decimals and Mannings N with three.
TEST_F(BackwaterFlowReport, PrintsTheEntriesThenTheProfile) {
    const QStringList results = PrintEntriesAndResults(
        kExample,
        {"Flowrate = 100.00 cfs", "Bottom Width = 10.00 ft", "Side Slope (H:V) = 2.0000 H:V",
         "Channel Slope (V:H) = 0.0010 V:H", "Mannings N = 0.013", "Surface Elevation = 105.00 ft",
         "Starting Invert Elevation = 100.00 ft", "Horizontal Interval (x) = 100.00 ft"},
        "backwater.pdf");
    ASSERT_GE(results.size(), 3);
    EXPECT_EQ(results[1], "X (ft) WS (ft) Y (ft) V (fps) S(p) (ft/ft)");
    EXPECT_EQ(results[2], "0.00 105.00 5.00 1.00 0.0000");
    // The last row is matched by content rather than by index, and the whole report is shown on
    // failure.
    EXPECT_TRUE(results.contains("4200.00 105.94 1.74 4.25 0.0010")) << results.join("\n").toStdString();
}

}  // namespace
}  // namespace velmora
