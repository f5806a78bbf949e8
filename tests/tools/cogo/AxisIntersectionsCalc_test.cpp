// Intersecting Lines held to an integer oracle: rays along the axes that
// cross at exact halves of the shown thousandth, and circles about survey
// points that cross at such halves, near the origin and at survey size.
#include "tools/cogo/IntersectingLinesCalc.h"

#include "CalcTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

namespace velmora::axis_intersections_calc_test {
namespace {

using test::Dms;

// Unit steps north and east for axis index 0 to 3, that is azimuths 0, 90, 180 and 270 degrees;
// each test turns an axis index into azimuth 90 times it and walks along that axis by multiplying
// these steps.
constexpr int kDN[] = {1, 0, -1, 0};
constexpr int kDE[] = {0, 1, 0, -1};

// Units of 1e-4 as typed.
std::string Typed(std::int64_t units) { return test::UnitsText(units, 4); }

// Shown to the thousandth, a half away from zero.
std::string Shown(std::int64_t units) {
    // Rounds a count of 1e-4 units to thousandths, half away from zero, by working on the
    // magnitude: 10000015 gives (10000015 + 5) / 10 = 1000002, shown "1000.002", and -15 shows
    // "-0.002". The sign is dropped when the rounded value is zero, so -4 shows "0.000".
    const std::int64_t a = units < 0 ? -units : units;
    const std::int64_t t = (a + 5) / 10;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s%lld.%03lld", units < 0 && t ? "-" : "", static_cast<long long>(t / 1000),
                  static_cast<long long>(t % 1000));
    return buf;
}

struct Start {
    std::int64_t n, e;
};
// Starts in 1e-4 units: 100 and 200 near the origin, 5000000 and 2000000 at survey size, and one
// with mixed digits.
constexpr Start kStarts[] = {{1000000, 2000000}, {50000000000, 20000000000}, {94031605, 53668905}};

TEST(AxisIntersections, AxisRaysCrossAtExactHalves) {
    // Distances in 1e-4 units, each ending in 5, so each distance is itself an exact half of the
    // shown thousandth. For example, 5 is 0.0005 and is shown as "0.001".
    const std::int64_t distances[] = {5, 1235, 709255, 12345675};
    int failures = 0;
    for (const Start& x : kStarts) {
        for (int a = 0; a < 4; ++a) {
            // A quarter turn either way, so the two rays are always square to each other and never
            // parallel.
            for (const int turn : {1, 3}) {
                const int b = (a + turn) % 4;
                for (const std::int64_t dA : distances) {
                    for (const std::int64_t dB : distances) {
                        // The crossing: an exact half of the shown thousandth in both coordinates.
                        const std::int64_t xn = x.n + 15, xe = x.e + 25;
                        // Each point is set back from the crossing by its distance, against its
                        // azimuth, so its ray runs forward onto the crossing at exactly dA or dB.
                        const std::int64_t an = xn - dA * kDN[a], ae = xe - dA * kDE[a];
                        const std::int64_t bn = xn - dB * kDN[b], be = xe - dB * kDE[b];
                        IntersectingLinesInput in;
                        in.mode = IntersectMode::BearingBearing;
                        // Entries are first point north and east, second point north and east,
                        // then the two azimuths in whole degrees.
                        in.entries = {Typed(an), Typed(ae), Typed(bn), Typed(be), std::to_string(90 * a),
                                      std::to_string(90 * b)};
                        const IntersectingLinesResult r = CalculateIntersectingLines(in);
                        // Row 1 of the result is the crossing seen from the first point: label,
                        // azimuth, distance, then north and east. Row 2 is the same from the
                        // second point.
                        const std::array<std::string, 5> first{"From Beginning", Dms(90 * a, 0, 0), Shown(dA), Shown(xn),
                                                               Shown(xe)};
                        const std::array<std::string, 5> second{"From End", Dms(90 * b, 0, 0), Shown(dB), Shown(xn),
                                                                Shown(xe)};
                        // Every failure is counted, but only the first ten are reported, so the
                        // log stays short while the final check still fails on any.
                        if ((!r.solved || r.cells[1] != first || r.cells[2] != second) && ++failures <= 10) {
                            ADD_FAILURE() << in.entries[0] << "," << in.entries[1] << " az " << 90 * a << " / "
                                          << in.entries[2] << "," << in.entries[3] << " az " << 90 * b << ": "
                                          << r.status << " " << r.cells[1][2] << " " << r.cells[1][3] << " "
                                          << r.cells[1][4] << " / " << r.cells[2][2] << " for " << Shown(dA) << " "
                                          << Shown(xn) << " " << Shown(xe) << " / " << Shown(dB);
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

// Two circles about points on an axis through both: radii of a right
// triangle with whole sides scaled, the crossings at exact halves.
TEST(AxisIntersections, CirclesAboutSurveyPointsCrossAtExactHalves) {
    struct Triple {
        std::int64_t a, b, c;  // a along the centres' line, b square to it
    };
    // Whole right triangles, each with its legs both ways round, so the crossings' offset from the
    // centres' line is sometimes the longer leg and sometimes the shorter.
    const Triple triples[] = {{4, 3, 5}, {3, 4, 5}, {12, 5, 13}, {5, 12, 13}, {15, 8, 17}};
    int failures = 0;
    for (const Start& x : kStarts) {
        for (const Triple& t : triples) {
            for (const std::int64_t m : {5, 15, 1235, 70925}) {
                for (const bool alongNorth : {false, true}) {
                    // Worked example: {4, 3, 5} with m = 5 gives a = 20, b = 15 and c = 25. Along
                    // north the centres sit 40 apart, and the crossings lie 20 north of the first
                    // centre and 15 to either side, each 25 from both centres.
                    const std::int64_t a = t.a * m, b = t.b * m, c = t.c * m;
                    const int along = alongNorth ? 0 : 1, square = alongNorth ? 1 : 0;
                    // The second centre lies 2a along the axis, so the midpoint is a from each
                    // centre, and b square to it closes a right triangle whose hypotenuse is the
                    // common radius c.
                    const std::int64_t en = x.n + 2 * a * kDN[along], ee = x.e + 2 * a * kDE[along];
                    IntersectingLinesInput in;
                    in.mode = IntersectMode::DistanceDistance;
                    in.entries = {Typed(x.n), Typed(x.e), Typed(en), Typed(ee), Typed(c), Typed(c)};
                    const IntersectingLinesResult r = CalculateIntersectingLines(in);
                    // Sets make the check independent of the order in which the tool lists its two
                    // solutions.
                    std::set<std::pair<std::string, std::string>> want, got;
                    for (const int side : {1, -1}) {
                        want.insert({Shown(x.n + a * kDN[along] + side * b * kDN[square]),
                                     Shown(x.e + a * kDE[along] + side * b * kDE[square])});
                    }
                    // Rows 1 and 5 carry the two solutions' north and east in columns 3 and 4.
                    // Rows 1, 2, 5 and 6 each show a distance in column 2, and all must equal c
                    // because both radii are c.
                    got.insert({r.cells[1][3], r.cells[1][4]});
                    got.insert({r.cells[5][3], r.cells[5][4]});
                    const bool distances = r.cells[1][2] == Shown(c) && r.cells[2][2] == Shown(c) &&
                                           r.cells[5][2] == Shown(c) && r.cells[6][2] == Shown(c);
                    if ((!r.solved || got != want || !distances) && ++failures <= 10) {
                        std::string g, w;
                        for (const auto& p : got) g += p.first + "," + p.second + " ";
                        for (const auto& p : want) w += p.first + "," + p.second + " ";
                        ADD_FAILURE() << in.entries[0] << "," << in.entries[1] << " to " << in.entries[2] << ","
                                      << in.entries[3] << " radii " << in.entries[4] << ": " << r.status << " " << g
                                      << "for " << w << " distance " << r.cells[1][2];
                    }
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

// A ray along an axis and a circle about a point beside it: radius 5m, the
// centre 3m off the ray and c along it, so the crossings lie c + 4m and
// c - 4m along the ray, exact halves of the shown thousandth.
TEST(AxisIntersections, AxisRayAndCircleCrossAtExactHalves) {
    int failures = 0;
    for (const Start& x : kStarts) {
        for (int a = 0; a < 4; ++a) {
            for (const int side : {1, -1}) {
                for (const std::int64_t m : {5, 15, 1235}) {
                    // The smallest c, 100005, exceeds 4 x 1235 = 4940, so the nearer crossing
                    // stays ahead of the ray's start. Each c ends in 5 and each 4m ends in 0, so
                    // both crossings fall on exact halves.
                    for (const std::int64_t c : {std::int64_t{100005}, std::int64_t{12345675}}) {
                        // This is the axis a quarter turn clockwise from the ray, to its right;
                        // side = -1 moves the centre to the left instead.
                        const int across = (a + 1) % 4;
                        // The centre sits c along the ray and 3m across it, so with radius 5m the
                        // 3-4-5 triangle puts the crossings 4m either side of c along the ray.
                        const std::int64_t en = x.n + c * kDN[a] + side * 3 * m * kDN[across];
                        const std::int64_t ee = x.e + c * kDE[a] + side * 3 * m * kDE[across];
                        IntersectingLinesInput in;
                        in.mode = IntersectMode::BearingDistance;
                        in.entries = {Typed(x.n), Typed(x.e), Typed(en), Typed(ee), std::to_string(90 * a), Typed(5 * m)};
                        const IntersectingLinesResult r = CalculateIntersectingLines(in);
                        // The far crossing is expected in row 1 and the nearer in row 5, with
                        // hasSecond set. Rows 2 and 6 must both show the radius 5m.
                        const std::int64_t far = c + 4 * m, nearer = c - 4 * m;
                        const bool ok = r.solved && r.hasSecond && r.cells[1][2] == Shown(far) &&
                                        r.cells[1][3] == Shown(x.n + far * kDN[a]) &&
                                        r.cells[1][4] == Shown(x.e + far * kDE[a]) && r.cells[5][2] == Shown(nearer) &&
                                        r.cells[5][3] == Shown(x.n + nearer * kDN[a]) &&
                                        r.cells[5][4] == Shown(x.e + nearer * kDE[a]) && r.cells[2][2] == Shown(5 * m) &&
                                        r.cells[6][2] == Shown(5 * m);
                        if (!ok && ++failures <= 10)
                            ADD_FAILURE() << in.entries[0] << "," << in.entries[1] << " az " << 90 * a << " circle "
                                          << in.entries[2] << "," << in.entries[3] << " r " << in.entries[5] << ": "
                                          << r.status << " " << r.cells[1][2] << " " << r.cells[1][3] << " "
                                          << r.cells[1][4] << " / " << r.cells[5][2] << " " << r.cells[5][3] << " "
                                          << r.cells[5][4] << " for " << Shown(far) << " / " << Shown(nearer);
                    }
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace velmora::axis_intersections_calc_test
