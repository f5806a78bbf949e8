// Offsets from baselines along the axes, held to an integer oracle: points
// whose stations and offsets are exact halves of the shown hundredth, on both
// sides, both ways of stationing, near the origin and at survey size; and
// curves whose centre lies on an axis from the PC, with points on its radii.
#include "tools/cogo/OffsetsCalc.h"

#include "CalcTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace velmora::axis_offsets_calc_test {
namespace {

constexpr int kDN[] = {1, 0, -1, 0};
constexpr int kDE[] = {0, 1, 0, -1};

std::string Typed(std::int64_t thousandths) { return test::UnitsText(thousandths, 3); }

// Hundredths of a non-negative number of thousandths, a half up.
std::int64_t Hundredths(std::int64_t thousandths) { return (thousandths + 5) / 10; }

std::string StationText(std::int64_t hundredths) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%lld+%02lld.%02lld", static_cast<long long>(hundredths / 10000),
                  static_cast<long long>(hundredths / 100 % 100), static_cast<long long>(hundredths % 100));
    return buf;
}

std::string LengthText(std::int64_t hundredths) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%lld.%02lld", static_cast<long long>(hundredths / 100),
                  static_cast<long long>(hundredths % 100));
    return buf;
}

Baseline Lock(BaselineKind kind, std::int64_t n, std::int64_t e, std::int64_t station, int axis, const std::string& e4,
              const std::string& e5, bool increasing) {
    BaselineEntries in;
    in.kind = kind;
    in.increasing = increasing;
    in.texts = {Typed(n), Typed(e), Typed(station), std::to_string(90 * axis), e4, e5};
    const LockResult r = LockBaseline(in);
    EXPECT_EQ(r.outcome, LockOutcome::Locked) << r.status;
    return r.baseline;
}

struct Start {
    std::int64_t n, e;
};
constexpr Start kStarts[] = {{0, 0}, {1000000, 1000000}, {5000000000, 2000000000}, {-5000000000, 2000000000}};

TEST(AxisOffsets, TangentsAlongTheAxesKeepExactHalves) {
    const std::int64_t alongs[] = {135, 5, 12345, 70925, 0, 999995};
    const std::int64_t offsets[] = {0, 135, 5, 3215, 100005};
    const std::int64_t stations[] = {1000000, 1000100, 999995};
    int failures = 0;
    for (const Start& s : kStarts) {
        for (int axis = 0; axis < 4; ++axis) {
            for (const bool increasing : {true, false}) {
                for (const std::int64_t station : stations) {
                    const Baseline b = Lock(BaselineKind::Tangent, s.n, s.e, station, axis, "", "1000000", increasing);
                    for (const std::int64_t a : alongs) {
                        for (const std::int64_t o : offsets) {
                            for (const int side : {1, -1}) {
                                // The start itself has no direction from the start: it fails.
                                if (a == 0 && o == 0) continue;
                                const int right = (axis + 1) % 4;
                                const std::int64_t n = s.n + a * kDN[axis] + side * o * kDN[right];
                                const std::int64_t e = s.e + a * kDE[axis] + side * o * kDE[right];
                                const OffsetRow r = ComputeStationOffset(b, Typed(n), Typed(e), 1);
                                const std::int64_t sta = station + (increasing ? a : -a);
                                const std::string want = StationText(Hundredths(sta)) + " " +
                                                         LengthText(Hundredths(o)) + " " +
                                                         (o == 0 ? "" : side > 0 ? "Right" : "Left");
                                const std::string got =
                                    r.stationText + " " + r.offsetText + " " + (o == 0 ? "" : r.sideText);
                                if (got != want && ++failures <= 20)
                                    ADD_FAILURE() << "start " << Typed(s.n) << "," << Typed(s.e) << " az " << 90 * axis
                                                  << " sta " << Typed(station) << (increasing ? " up" : " down")
                                                  << " point " << Typed(n) << "," << Typed(e) << ": " << got
                                                  << " for " << want;
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

// A point exactly at the end of the tangent (its station plus its length) is
// on it; a thousandth beyond is beyond.
TEST(AxisOffsets, ThePointAtTheEndIsOnTheTangent) {
    struct Case {
        std::int64_t station, length;
    };
    const Case cases[] = {{1000100, 200}, {1000100, 700}, {1000300, 600}, {999900, 300}, {1000700, 100},
                          {100, 200},     {1000010, 20}};
    for (const Start& s : kStarts) {
        for (int axis = 0; axis < 4; ++axis) {
            for (const bool increasing : {true, false}) {
                for (const Case& c : cases) {
                    const Baseline b =
                        Lock(BaselineKind::Tangent, s.n, s.e, c.station, axis, "", Typed(c.length), increasing);
                    for (const std::int64_t beyond : {0, 1}) {
                        const std::int64_t a = c.length + beyond;
                        const OffsetRow r = ComputeStationOffset(b, Typed(s.n + a * kDN[axis]), Typed(s.e + a * kDE[axis]), 1);
                        EXPECT_EQ(r.outcome, beyond ? OffsetOutcome::BeyondEnd : OffsetOutcome::Located)
                            << "sta " << Typed(c.station) << " length " << Typed(c.length) << " az " << 90 * axis
                            << (increasing ? " up" : " down") << " at " << Typed(s.n);
                    }
                }
            }
        }
    }
}

// Curves from a PC on every axis, both hands: points on the radius at the PC,
// a quarter and a half round, at exact-half offsets inside and outside.
TEST(AxisOffsets, CurvesWithTheirCentreOnAnAxisFromThePC) {
    const long double pi = 3.14159265358979323846264338327950288L;
    const std::int64_t R = 100000;  // thousandths
    int failures = 0;
    for (const Start& s : kStarts) {
        for (int axis = 0; axis < 4; ++axis) {
            for (const int hand : {1, -1}) {
                const Baseline b = Lock(BaselineKind::CircularCurve, s.n, s.e, 1000000, axis,
                                        hand > 0 ? "100" : "-100", "314.159", true);
                const int toCentre = (axis + 4 + hand) % 4;
                const std::int64_t cn = s.n + R * kDN[toCentre], ce = s.e + R * kDE[toCentre];
                for (const int quarter : {0, 1, 2}) {
                    // From the centre to the curve point: back to the PC, then turned with the curve.
                    const int radial = (toCentre + 2 + hand * quarter + 8) % 4;
                    for (const std::int64_t u : {135, -135, 5, -5, 2505, -70925}) {
                        // u towards the centre: on the curve's inside.
                        const std::int64_t n = cn + (R - u) * kDN[radial], e = ce + (R - u) * kDE[radial];
                        const OffsetRow r = ComputeStationOffset(b, Typed(n), Typed(e), 1);
                        const long double along = 100.0L * pi / 2 * quarter;
                        const long double sta = 1000.0L + along;
                        const std::int64_t staHundredths = static_cast<std::int64_t>(std::floor(sta * 100 + 0.5L));
                        const bool right = (u > 0) == (hand > 0);
                        const std::string want = StationText(staHundredths) + " " +
                                                 LengthText(Hundredths(u < 0 ? -u : u)) + " " + (right ? "Right" : "Left");
                        std::string got = r.stationText + " " + r.offsetText + " " + r.sideText;
                        // Half round lies beyond the end: a curve is shorter than its half circle.
                        if (quarter == 2) {
                            EXPECT_EQ(r.outcome, OffsetOutcome::BeyondEnd);
                            continue;
                        }
                        if (got != want && ++failures <= 20)
                            ADD_FAILURE() << "start " << Typed(s.n) << " az " << 90 * axis << " hand " << hand
                                          << " quarter " << quarter << " point " << Typed(n) << "," << Typed(e)
                                          << ": " << got << " for " << want;
                    }
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace velmora::axis_offsets_calc_test
