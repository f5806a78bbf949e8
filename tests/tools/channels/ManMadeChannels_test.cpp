// The Man-Made Channels window driven as a user drives it: typing five
// quantities, pressing the Solve button of the sixth, the units toolbar, Print.
#include "ChannelWindowTestSupport.h"

#include "frame/core/Checked.h"
#include "tools/channels/ManMadeChannels.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::man_made_channels_test {
namespace {

// The status a solve shows when it succeeds; the tests treat any other status as a failure.
const QString kOk = "Data Entry OK";

// Each test gets the Man-made Channels window opened from the Hydraulics group as `w`, with
// `Entry(i)` as its six input entries in the order depth, flowrate, bottom width, side slope,
// channel slope and Manning's N.
class ManMadeChannelsWindow : public test::WindowTest<test::MenuWindowDriver<ManMadeChannels>> {
protected:
    ManMadeChannelsWindow() : WindowTest(ToolGroup::Hydraulics, "Man-made Channels") {}

    // Erases the entry's old text, types the new one and leaves with Tab; leaving an entry never
    // starts a solve.
    void Type(int i, const QString& text) { test::TypeInto(Entry(i), text, Qt::Key_Tab, test::OldText::Erased); }
    // Types the quantities given (an empty text erases the entry).
    void TypeAll(const QStringList& texts) {
        // Entries are typed from index 0 up, so a list shorter than six leaves the later entries
        // as they were.
        for (int i = 0; i < texts.size(); ++i) Type(i, texts[i]);
    }
    // Settling after the click lets the window finish its work before the test reads the fields.
    void Solve(int i) {
        QTest::mouseClick(w->btnSolve(i), Qt::LeftButton);
        test::Settle();
    }
    QStringList Results() {
        QStringList out;
        // Fields 6 to 10 are the outputs: wetted area, wetted perimeter, velocity, Froude number
        // and flow regime.
        for (int k = 6; k <= 10; ++k) out << w->FieldAt(k)->text();
        return out;
    }
    void SolveExampleFlow() {
        // The flowrate is left empty and is the quantity solved; these inputs give 131.327 cfs.
        TypeAll({"2", "", "10", "2", "0.001", "0.013"});
        Solve(1);
    }
};

TEST_F(ManMadeChannelsWindow, OpensEmptyWithItsRowsAndSolveButtons) {
    EXPECT_EQ(w->windowTitle(), "Man-Made Channels");
    EXPECT_EQ(w->Tag(), "HydraulicsManMadeChannels");
    const QStringList labels = {"Flow Depth",  "Flowrate",         "Bottom Width", "Side Slope (H:V)",
                                "Channel Slope (V:H)", "Manning's N", "Wetted Area", "Wetted Perimeter",
                                "Velocity",    "Froude No.",       "Flow Regime"};
    const QStringList units = {"ft", "cfs", "ft", "H:V", "V:H", "", "sq ft", "ft", "fps", "-", "-"};
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(w->WhatAt(i)->text(), labels[i]);
        EXPECT_EQ(w->UnitLabelAt(i)->text(), units[i]) << i;
        EXPECT_EQ(w->FieldAt(i)->accessibleName(), labels[i]);
        EXPECT_EQ(w->FieldAt(i)->text(), "");
    }
    EXPECT_EQ(w->FieldAt(9)->objectName(), "dxTextEdit1(9)");
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w->btnSolve(i)->text(), "Solve");
        EXPECT_EQ(w->btnSolve(i)->objectName(), QString("btnSolve(%1)").arg(i));
        EXPECT_EQ(w->btnSolve(i)->accessibleName(), "Solve " + labels[i]);
    }
    // Print stays disabled until a solve succeeds.
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_FALSE(w->btnCalculate()->isVisible());
    EXPECT_EQ(w->StatusText(), "");
}

TEST_F(ManMadeChannelsWindow, SolvesTheFlowrateThenTheDepthFromIt) {
    SolveExampleFlow();
    EXPECT_EQ(Entry(1)->text(), "131.327");
    EXPECT_EQ(Results(), (QStringList{"28.00", "18.94", "4.69", "0.66", "Sub-Critical"}));
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    EXPECT_TRUE(w->btnPrint()->hasFocus());
    // The entry shows the solve's digits but keeps the whole value.
    EXPECT_TRUE(Entry(1)->EditValue().startsWith("131.32686")) << Entry(1)->EditValue().toStdString();

    // Typing into any entry disables Print until the next solve. Solving the depth from the
    // rounded 131.327 still shows 2.000 and the same results.
    Type(1, "131.327");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    Solve(0);
    EXPECT_EQ(Entry(0)->text(), "2.000");
    EXPECT_EQ(Results(), (QStringList{"28.00", "18.94", "4.69", "0.66", "Sub-Critical"}));
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(ManMadeChannelsWindow, EachOtherQuantityIsSolvedInItsFormat) {
    SolveExampleFlow();
    struct Case {
        int sought;
        QString shown;
    };
    // The channel slope shows four decimals; the depth, width, side slope and Manning's N show
    // three.
    const Case cases[] = {{2, "10.000"}, {3, "2.000"}, {4, "0.0010"}, {5, "0.013"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sought);
        Type(c.sought, "");
        Solve(c.sought);
        EXPECT_EQ(Entry(c.sought)->text(), c.shown);
        EXPECT_EQ(Results(), (QStringList{"28.00", "18.94", "4.69", "0.66", "Sub-Critical"}));
        EXPECT_EQ(w->StatusText(), kOk);
    }
}

TEST_F(ManMadeChannelsWindow, FailedSearchesAndFailedArithmeticLeaveTheResultsEmpty) {
    struct Case {
        QStringList entries;
        int sought;
        QString status;
    };
    // The first three cases are searches that fail, with their own messages (one keeps its own
    // spelling). The last has no roughness, so the arithmetic fails and shows the calculation
    // error text.
    const Case cases[] = {
        {{"", "1000000000", "10", "2", "0.001", "0.013"}, 0, "Flow depth not determined in 50 iterations"},
        {{"2", "1000000000", "", "2", "0.001", "0.013"}, 2, "Channel bottom width not determined in 50 itertaions"},
        {{"2", "50", "10", "", "0.001", "0.013"}, 3, "Channel side slope not determined in 50 iterations"},
        {{"2", "", "10", "2", "0.001", ""}, 1, QString::fromUtf8(CalculationErrorText)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status.toStdString());
        // Each case starts from a solved example with Print enabled, so the test proves that the
        // failure clears the results and disables Print.
        SolveExampleFlow();
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        TypeAll(c.entries);
        // TypeAll erased the side slope; a slope of 0 makes the section a rectangle. With a
        // flowrate of 50, that rectangle already carries more than Q, so the side slope search
        // finds no value.
        if (c.sought == 3) Type(3, "0");
        Solve(c.sought);
        EXPECT_EQ(w->StatusText(), c.status);
        EXPECT_EQ(Results(), QStringList(5, ""));
        EXPECT_FALSE(w->btnPrint()->isEnabled());
    }
}

TEST_F(ManMadeChannelsWindow, LeavingAnEntryNeverSolvesAndTheSlopesTakeNoMinus) {
    TypeAll({"2", "", "10", "2", "0.001", "0.013"});
    EXPECT_EQ(Entry(1)->text(), "");
    EXPECT_EQ(w->StatusText(), "");
    // The side slope and channel slope entries refuse the minus sign, so only the digits are kept.
    Type(3, "-1.5");
    EXPECT_EQ(Entry(3)->EditValue(), "1.5");
    Type(4, "-0.002");
    EXPECT_EQ(Entry(4)->text(), "0.0020");
    EXPECT_EQ(Entry(5)->text(), "0.013");
    // A pasted refused entry is checked but solves nothing either.
    Paste(0, "-2");
    EXPECT_EQ(w->StatusText(), "Invalid value: must be positive and numeric.");
    EXPECT_EQ(Results(), QStringList(5, ""));
}

TEST_F(ManMadeChannelsWindow, MetricConvertsWithoutSolvingAndKeepsPrint) {
    SolveExampleFlow();
    // Switching units converts the entries and keeps the results without solving again. For
    // example, 2 ft becomes 0.6096 m, shown as 0.610, and 131.327 cfs becomes 3.719 cms.
    w->UnitsAction("miMetric")->trigger();
    test::Settle();
    EXPECT_EQ(Entry(0)->text(), "0.610");
    EXPECT_EQ(Entry(1)->text(), "3.719");
    EXPECT_EQ(Entry(2)->text(), "3.048");
    EXPECT_EQ(Entry(3)->text(), "2.0000");
    EXPECT_EQ(Entry(4)->text(), "0.0010");
    EXPECT_EQ(Entry(5)->text(), "0.013");
    // The results keep their own format, as a run in Metric writes them.
    EXPECT_EQ(Results(), (QStringList{"2.60", "5.77", "1.43", "0.66", "Sub-Critical"}));
    EXPECT_EQ(w->UnitLabelAt(1)->text(), "cms");
    EXPECT_EQ(w->UnitLabelAt(8)->text(), "m/s");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    EXPECT_EQ(w->StatusText(), kOk);

    // Going back to English shows the entries in their converted format (2.00 rather than the
    // typed 2). The first four results come back to the English figures.
    w->UnitsAction("miEnglish")->trigger();
    test::Settle();
    EXPECT_EQ(Entry(0)->text(), "2.00");
    EXPECT_EQ(Entry(2)->text(), "10.00");
    EXPECT_EQ(Results().mid(0, 4), (QStringList{"28.00", "18.94", "4.69", "0.66"}));
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(ManMadeChannelsWindow, NoEntryHangsOrShowsAnUnsoundNumberAndEveryFailureDisablesPrint) {
    const QStringList good = {"2", "131.327", "10", "2", "0.001", "0.013"};
    // Every entry takes every hostile text, and each of the other five quantities is then solved,
    // starting each time from a solved example with Print enabled.
    for (int entry = 0; entry < 6; ++entry) {
        for (const QString& text : test::HostileTexts()) {
            for (int sought : {0, 1, 2, 3, 4, 5}) {
                if (sought == entry) continue;
                SCOPED_TRACE((QString("entry %1 = '%2', solve %3").arg(entry).arg(text).arg(sought)).toStdString());
                // The good values are set directly and the flowrate is solved through the window's
                // own `Solve`, with no typing or clicking.
                for (int i = 0; i < 6; ++i) Entry(i)->SetEditValue(good[i]);
                w->Solve(1);
                ASSERT_TRUE(w->btnPrint()->isEnabled());
                test::EnterHostile(*w, entry, text);
                w->Solve(sought);
                const bool ok = w->StatusText() == kOk;
                // Print must be enabled exactly when the status is the success text.
                EXPECT_EQ(w->btnPrint()->isEnabled(), ok);
                QStringList shown = Results();
                // The entry holding the hostile text is left out of the check; only the results
                // and the other entries must not show an unsound number.
                for (int i = 0; i < 6; ++i)
                    if (i != entry) shown << Entry(i)->text();
                for (const QString& s : shown) EXPECT_FALSE(test::ShowsUnsoundNumber(s)) << s.toStdString();
                // A refused entry still solves (nothing is tested), but its results cannot be printed.
                if (!ok && !w->StatusText().startsWith("Invalid")) {
                    EXPECT_EQ(Results(), QStringList(5, ""));
                }
            }
        }
    }
}

TEST_F(ManMadeChannelsWindow, TheMenuItemIsEnabledAndHelpOpensItsPage) {
    // Checks that the menu item is enabled and that Help opens manmadechannels.html.
    test::ExpectMenuItemAndHelpPage(*main, *w, "Man-made Channels", "manmadechannels.html", hooks);
}

class ManMadeChannelsReport : public test::PipeReportTest<ManMadeChannels> {
protected:
    // A report fixture for the same window, named by the tool's menu title.
    ManMadeChannelsReport() : PipeReportTest("Man-made Channels") {}
};

TEST_F(ManMadeChannelsReport, PrintsElevenLinesUnderResultsInTheWindowsOrder) {
    const QStringList entries = {"2", "", "10", "2", "0.001", "0.013"};
    for (int i = 0; i < 6; ++i)
        if (!entries[i].isEmpty()) test::TypeInto(Entry(i), entries[i], Qt::Key_Tab);
    QTest::mouseClick(w->btnSolve(1), Qt::LeftButton);
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    const QStringList lines = PrintedLines("manmade.pdf");
    EXPECT_FALSE(lines.contains("Data Entered"));
    // The report has no Data Entered section. Everything after its Results line must be the eleven
    // rows in the window's order, each written as label, value and unit.
    const qsizetype results = lines.indexOf("Results");
    ASSERT_GE(results, 0) << lines.join("\n").toStdString();
    EXPECT_EQ(lines.mid(results + 1),
              (QStringList{"Flow Depth = 2.00 ft", "Flowrate = 131.327 cfs", "Bottom Width = 10.00 ft",
                           "Side Slope (H:V) = 2.0000 H:V", "Channel Slope (V:H) = 0.0010 V:H", "Manning's N = 0.013",
                           "Wetted Area = 28.00 sq ft", "Wetted Perimeter = 18.94 ft", "Velocity = 4.69 fps",
                           "Froude No. = 0.66", "Flow Regime = Sub-Critical"}));
}

}  // namespace
}  // namespace velmora::man_made_channels_test
