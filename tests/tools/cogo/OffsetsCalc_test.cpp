/*
 * Tests the offsets calculation without its window. LockBaseline reads six entry texts into a
 * Baseline, or refuses them with the entry to focus and a status text. ComputeStationOffset then
 * takes that baseline, a Northing text, an Easting text and a units system, and returns an
 * OffsetRow: station, offset and side texts plus the numbers behind them. The helpers lock
 * tangents, curves and spirals from texts as the window types them. Row cuts a result down to its
 * three shown texts, so tables of worked cases can be compared field by field.
 */
#include "tools/cogo/OffsetsCalc.h"
#include "tests/support/CalcTestSupport.h"

#include "frame/core/Checked.h"
#include "frame/core/SurveyGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

namespace velmora::offsets_calc_test {
namespace {

// A baseline locked from entry texts as the window's Lock reads them.
Baseline Lock(BaselineKind kind, const std::string& azimuth, const std::string& e4, const std::string& e5,
              bool increasing = true, const std::string& north = "5000", const std::string& east = "5000",
              const std::string& station = "1000") {
    // Locks from texts only. Each call starts at 5000, 5000, station 1000 unless told otherwise,
    // so one table can mix baseline kinds.
    BaselineEntries in;
    in.kind = kind;
    in.increasing = increasing;
    // The six slots follow the window's entries 0 to 5: Northing, Easting, Station, azimuth, then
    // the two kind-dependent entries.
    in.texts = {north, east, station, azimuth, e4, e5};
    const LockResult r = LockBaseline(in);
    // EXPECT rather than ASSERT. A refused lock is reported with its status, and the helper still
    // returns whatever baseline came back, so later checks in the same test still run.
    EXPECT_EQ(r.outcome, LockOutcome::Locked) << r.status;
    return r.baseline;
}

// Starts at station 10+00 with azimuth 45 and length 500. Entry 4 holds "n/a" because a tangent
// does not use it. For the point 5100, 5200: dN 100 and dE 200 give along = 300/√2 = 212.13, so
// station 12+12.13; offset = 100/√2 = 70.71, on the east side, so Right. Decreasing stations give
// 1000 − 212.13 = 7+87.87.
Baseline Tangent(bool increasing = true) { return Lock(BaselineKind::Tangent, "45", "n/a", "500", increasing); }
// Azimuth 0, the radius in entry 4 and length 300. With radius 500 the centre lies at 5000, 5500.
// For 5200, 5100 the centre is 447.21 away, so the offset is 500 − 447.21 = 52.79. The swept angle
// is 26.565° = 0.46365 rad, and 0.46365 × 500 = 231.82, giving 12+31.82.
Baseline Curve(const std::string& radius) { return Lock(BaselineKind::CircularCurve, "0", radius, "300"); }
// Length 300 in entry 4 and the radius in entry 5. A negative radius turns the spiral left, which
// mirrors the sides of the rows.
Baseline Spiral(const std::string& azimuth, const std::string& radius) {
    return Lock(BaselineKind::Spiral, azimuth, "300", radius);
}

// The three texts a grid row shows, compared as a unit. The stream operator lets a failing case
// print station | offset | side.
struct Shown {
    std::string station, offset, side;
    bool operator==(const Shown&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Shown& s) {
    return os << s.station << " | " << s.offset << " | " << s.side;
}

// System 1 gives the foot-style texts (two decimals, stations as 12+12.13). System 2 gives the
// metric ones (three decimals, stations as 0+563.640).
Shown Row(const Baseline& b, const std::string& n, const std::string& e, std::int32_t system = 1) {
    const OffsetRow r = ComputeStationOffset(b, n, e, system);
    return {r.stationText, r.offsetText, r.sideText};
}

// Beyond the end is shown as "Range"; behind the beginning as "Range!". Both leave the side empty,
// and the exclamation mark is their only difference.
const Shown kBeyond{"Out of", "Range", ""};
const Shown kBehind{"Out of", "Range!", ""};

// The two near-beginning cases are 0.0007 and 0.0014 behind along the 45° line; each coordinate is
// short by that distance over √2. They put the tolerance for "behind" somewhere between those two
// distances. Curve outside: 5300, 5000 is 583.10 from the centre, an offset of 83.10 outside a
// right-turning curve, so Left.
TEST(OffsetsCalc, WorkedRowsOfEachBaselineType) {
    struct Case {
        const char* what;
        Baseline baseline;
        const char* n;
        const char* e;
        Shown shown;
    };
    const Case cases[] = {
        {"tangent right", Tangent(), "5100", "5200", {"12+12.13", "70.71", "Right"}},
        {"tangent left", Tangent(), "5200", "5100", {"12+12.13", "70.71", "Left"}},
        {"tangent decreasing", Tangent(false), "5100", "5200", {"7+87.87", "70.71", "Right"}},
        {"tangent beyond its end", Tangent(), "5400", "5420", kBeyond},
        {"tangent beyond its end, decreasing", Tangent(false), "5400", "5420", kBeyond},
        {"0.0007 behind the beginning", Tangent(), "4999.999505025253", "4999.999505025253", {"10+00.00", "0.00", "Right"}},
        {"0.0014 behind the beginning", Tangent(), "4999.9990100505065", "4999.9990100505065", kBehind},
        {"curve right", Curve("500"), "5200", "5100", {"12+31.82", "52.79", "Right"}},
        {"curve, outside", Curve("500"), "5300", "5000", {"12+70.21", "83.10", "Left"}},
        {"curve beyond its end", Curve("500"), "5400", "5300", kBeyond},
        {"curve turning left", Curve("-500"), "5200", "4900", {"12+31.82", "52.79", "Left"}},
        // 200 degrees round the curve: behind the beginning on the forward tangent.
        {"curve past the half circle", Curve("500"), "4828.98993", "5969.84631", kBehind},
        {"spiral right", Spiral("0", "1000"), "5200", "5020", {"12+01.14", "15.52", "Right"}},
        {"spiral left, settled foot", Spiral("0", "1000"), "5200", "4980", {"11+98.48", "24.40", "Left"}},
        {"spiral turning left", Spiral("0", "-1000"), "5200", "4980", {"12+01.14", "15.52", "Left"}},
        {"spiral normal above a whole turn", Spiral("300", "1000"), "5150", "4900", {"11+65.16", "77.48", "Right"}},
        {"spiral, foot beyond Ls", Spiral("0", "1000"), "5400", "5060", kBeyond},
    };
    // c.what names the failing case in the message.
    for (const Case& c : cases) EXPECT_EQ(Row(c.baseline, c.n, c.e), c.shown) << c.what;
}

TEST(OffsetsCalc, TheRowsNumbersBehindTheTexts) {
    // Worked example: (400 + 420)/√2 = 579.83 along, past the 500-long tangent. The Northing is
    // still echoed as "5400.00" on an out-of-range row.
    OffsetRow r = ComputeStationOffset(Tangent(), "5400", "5420", 1);
    EXPECT_NEAR(r.along, 579.83, 0.005);
    EXPECT_EQ(r.outcome, OffsetOutcome::BeyondEnd);
    EXPECT_EQ(r.northText, "5400.00");

    // 5400, 5300 lies at 63.43° = 1.1071 rad round the curve. 1.1071 × 500 = 553.57, which is past
    // the 300 length.
    r = ComputeStationOffset(Curve("500"), "5400", "5300", 1);
    EXPECT_NEAR(r.along, 553.57, 0.005);

    // The search stops within 0.002 of the foot; the shown figures are the exact foot's.
    r = ComputeStationOffset(Spiral("0", "1000"), "5200", "4980", 1);
    EXPECT_NEAR(r.along, 198.4849, 5e-5);
    EXPECT_FALSE(r.right);
    r = ComputeStationOffset(Spiral("0", "1000"), "5200", "5020", 1);
    // The spiral's foot search reports its pass count; these two points settle in 4 and 5 passes.
    EXPECT_EQ(r.passes, 4);
    r = ComputeStationOffset(Spiral("300", "1000"), "5150", "4900", 1);
    EXPECT_EQ(r.passes, 5);
    EXPECT_EQ(r.outcome, OffsetOutcome::Located);
}

// For each point, measures the vector from the spiral point at the found along to the entered
// point. Its component along the direction b.azimuth + p.T must vanish, which checks that the
// offset line is square there. The offset must also equal that vector's length.
TEST(OffsetsCalc, SettledFootIsSquareToTheSpiral) {
    const Baseline b = Spiral("0", "1000");
    for (const auto& [n, e] : {std::pair{"5200", "4980"}, {"5100", "5100"}, {"5250", "4950"}, {"5001", "5000.5"}}) {
        const OffsetRow r = ComputeStationOffset(b, n, e, 2);
        ASSERT_EQ(r.outcome, OffsetOutcome::Located) << n;
        // Offset 0 asks for the point on the spiral itself at r.along.
        const SpiralPoint p = SpiralPointOffset(b.north, b.east, b.azimuth, b.spiralA, r.along, 0);
        const Course c = InverseCourse(r.north - p.SpiralNorth, r.east - p.SpiralEast);
        const double tangent = b.azimuth + p.T;
        // Distance × cos(difference of azimuths) is the along-direction component of the vector.
        // Under 1e-7 means the foot lies within that distance of square.
        EXPECT_LT(std::fabs(c.Distance * std::cos(c.Azimuth - tangent)), 1e-7) << n;
        EXPECT_NEAR(r.offset, c.Distance, 1e-9) << n;
    }
}

TEST(OffsetsCalc, MetricRows) {
    // Start 1000, 1000, station 500, length 200. For 1030, 1060: along 90/√2 = 63.640, so 563.640
    // or 0+563.640; offset 30/√2 = 21.213.
    const Baseline b = Lock(BaselineKind::Tangent, "45", "n/a", "200", true, "1000", "1000", "500");
    const OffsetRow r = ComputeStationOffset(b, "1030", "1060", 2);
    EXPECT_EQ((Shown{r.stationText, r.offsetText, r.sideText}), (Shown{"0+563.640", "21.213", "Right"}));
    EXPECT_EQ(r.northText, "1030.000");
    EXPECT_EQ(r.eastText, "1060.000");
    // The English tangent in metres, as a units switch gives it.
    const Baseline m = Lock(BaselineKind::Tangent, "45", "n/a", "152.4", true, "1524", "1524", "304.8");
    EXPECT_EQ(Row(m, "1554.48", "1584.96", 2), (Shown{"0+369.458", "21.553", "Right"}));
}

TEST(OffsetsCalc, CoincidentPointsAndHugeValuesFail) {
    // A point on the beginning gives no direction to measure from, and throws CalcError.
    EXPECT_THROW(ComputeStationOffset(Tangent(), "5000", "5000", 1), CalcError);
    EXPECT_THROW(ComputeStationOffset(Spiral("0", "1000"), "5000", "5000", 1), CalcError);
    // The centre of the curve.
    EXPECT_THROW(ComputeStationOffset(Curve("500"), "5000", "5500", 1), CalcError);
    // Twenty digits and an overflowing exponent both throw, instead of giving a row.
    EXPECT_THROW(ComputeStationOffset(Tangent(), "12345678901234567890", "5000", 1), CalcError);
    EXPECT_THROW(ComputeStationOffset(Tangent(), "1e400", "5000", 1), CalcError);
    // An exponent text is read whole.
    EXPECT_EQ(Row(Tangent(), "5.1e3", "5200"), (Shown{"12+12.13", "70.71", "Right"}));
}

// A far point may either throw CalcError or give a row. A row must stay within 99 passes and
// 20-character texts. The empty catch accepts the throw as a valid end.
TEST(OffsetsCalc, FarPointsEndWithinTheirBounds) {
    const Baseline b = Spiral("0", "1000");
    for (const char* n : {"-900000", "900000", "5000.001", "5500", "99999999999"}) {
        SCOPED_TRACE(n);
        try {
            const OffsetRow r = ComputeStationOffset(b, n, "5700", 1);
            EXPECT_LE(r.passes, 99);
            EXPECT_LE(r.stationText.size(), 20u);
            EXPECT_LE(r.offsetText.size(), 20u);
        } catch (const CalcError&) {
        }
    }
}

TEST(OffsetsCalc, LockReadsAndRewritesTheEntries) {
    BaselineEntries in;
    in.kind = BaselineKind::Spiral;
    in.increasing = false;
    // The azimuth is typed in degrees-minutes-seconds; 300°30' reads as 300.5°.
    in.texts = {"5000", "5000.5", "1000", "300\xC2\xB0" "30'00\"", "300", "-1000"};
    const LockResult r = LockBaseline(in);
    ASSERT_EQ(r.outcome, LockOutcome::Locked);
    // Numeric entries come back with three decimals. The azimuth keeps its degree-minute-second
    // form.
    EXPECT_EQ(r.rewritten, (std::array<std::string, 6>{"5000.000", "5000.500", "1000.000", "300\xC2\xB0" "30'00\"",
                                                        "300.000", "-1000.000"}));
    EXPECT_DOUBLE_EQ(r.baseline.azimuth, 300.5 * Pi / 180);
    // The spiral constant equals 1800000 / (radius × π × length), sign included. Here that is
    // −1000 and 300.
    EXPECT_DOUBLE_EQ(r.baseline.spiralA, 1800000 / (-1000 * Pi * 300));
    // Decreasing stations lock as stationSign −1.
    EXPECT_EQ(r.baseline.stationSign, -1);

    in.kind = BaselineKind::Tangent;
    in.texts = {"5000", "5000", "1000", "45", "n/a", "500"};
    const LockResult t = LockBaseline(in);
    ASSERT_EQ(t.outcome, LockOutcome::Locked);
    // For a tangent both kind-dependent texts come back empty, yet the length 500 is still held in
    // endLength.
    EXPECT_EQ(t.rewritten[4], "");
    EXPECT_EQ(t.rewritten[5], "");
    EXPECT_EQ(t.baseline.endLength, 500);
    EXPECT_EQ(t.baseline.endStation, 1000);
}

TEST(OffsetsCalc, LockRefusals) {
    struct Case {
        const char* what;
        BaselineKind kind;
        std::array<std::string, 6> texts;
        int focus;
        const char* status;
    };
    const std::string huge = "12345678901234567890";
    // Each refusal names the entry that gets focus, and one of three shared status texts.
    // "45.6000" is refused because, in d.mmss form, it means 60 minutes. Radius 500 refuses length
    // 1570.8 as longer than the half circle, with the focus on the length. Length 1000 on radius
    // 100 is refused as a spiral beyond a quarter turn, with the focus on the spiral length.
    const Case cases[] = {
        {"longer than the half circle", BaselineKind::CircularCurve, {"0", "0", "0", "0", "500", "1570.8"}, 5,
         CurveLengthRangeText},
        {"minutes of 60", BaselineKind::Tangent, {"0", "0", "0", "45.6000", "n/a", "10"}, 3, OffsetsWaitingText},
        {"no azimuth", BaselineKind::Tangent, {"0", "0", "0", "", "n/a", "10"}, 3, OffsetsWaitingText},
        {"spiral length 0", BaselineKind::Spiral, {"0", "0", "0", "0", "0", "1000"}, 4, OffsetsWaitingText},
        {"spiral radius 0", BaselineKind::Spiral, {"0", "0", "0", "0", "300", "0"}, 5, OffsetsWaitingText},
        {"curve radius 0", BaselineKind::CircularCurve, {"0", "0", "0", "0", "0", "0"}, 4, OffsetsWaitingText},
        {"spiral beyond a quarter turn", BaselineKind::Spiral, {"0", "0", "0", "0", "1000", "100"}, 4,
         SpiralAngleTooLargeText},
        {"a 20-digit northing", BaselineKind::Tangent, {huge, "0", "0", "0", "n/a", "10"}, 0, OffsetsWaitingText},
        {"a 20-digit radius", BaselineKind::Spiral, {"0", "0", "0", "0", "300", huge}, 5, OffsetsWaitingText},
        {"an overflowing station", BaselineKind::Tangent, {"0", "0", "1e400", "0", "n/a", "10"}, 2, OffsetsWaitingText},
        {"a 20-digit tangent length", BaselineKind::Tangent, {"0", "0", "0", "0", "n/a", huge}, 5, OffsetsWaitingText},
    };
    // The increasing flag is left at its default; only kind and texts vary per case.
    for (const Case& c : cases) {
        BaselineEntries in;
        in.kind = c.kind;
        in.texts = c.texts;
        const LockResult r = LockBaseline(in);
        EXPECT_EQ(r.outcome, LockOutcome::Refused) << c.what;
        EXPECT_EQ(r.focusEntry, c.focus) << c.what;
        EXPECT_EQ(r.status, c.status) << c.what;
    }
}

TEST(OffsetsCalc, HalfCircleLimitAndItsHint) {
    // The hint is π × |radius| in the system's decimals. π × 500 = 1570.796, shown as 1570.80 in
    // feet and as 1570.796 in metres.
    EXPECT_EQ(CurveLengthHint("500", 1), "Curve length must be less than 1570.80");
    EXPECT_EQ(CurveLengthHint("-500", 2), "Curve length must be less than 1570.796");
    // An empty radius, or one too large to show, gives no hint.
    EXPECT_EQ(CurveLengthHint("", 1), "");
    EXPECT_EQ(CurveLengthHint("1e300", 1), "");
    BaselineEntries in;
    in.kind = BaselineKind::CircularCurve;
    in.texts = {"5000", "5000", "1000", "0", "500", "1570.79"};
    // 1570.79 is just under π × 500, so it locks; 1570.8 rounds up past the limit and is refused.
    EXPECT_EQ(LockBaseline(in).outcome, LockOutcome::Locked);
    in.texts[5] = "1570.8";
    EXPECT_EQ(LockBaseline(in).outcome, LockOutcome::Refused);
    // A re-lock after a units switch takes the converted values as they are.
    EXPECT_EQ(LockBaseline(in, false).outcome, LockOutcome::Locked);
    // Even without the half-circle check, a zero radius and length are still refused.
    in.texts[4] = "0";
    in.texts[5] = "0";
    EXPECT_EQ(LockBaseline(in, false).outcome, LockOutcome::Refused);
    // A converted value too large to show is refused on a re-lock too.
    in.texts = {"5000", "3280839895013.12", "1000", "0", "500", "1000"};
    const LockResult large = LockBaseline(in, false);
    EXPECT_EQ(large.outcome, LockOutcome::Refused);
    // The refusal focuses entry 1, the Easting that holds the oversized value.
    EXPECT_EQ(large.focusEntry, 1);
}

// Near a baseline's start, far from the origin: a spiral's offset there is
// below the coordinates' rounding, and the rows are worked relative to the
// start, so every kind gives the figures it gives near the origin.
TEST(OffsetsCalc, PointsNearTheStartAtSurveyCoordinates) {
    // Each case is a point just beyond the start, given relative to it, with an expected row. That
    // row must come out the same at both starting coordinates.
    struct Case {
        const char* what;
        BaselineKind kind;
        const char* e4;
        const char* e5;
        const char* dN;  // the point relative to the start
        const char* dE;
        std::int32_t system;
        Shown shown;
    };
    const Case cases[] = {
        {"spiral, on its tangent", BaselineKind::Spiral, "100", "1000", "0.030", "0.000", 1, {"0+00.03", "0.00", "Left"}},
        {"spiral, right of it", BaselineKind::Spiral, "100", "1000", "0.030", "0.010", 2,
         {"0+000.030", "0.010", "Right"}},
        {"spiral turning left", BaselineKind::Spiral, "100", "-1000", "0.040", "-0.004", 2,
         {"0+000.040", "0.004", "Left"}},
        {"tangent", BaselineKind::Tangent, "n/a", "100", "0.030", "0.000", 1, {"0+00.03", "0.00", "Right"}},
        {"tangent, left of it", BaselineKind::Tangent, "n/a", "100", "0.030", "-0.002", 2,
         {"0+000.030", "0.002", "Left"}},
        {"curve, on its tangent", BaselineKind::CircularCurve, "1000", "300", "0.030", "0.000", 1,
         {"0+00.03", "0.00", "Left"}},
        {"curve, inside", BaselineKind::CircularCurve, "1000", "300", "0.030", "0.005", 2,
         {"0+000.030", "0.005", "Right"}},
    };
    for (const Case& c : cases) {
        // Near the origin, and then at survey-sized coordinates where the doubles carry fewer
        // decimals.
        for (const auto& [north, east] : {std::pair{5000.0, 2000.0}, {5000000.0, 2000000.0}}) {
            SCOPED_TRACE(std::string(c.what) + (north > 1e6 ? ", survey coordinates" : ", near the origin"));
            const Baseline b =
                Lock(c.kind, "0", c.e4, c.e5, true, test::FixedText(north, 3), test::FixedText(east, 3), "0");
            // Six decimals keep the small relative offsets in the point texts.
            const std::string n = test::FixedText(north + test::ReadNumber(c.dN), 6);
            const std::string e = test::FixedText(east + test::ReadNumber(c.dE), 6);
            // A point exactly on the straight start line shows Left for the right-turning spiral
            // and curve. The tangent shows Right, where the offset is zero.
            EXPECT_EQ(Row(b, n, e, c.system), c.shown);
        }
    }
}

// A tangent along an axis: a point on it has no offset, and a point square to
// its beginning is at the beginning's station, exactly, near the origin and at
// survey coordinates.
TEST(OffsetsCalc, TangentsAlongTheAxesPlacePointsOnAndSquareToThemExactly) {
    struct Case {
        const char* azimuth;
        double alongN, alongE;  // the unit step along the tangent
    };
    // Azimuth 360 must act as 0. Each step is the unit vector of that azimuth, north then east.
    const Case cases[] = {{"0", 1, 0}, {"90", 0, 1}, {"180", -1, 0}, {"270", 0, -1}, {"360", 1, 0}};
    for (const auto& [north, east] : {std::pair{5000.0, 5000.0}, std::pair{5000000.0, 2000000.0}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.azimuth) + " from N " + std::to_string(north));
            const Baseline b = Lock(BaselineKind::Tangent, c.azimuth, "n/a", "500", true, test::FixedText(north, 3),
                                    test::FixedText(east, 3));
            // 120.25 along the tangent.
            const OffsetRow on = ComputeStationOffset(b, test::FixedText(north + 120.25 * c.alongN, 3),
                                                      test::FixedText(east + 120.25 * c.alongE, 3), 1);
            // Exact equality, not EXPECT_NEAR. Along an axis the along and offset must come out
            // with no rounding at all.
            EXPECT_EQ(on.offset, 0.0);
            EXPECT_EQ(on.along, 120.25);
            EXPECT_EQ(on.stationText, "11+20.25");
            EXPECT_EQ(on.offsetText, "0.00");
            // 30.5 to the right of the beginning: right of a course is a quarter turn clockwise.
            const OffsetRow square = ComputeStationOffset(b, test::FixedText(north - 30.5 * c.alongE, 3),
                                                          test::FixedText(east + 30.5 * c.alongN, 3), 1);
            // A point square to the beginning must read as exactly on it, not as behind it.
            EXPECT_EQ(square.along, 0.0);
            EXPECT_EQ(square.offset, 30.5);
            EXPECT_EQ(square.stationText, "10+00.00");
            EXPECT_EQ(square.sideText, "Right");
        }
    }
}

}  // namespace
}  // namespace velmora::offsets_calc_test
