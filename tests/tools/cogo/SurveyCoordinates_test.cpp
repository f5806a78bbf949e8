// Coordinate geometry far from the origin: a problem moved to survey
// coordinates (N 5,000,000, E 2,000,000 added to every typed point) gives the
// same figures, moved. Seeded random problems near the origin for every
// calculation that takes coordinates.
#include "tests/support/CalcTestSupport.h"
#include "tests/support/CrossingCalcTestSupport.h"
#include "tools/cogo/AreaByCoordinatesCalc.h"
#include "tools/cogo/IntersectingLinesCalc.h"
#include "tools/cogo/IntersectingSpiralsCalc.h"
#include "tools/cogo/OffsetsCalc.h"
#include "tools/cogo/ThreePointCurveCalc.h"
#include "tools/cogo/TraverseCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace velmora;

namespace {

constexpr std::int64_t kNorth = 5000000;
constexpr std::int64_t kEast = 2000000;

// A shown or typed number text moved by a whole number, worked on its decimal
// digits so the moved text has the digits of the original.
std::string Moved(const std::string& text, std::int64_t by) {
    if (text.empty()) return text;
    const bool negative = text[0] == '-';
    const std::string digits = negative ? text.substr(1) : text;
    const size_t point = digits.find('.');
    const size_t decimals = point == std::string::npos ? 0 : digits.size() - point - 1;
    std::string whole = digits.substr(0, point);
    if (point != std::string::npos) whole += digits.substr(point + 1);
    std::int64_t scale = 1;
    for (size_t i = 0; i < decimals; ++i) scale *= 10;
    std::int64_t v = std::stoll(whole);
    if (negative) v = -v;
    v += by * scale;
    const bool below = v < 0;
    if (below) v = -v;
    std::string out = std::to_string(v / scale);
    if (decimals > 0) {
        std::string frac = std::to_string(v % scale);
        out += "." + std::string(decimals - frac.size(), '0') + frac;
    }
    return below ? "-" + out : out;
}

class Problems {
public:
    explicit Problems(std::uint64_t seed) : rng_(seed) {}
    // A number with three decimals between lo and hi.
    std::string Number(double lo, double hi) {
        std::uniform_int_distribution<std::int64_t> d(static_cast<std::int64_t>(lo * 1000),
                                                      static_cast<std::int64_t>(hi * 1000));
        return test::UnitsText(d(rng_), 3);
    }
    double Real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    int Whole(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    // An azimuth as the entries take it, d.mmss.
    std::string Azimuth() {
        char buf[24];
        std::snprintf(buf, sizeof buf, "%d.%02d%02d", Whole(0, 359), Whole(0, 59), Whole(0, 59));
        return buf;
    }

private:
    std::mt19937_64 rng_;
};

std::string Text(double v) { return test::FixedText(v, 3); }

// The problem moved to survey coordinates shows the same figures, its
// points moved; no direction shows as a whole turn.
void ExpectTheSameMoved(const IntersectingLinesInput& here, bool& solved) {
    IntersectingLinesInput there = here;
    for (int k : {0, 2}) there.entries[static_cast<size_t>(k)] = Moved(here.entries[static_cast<size_t>(k)], kNorth);
    for (int k : {1, 3}) there.entries[static_cast<size_t>(k)] = Moved(here.entries[static_cast<size_t>(k)], kEast);
    const IntersectingLinesResult a = CalculateIntersectingLines(here);
    const IntersectingLinesResult b = CalculateIntersectingLines(there);
    ASSERT_EQ(a.status, b.status);
    ASSERT_EQ(a.solved, b.solved);
    solved = a.solved;
    for (size_t row = 0; row < a.cells.size(); ++row) {
        const auto& x = a.cells[row];
        const auto& y = b.cells[row];
        EXPECT_EQ(x[0], y[0]) << "row " << row;
        EXPECT_EQ(x[1], y[1]) << "row " << row;
        EXPECT_EQ(x[2], y[2]) << "row " << row;
        EXPECT_EQ(Moved(x[3], kNorth), y[3]) << "row " << row;
        EXPECT_EQ(Moved(x[4], kEast), y[4]) << "row " << row;
        EXPECT_NE(x[1].rfind("360", 0), 0u) << "row " << row;
    }
}

}  // namespace

TEST(SurveyCoordinates, MovedTextsKeepTheirDigits) {
    EXPECT_EQ(Moved("33.166", kNorth), "5000033.166");
    EXPECT_EQ(Moved("-33.166", kNorth), "4999966.834");
    EXPECT_EQ(Moved("-0.000", kEast), "2000000.000");
    EXPECT_EQ(Moved("12.5", 0), "12.5");
}

TEST(SurveyCoordinates, IntersectingLinesInEveryMode) {
    Problems p(62031);
    int solved[3] = {0, 0, 0};
    for (int i = 0; i < 600; ++i) {
        IntersectingLinesInput here;
        here.mode = static_cast<IntersectMode>(i % 3);
        auto& t = here.entries;
        t = {p.Number(-500, 500), p.Number(-500, 500), p.Number(-500, 500), p.Number(-500, 500), "", ""};
        if (i % 6 == 1) {
            // The beginning point on the end's circle, or within a thousandth
            // of it across: one crossing lies on (or within rounding of) the
            // beginning point, and its direction would be rounding alone.
            const std::string d2 = p.Number(10, 900);
            const std::string across = "0.00" + std::to_string(p.Whole(0, 2));
            const bool alongNorth = p.Whole(0, 1) == 1;
            const double sign = p.Whole(0, 1) ? 1 : -1;
            const double n = test::ReadNumber(t[0]) + (alongNorth ? sign * test::ReadNumber(d2) : test::ReadNumber(across));
            const double e = test::ReadNumber(t[1]) + (alongNorth ? test::ReadNumber(across) : sign * test::ReadNumber(d2));
            t[2] = Text(n);
            t[3] = Text(e);
            t[5] = d2;
        }
        switch (here.mode) {
        case IntersectMode::BearingBearing:
            t[4] = p.Azimuth();
            t[5] = p.Azimuth();
            break;
        case IntersectMode::BearingDistance:
            t[4] = p.Azimuth();
            if (t[5].empty()) t[5] = p.Number(10, 1500);
            break;
        case IntersectMode::DistanceDistance:
            t[4] = p.Number(10, 900);
            if (t[5].empty()) t[5] = p.Number(10, 900);
            break;
        }
        SCOPED_TRACE("problem " + std::to_string(i) + ": " + t[0] + " " + t[1] + " " + t[2] + " " + t[3] + " " + t[4] +
                     " " + t[5]);
        bool isSolved = false;
        ASSERT_NO_FATAL_FAILURE(ExpectTheSameMoved(here, isSolved));
        if (isSolved) ++solved[i % 3];
    }
    // Every mode met problems with solutions, not only refusals.
    for (int mode = 0; mode < 3; ++mode) EXPECT_GT(solved[mode], 20) << "mode " << mode;
}

TEST(SurveyCoordinates, OffsetsOnEveryBaselineKind) {
    Problems p(62041);
    int located[3] = {0, 0, 0};
    for (int i = 0; i < 90; ++i) {
        BaselineEntries here;
        here.kind = static_cast<BaselineKind>(i % 3);
        here.increasing = p.Whole(0, 1) == 1;
        const double radius = (p.Whole(0, 1) ? 1 : -1) * p.Real(400, 3000);
        // Every other baseline runs along an axis, so points can lie exactly
        // on its tangent.
        const bool alongAxis = i % 2 == 0;
        const std::string azimuth = alongAxis ? std::to_string(90 * p.Whole(0, 3)) : p.Azimuth();
        switch (here.kind) {
        case BaselineKind::Tangent:
            here.texts = {p.Number(-100, 100), p.Number(-100, 100), p.Number(0, 5000), azimuth, "n/a", "400"};
            break;
        case BaselineKind::CircularCurve:
            here.texts = {p.Number(-100, 100), p.Number(-100, 100), p.Number(0, 5000), azimuth, Text(radius),
                          Text(std::fabs(radius) * p.Real(0.05, 0.5))};
            break;
        case BaselineKind::Spiral:
            here.texts = {p.Number(-100, 100), p.Number(-100, 100), p.Number(0, 5000), azimuth, p.Number(50, 300),
                          Text(radius)};
            break;
        }
        BaselineEntries there = here;
        there.texts[0] = Moved(here.texts[0], kNorth);
        there.texts[1] = Moved(here.texts[1], kEast);
        const LockResult lockHere = LockBaseline(here);
        const LockResult lockThere = LockBaseline(there);
        ASSERT_EQ(lockHere.outcome, LockOutcome::Locked) << lockHere.status;
        ASSERT_EQ(lockThere.outcome, LockOutcome::Locked) << lockThere.status;

        const double n0 = test::ReadNumber(here.texts[0]), e0 = test::ReadNumber(here.texts[1]);
        const double az = lockHere.baseline.azimuth;
        for (int k = 0; k < 8; ++k) {
            // Points about the element: some near its start, where a spiral's
            // offset is below the rounding of survey coordinates.
            const double along = k < 3 ? p.Real(0.001, 0.1) : p.Real(-10, 350);
            const double off = k == 0 && alongAxis ? 0.0 : k < 3 ? p.Real(-0.05, 0.05) : p.Real(-80, 80);
            const std::string n = Text(n0 + along * std::cos(az) - off * std::sin(az));
            const std::string e = Text(e0 + along * std::sin(az) + off * std::cos(az));
            SCOPED_TRACE("baseline " + std::to_string(i) + " point " + n + ", " + e);
            OffsetRow a, b;
            ASSERT_NO_THROW(a = ComputeStationOffset(lockHere.baseline, n, e, 2));
            ASSERT_NO_THROW(b = ComputeStationOffset(lockThere.baseline, Moved(n, kNorth), Moved(e, kEast), 2));
            EXPECT_EQ(a.outcome, b.outcome);
            EXPECT_EQ(a.stationText, b.stationText);
            EXPECT_EQ(a.offsetText, b.offsetText);
            EXPECT_EQ(a.sideText, b.sideText);
            EXPECT_EQ(Moved(a.northText, kNorth), b.northText);
            EXPECT_EQ(Moved(a.eastText, kEast), b.eastText);
            if (a.outcome == OffsetOutcome::Located) ++located[i % 3];
        }
    }
    for (int kind = 0; kind < 3; ++kind) EXPECT_GT(located[kind], 40) << "kind " << kind;
}

TEST(SurveyCoordinates, IntersectingSpiralsInBothModes) {
    Problems p(62051);
    int found = 0;
    for (int i = 0; i < 60; ++i) {
        SpiralIntersectionInput here;
        here.mode = static_cast<SpiralSearchMode>(i % 2);
        here.system = 2;
        const double n0 = test::ReadNumber(p.Number(-100, 100)), e0 = test::ReadNumber(p.Number(-100, 100));
        const std::string azimuth = p.Azimuth();
        const double az = test::ReadNumber(azimuth.substr(0, azimuth.find('.'))) * 3.14159265358979 / 180;
        const double ls = test::ReadNumber(p.Number(100, 300));
        const double radius = (p.Whole(0, 1) ? 1 : -1) * test::ReadNumber(p.Number(400, 2000));
        // An external point about a point of the spiral's tangent.
        const double l = p.Real(30, ls - 30);
        const double pn = n0 + l * std::cos(az), pe = e0 + l * std::sin(az);
        const double away = p.Real(60, 250), toward = p.Real(0, 2 * 3.14159265358979);
        const double nx = pn + away * std::cos(toward), ex = pe + away * std::sin(toward);
        here.entries = {Text(n0), Text(e0), azimuth, Text(radius), Text(ls), i % 4 < 2 ? "0" : p.Number(-15, 15),
                        Text(nx), Text(ex), ""};
        if (here.mode == SpiralSearchMode::Distance) {
            here.entries[8] = Text(away);
        } else {
            char buf[24];
            const double deg = std::fmod(toward * 180 / 3.14159265358979 + 180, 360);
            std::snprintf(buf, sizeof buf, "%d.%02d", static_cast<int>(deg), static_cast<int>(std::fmod(deg, 1) * 60));
            here.entries[8] = buf;
        }
        SpiralIntersectionInput there = here;
        there.entries[0] = Moved(here.entries[0], kNorth);
        there.entries[1] = Moved(here.entries[1], kEast);
        there.entries[6] = Moved(here.entries[6], kNorth);
        there.entries[7] = Moved(here.entries[7], kEast);
        SCOPED_TRACE("problem " + std::to_string(i));

        const SpiralIntersectionResult a = CalculateSpiralIntersection(here);
        const SpiralIntersectionResult b = CalculateSpiralIntersection(there);
        ASSERT_EQ(a.status, b.status);
        ASSERT_EQ(a.outcome, b.outcome);
        if (a.outcome == SpiralIntersectOutcome::Found) ++found;
        EXPECT_EQ(a.side, b.side);
        for (size_t f = 0; f < a.fields.size(); ++f) EXPECT_EQ(a.fields[f].text, b.fields[f].text) << "field " << f;
        for (size_t row = 0; row < a.rows.size(); ++row) {
            for (size_t c = 0; c < 3; ++c) EXPECT_EQ(a.rows[row][c].text, b.rows[row][c].text) << "row " << row;
            EXPECT_EQ(Moved(a.rows[row][3].text, kNorth), b.rows[row][3].text) << "row " << row;
            EXPECT_EQ(Moved(a.rows[row][4].text, kEast), b.rows[row][4].text) << "row " << row;
        }
    }
    EXPECT_GT(found, 20);
}

TEST(SurveyCoordinates, ThreePointCurves) {
    Problems p(62061);
    for (int i = 0; i < 300; ++i) {
        ThreePointCurveInput here;
        for (std::string& t : here.entries) t = p.Number(-300, 300);
        ThreePointCurveInput there = here;
        for (size_t k = 0; k < 6; ++k) there.entries[k] = Moved(here.entries[k], k % 2 == 0 ? kNorth : kEast);
        SCOPED_TRACE("problem " + std::to_string(i));
        const ThreePointCurveResult a = CalculateThreePointCurve(here);
        const ThreePointCurveResult b = CalculateThreePointCurve(there);
        ASSERT_EQ(a.status, b.status);
        ASSERT_TRUE(a.solved);
        EXPECT_EQ(Moved(a.texts[0], kNorth), b.texts[0]);
        EXPECT_EQ(Moved(a.texts[1], kEast), b.texts[1]);
        EXPECT_EQ(a.texts[2], b.texts[2]);
    }
}

TEST(SurveyCoordinates, TraversesAndInverses) {
    Problems p(62071);
    for (int i = 0; i < 40; ++i) {
        TraverseState here;
        here.north = test::ReadNumber(p.Number(-100, 100));
        here.east = test::ReadNumber(p.Number(-100, 100));
        here.bearings = i % 2 == 0;
        TraverseState there = here;
        there.north = test::ReadNumber(Moved(Text(here.north), kNorth));
        there.east = test::ReadNumber(Moved(Text(here.east), kEast));
        for (int k = 0; k < 12; ++k) {
            std::string tag;
            TraverseEntries e, moved;
            switch (k % 3) {
            case 0:
                tag = "5";
                e = {p.Azimuth(), p.Number(1, 400), ""};
                moved = e;
                break;
            case 1:
                tag = "I";
                e = {p.Number(-500, 500), p.Number(-500, 500), ""};
                moved = {Moved(e.first, kNorth), Moved(e.second, kEast), ""};
                break;
            default:
                tag = "C";
                e = {std::to_string(p.Whole(1, 170)), (p.Whole(0, 1) ? "" : "-") + p.Number(50, 900), ""};
                moved = e;
                break;
            }
            SCOPED_TRACE("traverse " + std::to_string(i) + " step " + std::to_string(k) + " " + tag + " " + e.first +
                         " " + e.second);
            const TraverseStep a = AddCourseStep(here, tag, e);
            const TraverseStep b = AddCourseStep(there, tag, moved);
            ASSERT_EQ(a.status, b.status);
            ASSERT_EQ(a.rows.size(), b.rows.size());
            for (size_t r = 0; r < a.rows.size(); ++r) {
                for (size_t c = 0; c < a.rows[r].texts.size(); ++c)
                    EXPECT_EQ(a.rows[r].texts[c], b.rows[r].texts[c]) << "row " << r << " column " << c;
                const auto& x = a.rows[r].values;
                const auto& y = b.rows[r].values;
                ASSERT_EQ(x[0].has_value(), y[0].has_value());
                if (!x[0]) continue;
                // A point's row ("N=", "E=") moves; a curve's own row (R, L, T) does not.
                const bool point = a.rows[r].texts[5] == "N=";
                EXPECT_EQ(TraverseValueText(*x[0], 2), TraverseValueText(*y[0], 2));
                EXPECT_EQ(Moved(TraverseValueText(*x[1], 2), point ? kNorth : 0), TraverseValueText(*y[1], 2));
                EXPECT_EQ(Moved(TraverseValueText(*x[2], 2), point ? kEast : 0), TraverseValueText(*y[2], 2));
            }
            here = a.state;
            there = b.state;
        }
    }
}

TEST(SurveyCoordinates, AreasByCoordinates) {
    Problems p(62081);
    int measured = 0, crossing = 0;
    for (int i = 0; i < 300; ++i) {
        std::vector<std::pair<std::string, std::string>> here, there;
        const int corners = p.Whole(3, 7);
        for (int k = 0; k < corners; ++k) {
            here.emplace_back(p.Number(-400, 400), p.Number(-400, 400));
            there.emplace_back(Moved(here.back().first, kNorth), Moved(here.back().second, kEast));
        }
        SCOPED_TRACE("polygon " + std::to_string(i));
        const CoordinateAreaResult a = CalculateCoordinateArea(here, 1);
        const CoordinateAreaResult b = CalculateCoordinateArea(there, 1);
        test::ExpectSameCrossingVerdict(here);
        test::ExpectSameCrossingVerdict(there);
        EXPECT_EQ(a.outcome, b.outcome);
        EXPECT_EQ(a.status, b.status);
        EXPECT_EQ(a.results[0], b.results[0]);
        EXPECT_EQ(a.results[1], b.results[1]);
        measured += a.outcome == CoordinateAreaOutcome::Measured;
        crossing += a.outcome == CoordinateAreaOutcome::Crossing;
    }
    EXPECT_GT(measured, 50);
    EXPECT_GT(crossing, 50);
}

// Exact halves of the shown figures: a distance, an area and a station that
// are true halves of their last shown digit round by the frame's rule (half
// away from zero) near the origin and at survey coordinates, travelled either
// way. Their typed coordinates' differences are taken on their decimals, which
// binary arithmetic would not keep (5437.815 - 5366.890 is 70.92499999999973).
TEST(SurveyCoordinates, ExactHalvesRoundTheSameWhereverTheProblemLies) {
    for (const bool moved : {false, true}) {
        const std::int64_t byN = moved ? kNorth : 0, byE = moved ? kEast : 0;
        SCOPED_TRACE(moved ? "survey coordinates" : "near the origin");
        // Inverses: along a parallel, along a meridian, and a 3-4-5 course.
        struct Inverse {
            const char *n1, *e1, *n2, *e2, *distance;
        };
        const Inverse inverses[] = {
            {"9403.160", "5366.890", "9403.160", "5437.815", "70.93"},
            {"9403.160", "5437.815", "9403.160", "5366.890", "70.93"},
            {"1366.890", "403.160", "1437.815", "403.160", "70.93"},
            {"1437.815", "403.160", "1366.890", "403.160", "70.93"},
            {"100.000", "200.000", "142.555", "256.740", "70.93"},
            {"142.555", "256.740", "100.000", "200.000", "70.93"},
            {"100.000", "200.000", "100.000", "200.005", "0.01"},
        };
        for (const Inverse& c : inverses) {
            TraverseState locked;
            locked.north = test::ReadNumber(Moved(c.n1, byN));
            locked.east = test::ReadNumber(Moved(c.e1, byE));
            const TraverseStep step = AddCourseStep(locked, "I", {Moved(c.n2, byN), Moved(c.e2, byE), ""});
            ASSERT_EQ(step.rows.size(), 1u) << step.status;
            EXPECT_EQ(TraverseValueText(*step.rows[0].values[0], 1), c.distance) << c.n2 << " " << c.e2;
        }

        // A rectangle of exactly 745.745 sf, both ways round, from each corner.
        const std::vector<std::pair<std::string, std::string>> rectangle = {
            {"6309.822", "3713.399"}, {"6334.847", "3713.399"}, {"6334.847", "3743.199"}, {"6309.822", "3743.199"}};
        for (const bool reversed : {false, true}) {
            for (size_t first = 0; first < rectangle.size(); ++first) {
                std::vector<std::pair<std::string, std::string>> corners;
                for (size_t k = 0; k < rectangle.size(); ++k) {
                    const size_t i = (reversed ? first + rectangle.size() - k : first + k) % rectangle.size();
                    corners.emplace_back(Moved(rectangle[i].first, byN), Moved(rectangle[i].second, byE));
                }
                const CoordinateAreaResult area = CalculateCoordinateArea(corners, 1);
                test::ExpectSameCrossingVerdict(corners);
                EXPECT_EQ(area.results[0], "745.75 sf") << (reversed ? "reversed from " : "from ") << first;
            }
        }

        // A point 0.135 along a tangent from its typed start at station 10+00,
        // north, south and east, with stations running up and down; and an
        // offset that is a true half.
        struct Offset {
            const char* azimuth;
            const char *dN, *dE;
            bool increasing;
            const char *station, *offset;
        };
        const Offset offsets[] = {
            {"0", "0.135", "0.000", true, "10+00.14", "0.00"},
            {"180", "-0.135", "0.000", true, "10+00.14", "0.00"},
            {"90", "0.000", "0.135", true, "10+00.14", "0.00"},
            {"0", "0.135", "0.000", false, "9+99.87", "0.00"},
            {"0", "0.125", "0.000", true, "10+00.13", "0.00"},
            {"0", "0.135", "0.125", true, "10+00.14", "0.13"},
            {"0", "0.135", "-40.005", true, "10+00.14", "40.01"},
        };
        for (const Offset& c : offsets) {
            BaselineEntries entries;
            entries.kind = BaselineKind::Tangent;
            entries.increasing = c.increasing;
            entries.texts = {Moved("5000.000", byN), Moved("2000.000", byE), "1000", c.azimuth, "n/a", "500"};
            const LockResult lock = LockBaseline(entries);
            ASSERT_EQ(lock.outcome, LockOutcome::Locked) << lock.status;
            const OffsetRow row = ComputeStationOffset(lock.baseline, Moved(Moved(c.dN, 5000), byN),
                                                       Moved(Moved(c.dE, 2000), byE), 1);
            EXPECT_EQ(row.offsetText, c.offset) << c.azimuth << " " << c.dN << " " << c.dE;
            EXPECT_EQ(row.stationText, c.station) << c.azimuth << " " << c.dN;
        }
    }
}

// Courses along the axes, typed as azimuths, as quadrant bearings on their
// bounds and as quarter turns, and inverses due North, South, East or West
// of the point reached: near the origin and moved, the same figures, the
// other coordinate never moved, and an axis inverse shown on its axis.
TEST(SurveyCoordinates, CoursesAlongTheAxes) {
    Problems p(62091);
    struct Axis {
        const char* tag;
        const char* angle;
        int dN, dE;  // the unit step
    };
    // Typed directions of the four axes; turned ones are added from the current one.
    const Axis typed[] = {{"5", "0", 1, 0},  {"5", "90", 0, 1},   {"5", "180", -1, 0}, {"5", "270", 0, -1},
                          {"1", "0", 1, 0},  {"1", "90", 0, 1},   {"2", "0", -1, 0},   {"2", "90", 0, 1},
                          {"3", "0", -1, 0}, {"3", "90", 0, -1},  {"4", "0", 1, 0},    {"4", "90", 0, -1}};
    const std::vector<std::string> axisTexts = {"0°00'00\"", "90°00'00\"", "180°00'00\"", "270°00'00\""};
    int inverses = 0;
    for (int i = 0; i < 40; ++i) {
        const bool bearings = i % 2 == 0;
        // Thousandths, exact: every course moves one coordinate by a typed distance.
        std::int64_t n = p.Whole(-100000, 100000), e = p.Whole(-100000, 100000);
        const auto text = [](std::int64_t thousandths) { return Text(static_cast<double>(thousandths) / 1000); };
        TraverseState here{test::ReadNumber(text(n)), test::ReadNumber(text(e)), NoDirection, bearings};
        TraverseState there{test::ReadNumber(Moved(text(n), kNorth)), test::ReadNumber(Moved(text(e), kEast)),
                            NoDirection, bearings};
        int dN = 0, dE = 0;  // the current direction's unit step
        // Whether the current direction was typed (or turned from a typed
        // one). An inverse's direction is worked from the typed point less
        // the point reached, a binary sum: at survey coordinates it may lie a
        // few 1e-13 radians off its axis, and a turn from it keeps that tilt.
        bool typedDirection = false;
        for (int k = 0; k < 10; ++k) {
            std::string tag;
            TraverseEntries a, b;
            const int kind = k == 0 ? 0 : p.Whole(0, 2);
            std::int64_t length = p.Whole(1, 500000);
            if (kind == 0) {
                const Axis& x = typed[p.Whole(0, 11)];
                tag = x.tag;
                a = b = {x.angle, text(length), ""};
                dN = x.dN;
                dE = x.dE;
                typedDirection = true;
            } else if (kind == 1) {
                // A quarter or half turn from the current direction, right or left, deflected or interior.
                static const char* const turned[] = {"6", "7", "8", "9"};
                tag = turned[p.Whole(0, 3)];
                const bool half = p.Whole(0, 3) == 0;
                a = b = {half ? "180" : "90", text(length), ""};
                // Interior angles turn from the back direction.
                int qN = dN, qE = dE;
                if (tag == "6" || tag == "7") qN = -qN, qE = -qE;
                const bool right = tag == "7" || tag == "9";
                for (int turns = half ? 2 : 1; turns > 0; --turns) {
                    const int oN = qN;
                    qN = right ? -qE : qE;
                    qE = right ? oN : -oN;
                }
                dN = qN;
                dE = qE;
            } else {
                // Due North, South, East or West of the point reached.
                tag = "I";
                const int way = p.Whole(0, 3);
                dN = way == 0 ? 1 : way == 1 ? -1 : 0;
                dE = way == 2 ? 1 : way == 3 ? -1 : 0;
                a = {text(n + dN * length), text(e + dE * length), ""};
                b = {Moved(a.first, kNorth), Moved(a.second, kEast), ""};
                typedDirection = false;
            }
            n += dN * length;
            e += dE * length;
            SCOPED_TRACE("traverse " + std::to_string(i) + " step " + std::to_string(k) + " " + tag + " " + a.first +
                         " " + a.second);
            const TraverseStep x = AddCourseStep(here, tag, a);
            const TraverseStep y = AddCourseStep(there, tag, b);
            ASSERT_EQ(x.outcome, TraverseOutcome::Appended) << x.status;
            ASSERT_EQ(y.outcome, TraverseOutcome::Appended) << y.status;
            ASSERT_EQ(x.rows.size(), 1u);
            EXPECT_EQ(x.rows[0].texts, y.rows[0].texts);
            // The row shows an axis, and a course along a typed axis leaves the
            // coordinate across it as it was (an inverse arrives at the point
            // as typed).
            EXPECT_NE(std::find(axisTexts.begin(), axisTexts.end(), x.rows[0].texts[2]), axisTexts.end())
                << x.rows[0].texts[2];
            if (!typedDirection) {
            } else if (dN == 0) {
                EXPECT_EQ(x.state.north, here.north);
                EXPECT_EQ(y.state.north, there.north);
            } else {
                EXPECT_EQ(x.state.east, here.east);
                EXPECT_EQ(y.state.east, there.east);
            }
            EXPECT_EQ(Moved(TraverseValueText(x.state.north, 2), kNorth), TraverseValueText(y.state.north, 2));
            EXPECT_EQ(Moved(TraverseValueText(x.state.east, 2), kEast), TraverseValueText(y.state.east, 2));
            EXPECT_EQ(TraverseValueText(x.state.north, 2), TraverseValueText(static_cast<double>(n) / 1000, 2));
            EXPECT_EQ(TraverseValueText(x.state.east, 2), TraverseValueText(static_cast<double>(e) / 1000, 2));
            if (tag == "I") {
                ++inverses;
                if (dN == 1) {
                    EXPECT_EQ(x.rows[0].texts[1], bearings ? "NE" : "AZ");
                    EXPECT_EQ(x.rows[0].texts[2], axisTexts[0]);
                }
            }
            here = x.state;
            there = y.state;
        }
    }
    EXPECT_GT(inverses, 60);
}

// Intersecting Lines with rays along the axes: the same crossings, moved.
TEST(SurveyCoordinates, IntersectingLinesAlongTheAxes) {
    Problems p(62101);
    const char* const axes[] = {"0", "90", "180", "270", "360"};
    int solved = 0;
    for (int i = 0; i < 200; ++i) {
        IntersectingLinesInput here;
        here.mode = i % 2 == 0 ? IntersectMode::BearingBearing : IntersectMode::BearingDistance;
        auto& t = here.entries;
        t = {p.Number(-500, 500), p.Number(-500, 500), p.Number(-500, 500), p.Number(-500, 500),
             axes[p.Whole(0, 4)], ""};
        t[5] = here.mode == IntersectMode::BearingBearing ? axes[p.Whole(0, 4)] : p.Number(10, 1500);
        // Half the problems put the end point on the beginning's meridian or parallel.
        if (i % 4 < 2) t[2 + p.Whole(0, 1)] = t[static_cast<size_t>(i % 4)];
        SCOPED_TRACE("problem " + std::to_string(i) + ": " + t[0] + " " + t[1] + " " + t[2] + " " + t[3] + " " + t[4] +
                     " " + t[5]);
        bool isSolved = false;
        ASSERT_NO_FATAL_FAILURE(ExpectTheSameMoved(here, isSolved));
        solved += isSolved;
    }
    EXPECT_GT(solved, 60);
}
