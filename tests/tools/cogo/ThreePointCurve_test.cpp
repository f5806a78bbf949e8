// The Three Point Curve window driven as a user drives it: typing the three
// points, the units toolbar, Print.
#include "WindowTestSupport.h"

#include "frame/core/Checked.h"
#include "frame/ui/report/FormReport.h"
#include "tools/cogo/ThreePointCurve.h"

#include <QGroupBox>
#include <QToolButton>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Reaches the window through the CoGo group's "Three-Point Curve" menu entry; this hyphenated
// caption differs from the window title that the opening test expects.
class CurveDriver : public test::MenuWindowDriver<ThreePointCurve> {
public:
    CurveDriver() : MenuWindowDriver(ToolGroup::CoGo, "Three-Point Curve") {}
    // Opens in the unit system currently in force, so tests that need metric switch through the
    // units toolbar after opening.
    void Open() { OpenInCurrentSystem(); }

    // The three result texts in display order are the radius point's northing, its easting, then
    // the radius, as the worked cases and the printed report show: 850, 1200 and 250 for the first
    // case.
    QStringList Results() {
        return {w->dxTextEdit1(0)->text(), w->dxTextEdit1(1)->text(), w->dxTextEdit1(2)->text()};
    }
};

// What Results() shows when no curve is defined or a refusal has cleared the results.
const QStringList kNone = {"", "", ""};

using ThreePointCurveWindow = test::WindowTest<CurveDriver>;

TEST_F(ThreePointCurveWindow, OpensWithThreePointsAndTheRadiusPoint) {
    EXPECT_EQ(w->windowTitle(), "Three Point Curve");
    EXPECT_EQ(w->Tag(), "Cogo3PointCurve");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(Results(), kNone);
    // This window keeps no log grid.
    EXPECT_EQ(w->dxGrid1(), nullptr);
    QStringList frames;
    // findChildren gives no fixed order, so the titles are sorted before the compare.
    for (auto* box : w->findChildren<QGroupBox*>()) frames << box->title();
    frames.sort();
    EXPECT_EQ(frames, (QStringList{"1st Point", "2nd Point", "3rd Point", "Radius Point"}));
    // Nine label slots: the northing and easting of the three typed points and of the radius point
    // (indices 0 to 7, even ones northings), then the radius at index 8.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(w->UnitLabelAt(i)->text(), "ft") << i;
        EXPECT_EQ(w->WhatAt(i)->text(), i == 8 ? "Radius" : (i % 2 == 0 ? "Northing" : "Easting")) << i;
    }
    // Entries are numbered two per point, so entry 2 is the second point's northing.
    EXPECT_EQ(Entry(2)->accessibleName(), "2nd Point Northing");
}

TEST_F(ThreePointCurveWindow, WorkedCurvesAndTheirFailures) {
    struct Case {
        QStringList points;
        QString status;
        QStringList shown;
    };
    // Each row lists the six entries as northing, easting pairs. In the first, (1000,1000),
    // (1100,1200) and (1000,1400) all lie 250 from (850,1200): they are 150 and 200 away, and
    // sqrt(150² + 200²) = 250. The fourth is nearly straight, so its centre lies about 5000 to the
    // West. The seventh gives only five texts and must wait for the sixth.
    const Case cases[] = {
        {{"1000", "1000", "1100", "1200", "1000", "1400"}, "Data entry okay", {"850.000", "1200.000", "250.000"}},
        {{"1000", "1000", "1100", "1100", "1200", "1000"}, "Data entry okay", {"1100.000", "1000.000", "100.000"}},
        {{"0", "0", "0.2", "0.2", "0.4", "0"}, "Data entry okay", {"0.200", "0.000", "0.200"}},
        {{"0", "0", "49.999", "-0.25", "99.993", "-1"}, "Data entry okay", {"0.001", "-4999.675", "4999.675"}},
        {{"0", "0", "10", "10", "20", "20"}, "All three points are collinear; circular curve cannot be defined", kNone},
        {{"1000", "1000", "1100", "1200", "1000", "1000"}, "2 or more points are identical", kNone},
        {{"1000", "1000", "1100", "1200", "1000"}, "Awaiting valid data entry...", kNone},
    };
    // The cases run one after another in the same window, without reopening it between cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points.join(' ').toStdString());
        TypeEntries(c.points);
        EXPECT_EQ(w->StatusText(), c.status);
        EXPECT_EQ(Results(), c.shown);
        // Print is on exactly when the calculation succeeded; refusals and the waiting state leave
        // it off.
        EXPECT_EQ(w->btnPrint()->isEnabled(), c.status == "Data entry okay");
    }
    // After a calculation the Calculate button reads Recalculate.
    EXPECT_EQ(w->btnCalculate()->text(), "Recalculate");
}

TEST_F(ThreePointCurveWindow, UnitsSwitchConvertsTheResultsInPlace) {
    TypeEntries({"1000", "1000", "1100", "1100", "1200", "1000"});
    ASSERT_EQ(Results(), (QStringList{"1100.000", "1000.000", "100.000"}));
    // A marker status shows that the switch only converts: a recalculation would overwrite it.
    w->SetStatusText("marker");
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(w->mese, 2);
    // Each length is scaled by 0.3048: 1100 ft to 335.280, 1000 to 304.800, 100 to 30.480.
    EXPECT_EQ(Results(), (QStringList{"335.280", "304.800", "30.480"}));
    EXPECT_EQ(Entry(2)->text(), "335.280");
    EXPECT_EQ(w->UnitLabelAt(8)->text(), "m");
    // No new calculation: the status stands.
    EXPECT_EQ(w->StatusText(), "marker");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    w->UnitsAction("miEnglish")->trigger();
    // Back in feet the results return to their values with three decimals, while the typed entry
    // shows two (1100.00).
    EXPECT_EQ(Results(), (QStringList{"1100.000", "1000.000", "100.000"}));
    EXPECT_EQ(Entry(2)->text(), "1100.00");
}

TEST_F(ThreePointCurveWindow, SwitchToASystemThatCannotShowAValueFails) {
    w->UnitsAction("miMetric")->trigger();
    // In metres the second point lies 999999999999 North, so the centre and radius are about 5e11;
    // in feet they would pass 1e12 (5e11 / 0.3048 ≈ 1.64e12).
    TypeEntries({"0", "0", "999999999999", "0", "0", "1"});
    ASSERT_EQ(w->StatusText(), "Data entry okay");
    ASSERT_EQ(Results(), (QStringList{"499999999999.500", "0.500", "499999999999.500"}));
    // The units still switch and the labels read ft, but the calculation is reported as failed and
    // Print goes off.
    w->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(w->mese, 1);
    EXPECT_EQ(w->UnitLabelAt(2)->text(), "ft");
    EXPECT_EQ(w->StatusText(), CalculationErrorText);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // Beyond 1e12 ft: neither shown nor left in metres under the feet label.
    EXPECT_EQ(Entry(2)->text(), "");
    // Only the easting survives: 0.5 m is 1.640 ft, and the third point's easting of 1 m shows as
    // 3.28.
    EXPECT_EQ(Results(), (QStringList{"", "1.640", ""}));
    EXPECT_EQ(Entry(5)->text(), "3.28");
}

TEST_F(ThreePointCurveWindow, RefusedEntryIsCheckedAfterTheCalculation) {
    TypeEntries({"1000", "1000", "1100", "1200", "1000", "1400"});
    ASSERT_EQ(w->StatusText(), "Data entry okay");
    // ".." passes the keys but not the check: the calculation reads it as 0 first.
    Entry(5)->SetEditValue(QString());
    test::TypeInto(Entry(5), "..", Qt::Key_Tab);
    EXPECT_EQ(w->StatusText(), "Invalid grade: Must be numeric.");
    // What it made of ".." is no answer: nothing of it stays beside the refusal.
    EXPECT_EQ(Results(), (QStringList{"", "", ""}));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // Focus stays in the refused entry so it can be corrected.
    EXPECT_TRUE(Entry(5)->hasFocus());
}

TEST_F(ThreePointCurveWindow, HelpOpensItsPage) {
    QTest::mouseClick(w->btnCaptionHelpAll(), Qt::LeftButton);
    // hooks.opened holds the URLs the window asked to open; exactly one is expected, and the page
    // must exist as a local file.
    ASSERT_EQ(hooks.opened.size(), 1u);
    EXPECT_TRUE(hooks.opened[0].toLocalFile().endsWith("/help/threepointcurve.html"));
    EXPECT_TRUE(QFile::exists(hooks.opened[0].toLocalFile()));
}

TEST_F(ThreePointCurveWindow, HostileEntriesNeverHangOrShowUnprintableNumbers) {
    // Twenty digits, more than a double holds exactly.
    const QString twenty = "12345678901234567890";
    // Exponent forms, twenty-digit values, points a billionth apart, texts of bare signs and dots,
    // and values near 1e308 whose squares overflow a double.
    const QStringList cases[] = {
        {"1e5", "0", "0", "1e5", "1E5", "0"},
        {"1.5e3", "1", "2", "3.5E-2", "5", "8"},
        {twenty, "0", "0", twenty, "0", "0"},
        {"0", "0", twenty, "1", "0", "2"},
        {"0", "0", "0.000000001", "0", "0", "0.000000001"},
        {"0", "0", "0.000000001", "0.000000001", "0.000000002", "0"},
        {"0", "0", "1", "0.000000001", "2", "0"},
        {"-0", "-", ".", "..", "1-2.3.4", "--1"},
        {"1e308", "1e308", "-1e308", "1e308", "0", "0"},
    };
    for (const QStringList& points : cases) {
        SCOPED_TRACE(points.join(' ').toStdString());
        for (int i = 0; i < 6; ++i) Paste(i, points[i]);
        // A round trip through metric and back runs the conversion on whatever each case produced.
        w->UnitsAction("miMetric")->trigger();
        w->UnitsAction("miEnglish")->trigger();
        // The status joins the results in the check, so a failure message may not show inf, nan,
        // an exponent or an over-long number either.
        QStringList shown = Results() << w->StatusText();
        for (const QString& s : shown)
            EXPECT_FALSE(test::ShowsInfNanOrExponent(s, Qt::CaseInsensitive) || test::IsHugeNumberText(s, 20))
                << s.toStdString();
        // A shown radius is taken as success, and Print must follow it.
        const bool ok = !Results()[2].isEmpty();
        EXPECT_EQ(w->btnPrint()->isEnabled(), ok);
        for (int i = 0; i < 6; ++i) EXPECT_FALSE(test::ShowsInfOrNan(Entry(i)->text())) << i;
    }
}

using ThreePointCurveReport = test::WindowReportTest<CurveDriver>;

TEST_F(ThreePointCurveReport, PrintsThePointsAndTheRadiusPointToPdf) {
    TypeEntries({"1000", "1000", "1100", "1200", "1000", "1400"});
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    // The two texts given to the print dialog head the report as its first two lines.
    const QStringList lines = PreviewedLines("Cul-de-sac", "Bulb");
    // 21 lines: the two headings, the title, an unchecked line, the units line, another unchecked
    // line, then the fifteen listed from index 6.
    ASSERT_EQ(lines.size(), 21) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0], "Cul-de-sac");
    EXPECT_EQ(lines[1], "Bulb");
    EXPECT_EQ(lines[2], "Three Point Curve");
    EXPECT_EQ(lines[4], "English Units");
    // Typed values print with two decimals and results with three, each followed by its unit.
    const QStringList rest = {"Data Entered",          "1st Point",           "Northing = 1000.00 ft",
                              "Easting = 1000.00 ft",  "2nd Point",           "Northing = 1100.00 ft",
                              "Easting = 1200.00 ft",  "3rd Point",           "Northing = 1000.00 ft",
                              "Easting = 1400.00 ft",  "Results",             "Radius Point",
                              "Northing = 850.000 ft", "Easting = 1200.000 ft", "Radius = 250.000 ft"};
    for (qsizetype i = 0; i < rest.size(); ++i) EXPECT_EQ(lines[6 + i], rest[i]) << i;
}

// A client reads the point captions as captions: an empty line sets each
// apart from the values above it, and the report keeps Arial's metrics.
TEST_F(ThreePointCurveReport, CaptionsStandApartAndTheFontHasArialMetrics) {
    TypeEntries({"1000", "1000", "1100", "1200", "1000", "1400"});
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    // Writes captions.pdf into the fixture's directory; its lines must not be empty.
    ASSERT_FALSE(PrintToPdfLines(*w, "captions.pdf").isEmpty());
    const QString path = dir.filePath("captions.pdf");
    // The raw text split on newlines keeps the blank lines that the spacing check looks for.
    const QStringList raw = test::PdfText(path).split('\n');
    for (const QString caption : {"2nd Point", "3rd Point", "Radius Point"}) {
        SCOPED_TRACE(caption.toStdString());
        qsizetype at = -1;
        for (qsizetype i = 0; i < raw.size() && at < 0; ++i)
            if (raw[i].trimmed() == caption) at = i;
        // The caption must be found and must not be the first line, so a line above it exists.
        ASSERT_GT(at, 0) << raw.join('\n').toStdString();
        EXPECT_TRUE(raw[at - 1].trimmed().isEmpty()) << raw[at - 1].toStdString();
    }
    const QStringList fonts = test::PdfFontNames(path);
    ASSERT_FALSE(fonts.isEmpty());
    // Every embedded font must be Arial or one of the two fonts that share its metrics.
    for (const QString& font : fonts)
        EXPECT_TRUE(font.startsWith("LiberationSans") || font.startsWith("Arial") || font.startsWith("Arimo"))
            << font.toStdString();
}

}  // namespace
}  // namespace velmora
