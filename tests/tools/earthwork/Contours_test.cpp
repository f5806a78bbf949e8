// The Contours window driven as a user drives it: typing the four entries,
// the units toolbar, Print and the caption strip.
#include "WindowTestSupport.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "tools/earthwork/Contours.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

// Opens the window from the Earthwork tool group's Contours entry and gives the tests short
// handles on its grid, status, Print button and entries.
class ContoursDriver : public test::MenuWindowDriver<Contours> {
public:
    ContoursDriver() : MenuWindowDriver(ToolGroup::Earthwork, "Contours") {}

    Grid* G() { return w->dxGrid1(); }
    QString Status() { return w->StatusText(); }
    bool PrintEnabled() { return w->btnPrint()->isEnabled(); }
    // Erases the old text, types the new text and presses Tab to leave the entry; every row check
    // below follows entries left this way.
    void Type(int entry, const QString& text) { test::TypeInto(Entry(entry), text, Qt::Key_Tab, test::OldText::Erased); }
    // Entries are typed in order 0 to 3, so assertions see the state after the interval, the last
    // entry, has been left.
    void TypeEntries(const QStringList& values) {
        for (int i = 0; i < values.size(); ++i) Type(i, values[i]);
    }
    QStringList Row(int r) { return G()->RowTexts(r); }
    // Joins each row's cells with '/' so a whole grid can be compared as one string list.
    QStringList Rows() {
        QStringList rows;
        for (int r = 0; r < G()->RowCount(); ++r) rows << Row(r).join('/');
        return rows;
    }
};

using ContoursWindow = test::WindowTest<ContoursDriver>;

// A fresh window lists nothing, so Print starts disabled, and the first entry is already flagged
// Marked.
TEST_F(ContoursWindow, OpensEmptyWithItsCaptions) {
    EXPECT_EQ(w->windowTitle(), "Contours");
    EXPECT_EQ(w->Tag(), "EarthworkContours");
    EXPECT_EQ(G()->RowCount(), 0);
    EXPECT_EQ(G()->ColumnCaption(0), "Elevation (ft)");
    EXPECT_EQ(G()->ColumnCaption(1), "Distance (ft)");
    EXPECT_EQ(w->WhatAt(2)->text(), "Distance Between");
    EXPECT_EQ(Entry(3)->accessibleName(), "Contour Interval");
    EXPECT_EQ(w->UnitLabelAt(3)->text(), "ft");
    EXPECT_FALSE(PrintEnabled());
    EXPECT_TRUE(Entry(0)->property("Marked").toBool());
}

// Each set is typed over the previous one, so these cases also check that a new listing replaces
// the old rows.
TEST_F(ContoursWindow, WorkedExamplesAsTyped) {
    TypeEntries({"100", "110", "50", "2"});
    EXPECT_EQ(Rows(), (QStringList{"100.00/0.00", "102.00/10.00", "104.00/20.00", "106.00/30.00", "108.00/40.00",
                                   "110.00/50.00"}));
    EXPECT_EQ(Status(), "Data entry okay");
    EXPECT_TRUE(PrintEnabled());
    EXPECT_EQ(w->btnCalculate()->text(), "Recalculate");

    TypeEntries({"100.5", "103.2", "100", "1"});
    EXPECT_EQ(Rows(), (QStringList{"100.50/0.00", "101.00/18.52", "102.00/55.56", "103.00/92.59", "103.20/100.00"}));

    TypeEntries({"-7", "3", "100", "5"});
    EXPECT_EQ(Rows(), (QStringList{"-7.00/0.00", "-5.00/20.00", "0.00/70.00", "3.00/100.00"}));

    TypeEntries({"0", "10", "100", "0.1"});
    ASSERT_EQ(G()->RowCount(), 101);
    EXPECT_EQ(Row(99), (QStringList{"9.90", "99.00"}));
    EXPECT_EQ(Row(100), (QStringList{"10.00", "100.00"}));

    // A thousand intervals is the largest accepted count and gives 1001 rows.
    TypeEntries({"0", "1000", "100", "1"});
    EXPECT_EQ(G()->RowCount(), 1001);
    EXPECT_EQ(Status(), "Data entry okay");
}

TEST_F(ContoursWindow, DistancesShowTheirExactLastDigit) {
    TypeEntries({"397.62", "431.43", "1848.5", "0.5"});
    // Row 0 is the low and row 1 is 398.00; 404.00 is 12 half units further on, at row 13.
    ASSERT_EQ(Status(), "Data entry okay");
    // Low, then 398.00 to 404.00 in half units.
    EXPECT_EQ(Row(13), (QStringList{"404.00", "348.81"}));
}

// Contours every 0.075 from below the datum: -0.525 and -0.075 are halves of
// the hundredth and show the digit away from zero (they showed -0.52 and -0.07).
TEST_F(ContoursWindow, ContoursOnAHalfNearTheDatumShowTheDigitAwayFromZero) {
    // -3.000 is a multiple of 0.075 just above the low, so from row 1 onward row k holds -3.000 +
    // (k − 1) × 0.075. Row 34 is -0.525, row 40 is -0.075 and row 41 is the datum, at 3.001 /
    // 23.305 × 252.64 = 32.53.
    TypeEntries({"-3.001", "20.304", "252.64", "0.075"});
    ASSERT_EQ(Status(), "Data entry okay");
    // The low of -3.001 itself shows as -3.00.
    EXPECT_EQ(Row(0), (QStringList{"-3.00", "0.00"}));
    EXPECT_EQ(Row(34), (QStringList{"-0.53", "26.84"}));
    EXPECT_EQ(Row(40), (QStringList{"-0.08", "31.72"}));
    EXPECT_EQ(Row(41), (QStringList{"0.00", "32.53"}));
}

TEST_F(ContoursWindow, FailuresEmptyTheGridAndDisablePrint) {
    struct Case {
        QStringList entries;
        QString status;
    };
    const Case cases[] = {
        {{"0", "1001", "100", "1"}, "Limit of 1000 points may be calulated."},
        {{"100", "101", "100", "5"}, "No countours cross between the elevations"},
        {{"100", "100", "100", "5"}, "High elevation must be higher than low elevation"},
        {{"100", "110", "0", "5"}, "Distance must be greater then zero"},
        {{"100", "110", "50", "0"}, "Awaiting valid data entry..."},
        {{"100", "110", "50", ""}, "Awaiting valid data entry..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status.toStdString());
        // A valid set comes first, so each failure is seen to turn Print off and empty a filled
        // grid.
        TypeEntries({"100", "110", "50", "2"});
        ASSERT_TRUE(PrintEnabled());
        TypeEntries(c.entries);
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(G()->RowCount(), 0);
        EXPECT_FALSE(PrintEnabled());
    }
}

TEST_F(ContoursWindow, MetricConvertsTheEntriesAndListsAgain) {
    TypeEntries({"100", "110", "50", "2"});
    // Switching to metric converts the typed feet entries and lists again; the 2 ft interval
    // becomes 0.6096 m, shown as 0.610.
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(Rows(), (QStringList{"30.480/0.000", "31.090/3.048", "31.699/6.096", "32.309/9.144", "32.918/12.192",
                                   "33.528/15.240"}));
    EXPECT_EQ(G()->ColumnCaption(0), "Elevation (m)");
    EXPECT_EQ(Entry(3)->text(), "0.610");
    EXPECT_EQ(w->UnitLabelAt(0)->text(), "m");
    // A second Metric while already in metric converts nothing: the low still holds 30.48, which
    // is 100 ft in metres.
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(Entry(0)->EditValue(), "30.48");
    // Back in English the rows match the original listing exactly.
    w->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(Rows(), (QStringList{"100.00/0.00", "102.00/10.00", "104.00/20.00", "106.00/30.00", "108.00/40.00",
                                   "110.00/50.00"}));
    // With an empty entry a switch reports it.
    Type(2, "");
    // A switch with the distance empty reports awaiting data and leaves Print off.
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(Status(), "Awaiting valid data entry...");
    EXPECT_FALSE(PrintEnabled());
}

TEST_F(ContoursWindow, HelpOpensFromTheCaptionStrip) {
    QTest::mouseClick(w->btnCaptionHelpAll(), Qt::LeftButton);
    // Exactly one URL is recorded for the click, and the help file it names must exist on disk.
    ASSERT_EQ(hooks.opened.size(), 1u);
    const QString path = hooks.opened[0].toLocalFile();
    EXPECT_TRUE(path.endsWith("/help/contours.html")) << path.toStdString();
    EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
}

// Whatever is typed or pasted: no hang, nothing shown with inf, nan, an
// exponent or a number beyond 1e12, and Print disabled on every failure.
TEST_F(ContoursWindow, HostileInputsNeverShowBadNumbersAndFailuresDisablePrint) {
    const QString huge(40, '9');
    const QString awaiting = "Awaiting valid data entry...";
    struct Case {
        QStringList entries;
        QString status;
    };
    // An interval of 0.001 over a rise of 10 is 10000 intervals, past the limit; an interval of
    // 99999 has no contour between 0 and 10.
    const Case cases[] = {
        {{"", "", "", ""}, awaiting},
        // No number: refused in the entry's own words, never read as 0.
        {{"-", "-", ".", "."}, "Invalid value: must be positive and numeric."},
        {{".", "10", "50", "2"}, "Invalid grade: Must be numeric."},
        {{huge, "10", "50", "2"}, test::kTooLargeRefusal},
        {{"0", huge, "50", "2"}, test::kTooLargeRefusal},
        {{"0", "10", huge, "2"}, test::kTooLargeRefusal},
        {{"0", "10", "50", huge}, test::kTooLargeRefusal},
        {{"0", "10", "50", "99999"}, "No countours cross between the elevations"},
        {{"-10", "-5", "50", "2"}, "Data entry okay"},
        {{"0", "10", "-50", "2"}, "Distance must be greater then zero"},
        {{"0", "10", "50", "-2"}, "Contour interval must be greater then zero"},
        {{"5", "5", "50", "2"}, "High elevation must be higher than low elevation"},
        {{"0", "10", "50", "0"}, awaiting},
        {{"0", "10", "50", "0.0000001"}, awaiting},  // rounded to 0 when left
        {{"0", "10", "50", "0.001"}, "Limit of 1000 points may be calulated."},
        {{"0", "10", "5000000000000", "2"}, test::kTooLargeRefusal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries.join(' ').toStdString());
        // All four values are set directly rather than typed.
        for (int i = 0; i < 4; ++i) Entry(i)->SetEditValue(c.entries[i]);
        // The last pasted and left, as a user would.
        test::PasteInto(Entry(3), c.entries[3].isEmpty() ? QString(" ") : c.entries[3]);
        // Rows are screened for every outcome, before the status is checked.
        for (int r = 0; r < G()->RowCount(); ++r) test::ExpectSoundNumberTexts(Row(r));
        test::ExpectStatus(Status(), c.status);
        // Only failures demand an empty grid and a disabled Print; the negative-elevation case is
        // accepted and keeps its rows.
        if (c.status != "Data entry okay") {
            EXPECT_FALSE(PrintEnabled());
            EXPECT_EQ(G()->RowCount(), 0);
        }
    }
}

class ContoursReport : public test::WindowReportTest<ContoursDriver> {};

TEST_F(ContoursReport, PrintsTheEntriesAndTheGrid) {
    // These are the entries of the second worked example, so the printed rows are known.
    TypeEntries({"100.5", "103.2", "100", "1"});
    ASSERT_TRUE(PrintEnabled());
    const QStringList lines = PrintToPdfLines(*w, "contours.pdf", "Lot 7", "Contours");
    // Printing once must open exactly one preview.
    ASSERT_EQ(previews, 1);
    const QStringList expected = {"Contours",         "Data Entered",         "Low Elevation = 100.50 ft",
                                  "High Elevation = 103.20 ft", "Distance Between = 100.00 ft",
                                  "Contour Interval = 1.00 ft", "Results", "Elevation (ft) Distance (ft)",
                                  "100.50 0.00",      "101.00 18.52",         "103.20 100.00"};
    // The lines must appear in this order, but other lines may come between them: the 102.00 and
    // 103.00 rows are left out.
    test::ExpectLinesInOrder(lines, expected);
}

}  // namespace
}  // namespace velmora
