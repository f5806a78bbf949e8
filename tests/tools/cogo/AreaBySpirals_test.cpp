// The Area on Spirals window driven as a user drives it: typing the spiral and
// the stretch, the units toolbar and Print.
#include "WindowTestSupport.h"

#include "tools/cogo/AreaBySpirals.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Driver for the CoGo menu's Area on Spirals window. In report order, its six entries are total
// spiral length, radius, length to beginning point, length to end point, length interval and
// offset.
class SpiralsDriver : public test::MenuWindowDriver<AreaBySpirals> {
public:
    SpiralsDriver() : MenuWindowDriver(ToolGroup::CoGo, "Area on Spirals") {}
    void Open() { OpenInCurrentSystem(); }
    // Box 0 is the area in sf (sm in Metric) and box 1 the area in acres (ha).
    QStringList Results() { return {w->dxTextEdit1(0)->text(), w->dxTextEdit1(1)->text()}; }
    bool PrintEnabled() { return w->btnPrint()->isEnabled(); }
};

using SpiralsWindow = test::WindowTest<SpiralsDriver>;

TEST_F(SpiralsWindow, OpensWithSixEntriesAndTheNote) {
    EXPECT_EQ(w->windowTitle(), "Area  on Spirals");
    EXPECT_EQ(w->Tag(), "CogoAreaBySpirals");
    EXPECT_EQ(w->What(4)->text(), "Length Interval (min 0.01)");
    EXPECT_EQ(w->What(6)->text(), "Area");
    EXPECT_EQ(w->Units(5)->text(), "ft");
    // Calculate is hidden because the results follow each edit.
    EXPECT_FALSE(w->btnCalculate()->isVisible());
    EXPECT_FALSE(PrintEnabled());
    EXPECT_EQ(Results(), (QStringList{"", ""}));
}

TEST_F(SpiralsWindow, WorkedStretchesTypedAsAUserTypesThem) {
    struct Case {
        QStringList entries;
        QStringList shown;
        QString status;
    };
    // Print is expected to be enabled only alongside this status.
    const QString ok = "Data entry okay";
    // A total length of 1000 on radius 100 gives a spiral angle of L/(2R) = 5 rad, about 286°,
    // past the 90° limit. 300 on 1000 gives 0.15 rad, about 8.6°. An end length equal to the
    // beginning length is refused, and an offset of -10 gives more area than +10.
    const Case cases[] = {
        {{"300", "1000", "0", "300"}, {"1123.44 sf", "0.03 acres"}, ok},
        {{"300", "1000", "0", "300", "10"}, {"1122.30 sf", "0.03 acres"}, ok},
        {{"300", "1000", "100", "250"}, {"163.99 sf", "0.00 acres"}, ok},
        {{"300", "1000", "0", "300", "", "-10"}, {"1135.83 sf", "0.03 acres"}, ok},
        {{"300", "1000", "0", "300", "", "10"}, {"1111.11 sf", "0.03 acres"}, ok},
        {{"300", "1000", "300", "300"}, {"", ""}, "Length to end point must be greater than length to beginning point"},
        {{"300", "0", "0", "300"}, {"", ""}, "Awaiting valid data entry..."},
        {{"300", "", "0", "300"}, {"", ""}, "Awaiting valid data entry..."},
        {{"1000", "100", "0", "1000"}, {"", ""}, "Spiral too long: spiral angle exceeds 90 degrees"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries.join(' ').toStdString());
        TypeEntries(c.entries);
        EXPECT_EQ(Results(), c.shown);
        EXPECT_EQ(w->StatusText(), c.status);
        EXPECT_EQ(PrintEnabled(), c.status == ok);
    }
}

TEST_F(SpiralsWindow, UnitsSwitchConvertsAndRecalculates) {
    TypeEntries({"300", "1000", "0", "300"});
    ASSERT_EQ(Results()[0], "1123.44 sf");
    w->UnitsAction("miMetric")->trigger();
    // 300 ft × 0.3048 = 91.440 m.
    EXPECT_EQ(Entry(0)->text(), "91.440");
    EXPECT_EQ(w->Units(0)->text(), "m");
    // The same stretch in metric: about 1123.4 sf × 0.09290304 ≈ 104.37 sm, and 104.369 / 10000
    // rounds to 0.010 ha.
    EXPECT_EQ(Results(), (QStringList{"104.369 sm", "0.010 ha"}));
    w->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(Results(), (QStringList{"1123.44 sf", "0.03 acres"}));
}

TEST_F(SpiralsWindow, ARefusedLengthLeavesNoAreaBeside) {
    TypeEntries({"300", "1000", "0", "300"});
    ASSERT_EQ(Results()[0], "1123.44 sf");
    // "2..5" is refused with a message, and both results are cleared rather than keeping the last
    // area.
    Paste(3, "2..5");
    EXPECT_EQ(w->StatusText(), "Invalid value: must be positive and numeric.");
    EXPECT_EQ(Results(), (QStringList{"", ""}));
    EXPECT_FALSE(PrintEnabled());
    // Retyping a valid length recalculates at once.
    Paste(3, "300");
    EXPECT_EQ(Results()[0], "1123.44 sf");
}

TEST_F(SpiralsWindow, HostileEntriesEndWithoutAHangOrAnUnprintableNumber) {
    const QString twenty = "12345678901234567890";
    // Exponent forms, 20-digit lengths, a 1000000 end length, an interval of 0.000001 on a 300 ft
    // stretch, all zeros, negatives and an interval beyond the double range. Each case must finish
    // without hanging.
    const QStringList cases[] = {
        {"3e2", "1E3", "0", "3e2", "1e-2", "1e1"},
        {twenty, twenty, "0", twenty, "", ""},
        {"300", "1000", "0", "1000000", "0.01", ""},
        {"300", "1000", "0", "300", "0.000001", ""},
        {"0", "0", "0", "0", "0", "0"},
        {"-300", "-1000", "-10", "-5", "-1", "-5"},
        {"1", "0.001", "0", twenty, "", ""},
        {"300", "1000", "0", "300", "1e999", "1e308"},
    };
    for (const QStringList& entries : cases) {
        SCOPED_TRACE(entries.join(' ').toStdString());
        // Writes all six entries, including the empty strings.
        for (int i = 0; i < 6; ++i) Paste(i, entries[i]);
        w->UnitsAction("miMetric")->trigger();
        w->UnitsAction("miEnglish")->trigger();
        for (int i = 0; i < 6; ++i) EXPECT_FALSE(test::ShowsInfOrNan(Entry(i)->text())) << i;
        const QStringList shown = Results() << w->StatusText();
        for (const QString& s : shown)
            EXPECT_FALSE(test::ShowsInfNanOrExponent(s, Qt::CaseInsensitive) || test::IsHugeNumberText(s, 24))
                << "[" << s.toStdString() << "]";
        // Print is enabled exactly when an area is shown.
        EXPECT_EQ(PrintEnabled(), !Results()[0].isEmpty());
    }
}

using SpiralsMetricWindow = test::WindowTest<SpiralsDriver>;

TEST_F(SpiralsMetricWindow, TypedInAMetricWindow) {
    // Closes and reopens the window so that it starts in the system set here; the sm and ha units
    // below show it is Metric.
    Close();
    App().DefaultSystem = 2;
    OpenInCurrentSystem();
    ASSERT_EQ(w->mese, 2);
    TypeEntries({"300", "1000", "0", "300"});
    // The same figures read as metres give 1123.442 sm, the English case's number in its own
    // units, and 1123.442 / 10000 = 0.112 ha.
    EXPECT_EQ(Results(), (QStringList{"1123.442 sm", "0.112 ha"}));
}

using SpiralsReport = test::WindowReportTest<SpiralsDriver>;

TEST_F(SpiralsReport, PrintsTheEntriesAndBothAreas) {
    TypeEntries({"300", "1000", "0", "300", "10", "-10"});
    ASSERT_TRUE(PrintEnabled());
    const QStringList lines = PreviewedLines("Ramp", "Spiral");
    const QStringList tail = lines.mid(lines.indexOf("Data Entered"));
    // The expected areas are read back from the window, so the report must print exactly what is
    // shown, with the entries at two decimals in ft.
    EXPECT_EQ(tail, (QStringList{"Data Entered", "Total Spiral Length = 300.00 ft", "Radius = 1000.00 ft",
                                 "Length to Beg Pt = 0.00 ft", "Length to End Pt = 300.00 ft",
                                 "Length Interval (min 0.01) = 10.00 ft", "Offset = -10.00 ft", "Results",
                                 "Area = " + Results()[0], "Area = " + Results()[1]}))
        << lines.join('\n').toStdString();
}

}  // namespace
}  // namespace velmora
