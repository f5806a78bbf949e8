#include "tools/math/TriangleSolutionCalc.h"

#include "frame/core/Checked.h"
#include "tests/support/CalcTestSupport.h"

#include "frame/core/AngleText.h"
#include "frame/core/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace velmora {
namespace {

using test::Dms;
using Texts = std::vector<std::string>;

Texts AsVector(const TriangleColumnTexts& t) { return Texts(t.begin(), t.end()); }

struct SolvedCase {
    TriangleMode mode;
    std::array<std::string, 3> entries;
    Texts first;
    Texts second;  // empty: hidden
};

// The solved columns of a case: the first triangle (all of it unless left
// empty) and the second, which must be hidden where none is expected.
void ExpectSolved(const SolvedCase& c) {
    SCOPED_TRACE(c.entries[0] + ", " + c.entries[1] + ", " + c.entries[2]);
    const TriangleResult s = SolveTriangle(c.mode, c.entries);
    ASSERT_EQ(s.outcome, TriangleResult::Solved);
    if (!c.first.empty()) {
        EXPECT_EQ(AsVector(s.first), c.first);
    }
    if (c.second.empty()) {
        EXPECT_FALSE(s.second.has_value());
    } else {
        ASSERT_TRUE(s.second.has_value());
        EXPECT_EQ(AsVector(*s.second), c.second);
    }
}

TEST(TriangleSolutionCalc, SolvesTheWorkedTrianglesOfEveryMode) {
    const auto S = TriangleMode::SSS, A = TriangleMode::ASA, AA = TriangleMode::SAA, AS = TriangleMode::SAS,
               SA = TriangleMode::SSA;
    const std::vector<SolvedCase> cases = {
        {S, {"3", "4", "5"}, {"3.000", Dms(36, 52, 12), "4.000", Dms(53, 7, 48), "5.000", Dms(90, 0, 0), "6.000"}, {}},
        {S, {"1", "1", "1"}, {"1.000", Dms(60, 0, 0), "1.000", Dms(60, 0, 0), "1.000", Dms(60, 0, 0), "0.433"}, {}},
        {AS, {"3", "90", "4"}, {"3.000", Dms(36, 52, 12), "4.000", Dms(53, 7, 48), "5.000", Dms(90, 0, 0), "6.000"}, {}},
        {A, {"30", "10", "60"}, {"5.000", Dms(30, 0, 0), "8.660", Dms(60, 0, 0), "10.000", Dms(90, 0, 0), "21.651"}, {}},
        {AA, {"10", "30", "60"}, {"10.000", Dms(30, 0, 0), "20.000", Dms(90, 0, 0), "17.321", Dms(60, 0, 0), "86.603"}, {}},
        {SA,
         {"6", "8", "40"},
         {"6.000", Dms(40, 0, 0), "8.000", Dms(58, 59, 13), "9.220", Dms(81, 0, 47), "23.705"},
         {"6.000", Dms(40, 0, 0), "8.000", Dms(121, 0, 47), "3.037", Dms(18, 59, 13), "7.808"}},
        {SA, {"8", "6", "40"}, {"8.000", Dms(40, 0, 0), "6.000", Dms(28, 49, 19), "11.605", Dms(111, 10, 41), "22.379"}, {}},
        {SA, {"6", "6.1", "40"}, {"6.000", Dms(40, 0, 0), "6.100", Dms(40, 48, 22), "9.214", Dms(99, 11, 38), "18.065"}, {}},
        // The exact arc-cosine: a truncated quarter turn gave 38°12'47" and an area 11258.912.
        {AS, {"5", "60", "8"}, {"5.000", Dms(38, 12, 48), "8.000", Dms(81, 47, 12), "7.000", Dms(60, 0, 0), "17.321"}, {}},
        {S, {"125.4", "210.75", "180.2"}, {}, {}},
        // b sin A = a: one right triangle, shown once.
        {SA, {"4", "8", "30"}, {"4.000", Dms(30, 0, 0), "8.000", Dms(90, 0, 0), "6.928", Dms(60, 0, 0), "13.856"}, {}},
        // An obtuse angle 1 opposite the longer side: one triangle.
        {SA, {"8", "5", "100"}, {"8.000", Dms(100, 0, 0), "5.000", Dms(37, 59, 19), "5.437", Dms(42, 0, 41), "13.386"}, {}},
        // Angles as the window shows them after the entry check.
        {A, {"30\xC2\xB0" "00'00\"", "10", "60\xC2\xB0" "00'00\""},
         {"5.000", Dms(30, 0, 0), "8.660", Dms(60, 0, 0), "10.000", Dms(90, 0, 0), "21.651"}, {}},
    };
    for (const auto& c : cases) ExpectSolved(c);
    EXPECT_EQ(SolveTriangle(S, {"125.4", "210.75", "180.2"}).first[6], "11258.917");
}

// Needles and slivers of every mode. The expected figures are those of the
// exact triangle of the typed decimals, worked in 60-digit arithmetic; the
// comments give what the cosine-law forms showed.
TEST(TriangleSolutionCalc, ThinTrianglesShowTheExactTrianglesFigures) {
    const auto S = TriangleMode::SSS, A = TriangleMode::ASA, AA = TriangleMode::SAA, AS = TriangleMode::SAS,
               SA = TriangleMode::SSA;
    const std::vector<SolvedCase> cases = {
        // Area 0.000: angle 1 from an arc-cosine of 1.
        {AS, {"0.02", "177.5846", "53382.886"},
         {"0.020", Dms(0, 0, 0), "53382.886", Dms(2, 1, 14), "53382.906", Dms(177, 58, 46), "18.822"}, {}},
        // 48.863
        {S, {"0.005", "33537.2", "33537.204"},
         {"0.005", Dms(0, 0, 0), "33537.200", Dms(36, 52, 12), "33537.204", Dms(143, 7, 48), "50.306"}, {}},
        // 25451.806: an ordinary triangle's last digit.
        {AS, {"1.6", "54.0138", "39311.64"},
         {"1.600", Dms(0, 0, 7), "39311.640", Dms(125, 58, 15), "39310.700", Dms(54, 1, 38), "25451.808"}, {}},
        // Narrow, but a triangle.
        {S, {"0.6", "1250.4", "1250.5"},
         {"0.600", Dms(0, 1, 38), "1250.400", Dms(80, 23, 33), "1250.500", Dms(99, 34, 50), "369.888"}, {}},
        // 7355788.337 and 7355787.549: a side 0.001 short of the other two, then 0.001 past closing.
        {S, {"123456.789", "876543.211", "999999.999"},
         {"123456.789", Dms(0, 0, 3), "876543.211", Dms(0, 0, 25), "999999.999", Dms(179, 59, 32), "7355787.167"}, {}},
        {S, {"1000000", "123456.789", "876543.212"},
         {"1000000.000", Dms(179, 59, 32), "123456.789", Dms(0, 0, 3), "876543.212", Dms(0, 0, 25), "7355787.175"}, {}},
        // 0.000 and 2424079.088: angle 3 near 180 degrees, and near 0 between nearly equal sides.
        {AS, {"0.001", "179.5959", "1000000"},
         {"0.001", Dms(0, 0, 0), "1000000.000", Dms(0, 0, 1), "1000000.001", Dms(179, 59, 59), "0.002"}, {}},
        {AS, {"1000000", "0.0001", "1000000.001"},
         {"1000000.000", Dms(89, 59, 17), "1000000.001", Dms(90, 0, 42), "4.848", Dms(0, 0, 1), "2424068.408"}, {}},
        // Known angles of one and two seconds beside one near 180 degrees.
        {A, {"179.5958", "5000", "0.0001"},
         {"10000.000", Dms(179, 59, 58), "5000.000", Dms(0, 0, 1), "5000.000", Dms(0, 0, 1), "121.203"}, {}},
        {AA, {"4321.987", "179.5957", "0.0002"},
         {"4321.987", Dms(179, 59, 57), "1440.662", Dms(0, 0, 1), "2881.325", Dms(0, 0, 2), "30.187"}, {}},
        {SA, {"1250.5", "0.003", "179.5959"},
         {"1250.500", Dms(179, 59, 59), "0.003", Dms(0, 0, 0), "1250.497", Dms(0, 0, 1), "0.000"}, {}},
        {SA, {"1000.001", "1000", "90"},
         {"1000.001", Dms(90, 0, 0), "1000.000", Dms(89, 55, 8), "1.414", Dms(0, 4, 52), "707.107"}, {}},
        // Side 1 a thousandth longer than the height: two triangles.
        {SA, {"2500.001", "5000", "30"},
         {"2500.001", Dms(30, 0, 0), "5000.000", Dms(89, 56, 56), "4332.363", Dms(60, 3, 4), "5415453.859"},
         {"2500.001", Dms(30, 0, 0), "5000.000", Dms(90, 3, 4), "4327.891", Dms(59, 56, 56), "5409863.688"}},
    };
    for (const auto& c : cases) ExpectSolved(c);
}

// Existence is decided on the typed decimals: 0.1 + 0.2 is 0.3 although the
// doubles' sum is larger, and a side 1 equal to side 2 times sin 30 degrees is
// the height, although sin 30 degrees is a hair below 1/2 in binary.
TEST(TriangleSolutionCalc, PartsThatMeetExactlyOnTheirDecimalsMakeNoSecondOrFlatTriangle) {
    for (const std::array<std::string, 3>& sides :
         {std::array<std::string, 3>{"0.1", "0.2", "0.3"}, {"0.3", "0.1", "0.2"}, {"0.2", "0.3", "0.1"},
          {"0.7", "0.1", "0.6"}, {"123456.789", "876543.211", "1000000"}, {"1000000.000", "876543.211", "123456.789"},
          {"4.4", "987654.321", "987658.721"}}) {
        SCOPED_TRACE(sides[0] + ", " + sides[1] + ", " + sides[2]);
        EXPECT_EQ(SolveTriangle(TriangleMode::SSS, sides).outcome, TriangleResult::NoTriangle);
    }
    // The height: one right triangle, shown once; a thousandth less reaches nothing.
    const TriangleResult tangent = SolveTriangle(TriangleMode::SSA, {"50000.15", "100000.3", "30"});
    ASSERT_EQ(tangent.outcome, TriangleResult::Solved);
    EXPECT_EQ(AsVector(tangent.first), (Texts{"50000.150", Dms(30, 0, 0), "100000.300", Dms(90, 0, 0), "86602.800",
                                              Dms(60, 0, 0), "2165076499.862"}));
    EXPECT_FALSE(tangent.second.has_value());
    EXPECT_EQ(SolveTriangle(TriangleMode::SSA, {"50000.149", "100000.3", "30"}).outcome, TriangleResult::NoTriangle);
    EXPECT_TRUE(SolveTriangle(TriangleMode::SSA, {"50000.151", "100000.3", "30"}).second.has_value());
    // At 150 and 90 degrees the side opposite must be the longer.
    EXPECT_EQ(SolveTriangle(TriangleMode::SSA, {"0.3", "0.3", "150"}).outcome, TriangleResult::NoTriangle);
    EXPECT_EQ(SolveTriangle(TriangleMode::SSA, {"1000000000.3", "1000000000.3", "90"}).outcome,
              TriangleResult::NoTriangle);
    // Angles that close: whole seconds summing to 180 degrees, or an angle 1 of 180.
    EXPECT_EQ(SolveTriangle(TriangleMode::ASA, {"179.5959", "5", "0.0001"}).outcome, TriangleResult::NoTriangle);
    EXPECT_EQ(SolveTriangle(TriangleMode::SAA, {"5", "0.0001", "179.5959"}).outcome, TriangleResult::NoTriangle);
    EXPECT_EQ(SolveTriangle(TriangleMode::SSA, {"1469.428", "7.824", "180"}).outcome, TriangleResult::NoTriangle);
    // Equal sides about an odd number of seconds: angles 1 and 2 are the same half.
    const TriangleResult isosceles = SolveTriangle(TriangleMode::SAS, {"7.25", "0.0003", "7.25"});
    ASSERT_EQ(isosceles.outcome, TriangleResult::Solved);
    EXPECT_EQ(isosceles.first[1], isosceles.first[3]);
}

// An oracle of its own for the property test below: the exact triangle of
// sides typed in thousandths and angles typed in whole seconds, in long double,
// by whole-number arithmetic where the figures would cancel (Heron's product
// and the cosine-law numerators for three sides) and by coordinates otherwise.
struct OracleTriangle {
    long double a = 0, b = 0, c = 0, A = 0, B = 0, C = 0, area = 0;  // angles in degrees
};

constexpr long double kOraclePi = std::numbers::pi_v<long double>;
long double OracleDegrees(long double radians) { return radians * 180 / kOraclePi; }
long double OracleSin(std::int64_t seconds) {
    return std::sin(static_cast<long double>(std::min(seconds, 648000 - seconds)) * kOraclePi / 648000);
}
long double OracleCos(std::int64_t seconds) {
    return seconds <= 324000 ? std::cos(static_cast<long double>(seconds) * kOraclePi / 648000)
                             : -std::cos(static_cast<long double>(648000 - seconds) * kOraclePi / 648000);
}

// Sides in thousandths.
OracleTriangle OracleSSS(std::int64_t a, std::int64_t b, std::int64_t c) {
    using Wide = __int128;
    const Wide heron = Wide(a + b + c) * (b + c - a) * (c + a - b) * (a + b - c);  // 16 area^2, in 1e-12
    const long double fourArea = std::sqrt(static_cast<long double>(heron));
    const auto angle = [fourArea](Wide numerator) {
        return OracleDegrees(std::atan2(fourArea, static_cast<long double>(numerator)));
    };
    OracleTriangle t;
    t.a = a / 1000.0L, t.b = b / 1000.0L, t.c = c / 1000.0L;
    t.A = angle(Wide(b) * b + Wide(c) * c - Wide(a) * a);
    t.B = angle(Wide(a) * a + Wide(c) * c - Wide(b) * b);
    t.C = angle(Wide(a) * a + Wide(b) * b - Wide(c) * c);
    t.area = fourArea / 4 / 1000000;
    return t;
}

// Corner 3 at the origin, side 2 along the x axis, side 1 at angle 3.
OracleTriangle OracleSAS(std::int64_t a, std::int64_t secC, std::int64_t b) {
    const long double half = std::sin(static_cast<long double>(secC) * kOraclePi / 1296000);
    const long double x = (b - a) / 1000.0L + 2 * (a / 1000.0L) * half * half;  // b - a cos C
    const long double y = a / 1000.0L * OracleSin(secC);
    OracleTriangle t;
    t.a = a / 1000.0L, t.b = b / 1000.0L, t.c = std::hypot(x, y);
    t.C = secC / 3600.0L;
    t.A = OracleDegrees(std::atan2(y, x));
    t.B = 180 - t.A - t.C;
    t.area = t.b * y / 2;
    return t;
}

// Two angles (seconds) and side 1, 2 or 3 (which) between or beside them.
OracleTriangle OracleAngles(std::int64_t secA, std::int64_t secB, std::int64_t side, int which) {
    const std::int64_t secC = 648000 - secA - secB;
    const long double sines[3] = {OracleSin(secA), OracleSin(secB), OracleSin(secC)};
    const long double perSine = side / 1000.0L / sines[which];
    OracleTriangle t;
    t.a = perSine * sines[0], t.b = perSine * sines[1], t.c = perSine * sines[2];
    t.A = secA / 3600.0L, t.B = secB / 3600.0L, t.C = secC / 3600.0L;
    t.area = t.b * t.c * sines[0] / 2;
    return t;
}

// Corner 1 at the origin, side 2 towards angle 3's corner; side 3 is a root of
// c^2 - 2b cos A c + b^2 - a^2 = 0, the smaller one from the product of the two.
std::pair<OracleTriangle, std::optional<OracleTriangle>> OracleSSA(std::int64_t a, std::int64_t b, std::int64_t secA) {
    const long double la = a / 1000.0L, lb = b / 1000.0L, sinA = OracleSin(secA), cosA = OracleCos(secA);
    const long double foot = std::sqrt(la * la - lb * sinA * (lb * sinA));
    const long double product = (b - a) * static_cast<long double>(b + a) / 1000000;
    const auto solved = [&](long double c) {
        OracleTriangle t;
        t.a = la, t.b = lb, t.c = c;
        t.A = secA / 3600.0L;
        t.B = OracleDegrees(std::atan2(lb * sinA, c - lb * cosA));
        t.C = 180 - t.A - t.B;
        t.area = lb * c * sinA / 2;
        return t;
    };
    const long double far = cosA >= 0 ? lb * cosA + foot : product / (lb * cosA - foot);
    std::optional<OracleTriangle> near;
    if (secA < 324000) near = solved(product / far);
    return {solved(far), near};
}

// The shown texts of an oracle triangle, or nothing where a figure lies so near
// a rounding boundary that the oracle cannot tell which way it goes.
std::optional<Texts> OracleTexts(const OracleTriangle& t) {
    const auto length = [](long double x) -> std::optional<std::string> {
        const long double thousandths = x * 1000;
        if (std::fabs(thousandths - std::floor(thousandths) - 0.5L) < 1e-6L + thousandths * 1e-13L) return {};
        return FormatPattern(static_cast<double>(x), "####0.000");
    };
    const auto angle = [](long double degrees) -> std::optional<std::string> {
        const long double seconds = degrees * 3600;
        if (std::fabs(seconds - std::floor(seconds) - 0.5L) < 1e-6L) return {};
        return DegreesToDmsDisplay(static_cast<double>(degrees));
    };
    const std::optional<std::string> texts[7] = {length(t.a), angle(t.A), length(t.b), angle(t.B),
                                                 length(t.c), angle(t.C), length(t.area)};
    Texts out;
    for (const auto& text : texts) {
        if (!text) return std::nullopt;
        out.push_back(*text);
    }
    return out;
}

std::string ThousandthsText(std::int64_t thousandths) { return test::FixedText(thousandths / 1000.0, 3); }
std::string SecondsText(std::int64_t s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d.%02d%02d", static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60),
                  static_cast<int>(s % 60));
    return buf;
}

// Random triangles of every mode, a third of them needles and slivers (a side
// a few thousandths short of the other two, angles of a few seconds or a few
// seconds short of 180 degrees), sides up to 100000: every shown figure is the
// exact triangle's.
TEST(TriangleSolutionCalc, RandomTrianglesShowTheOraclesFigures) {
    if (std::numeric_limits<long double>::digits < 64) GTEST_SKIP() << "long double too short for the oracle";
    std::mt19937_64 rng(20261216);
    const auto uniform = [&rng](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(rng);
    };
    // Thousandths from 0.001 to 100000, spread over the decades.
    const auto side = [&] { return std::max<std::int64_t>(1, std::llround(std::pow(10.0, uniform(0, 8000) / 1000.0))); };
    const auto smallAngle = [&] { return uniform(1, 30); };
    int compared = 0;
    for (int i = 0; i < 6000; ++i) {
        const bool thin = i % 3 == 0;
        const auto mode = static_cast<TriangleMode>(i % TriangleModeCount);
        std::array<std::string, 3> entries;
        OracleTriangle first;
        std::optional<OracleTriangle> second;
        switch (mode) {
            case TriangleMode::SSS: {
                std::int64_t a = side(), b = side(), c = 0;
                if (b > a) std::swap(a, b);
                if (!thin) {
                    c = uniform(a - b + 1, a + b - 1);
                } else if (uniform(0, 1)) {
                    c = a + b - uniform(1, 5);  // an angle near 180 degrees
                } else {
                    // A needle: a short side beside two long ones that differ by less.
                    c = std::min<std::int64_t>(b, 100000);
                    a = c * uniform(1000, 100000);
                    b = a + uniform(1 - c, c - 1);
                }
                if (c <= 0 || c <= std::abs(a - b) || c >= a + b) continue;
                std::array<std::int64_t, 3> s = {a, b, c};
                std::shuffle(s.begin(), s.end(), rng);
                entries = {ThousandthsText(s[0]), ThousandthsText(s[1]), ThousandthsText(s[2])};
                first = OracleSSS(s[0], s[1], s[2]);
                break;
            }
            case TriangleMode::SAS: {
                const std::int64_t a = side(), b = thin && uniform(0, 1) ? a + uniform(0, 2) : side();
                const std::int64_t secC =
                    thin ? (uniform(0, 1) ? smallAngle() : 648000 - smallAngle()) : uniform(1, 647999);
                entries = {ThousandthsText(a), SecondsText(secC), ThousandthsText(b)};
                first = OracleSAS(a, secC, b);
                break;
            }
            case TriangleMode::ASA:
            case TriangleMode::SAA: {
                std::int64_t s1 = thin ? smallAngle() : uniform(1, 647998);
                std::int64_t s2 = thin ? uniform(1, 648000 - s1 - 1) : uniform(1, 647999 - s1);
                if (thin && uniform(0, 1)) s2 = 648000 - s1 - smallAngle();
                if (s2 < 1 || s1 + s2 >= 648000) continue;
                if (uniform(0, 1)) std::swap(s1, s2);
                const std::int64_t known = side();
                if (mode == TriangleMode::ASA) {
                    entries = {SecondsText(s1), ThousandthsText(known), SecondsText(s2)};
                    first = OracleAngles(s1, s2, known, 2);
                } else {  // side 1, angle 1, angle 3
                    entries = {ThousandthsText(known), SecondsText(s1), SecondsText(s2)};
                    first = OracleAngles(s1, 648000 - s1 - s2, known, 0);
                }
                break;
            }
            case TriangleMode::SSA: {
                const std::int64_t a = side(), b = side();
                const std::int64_t secA = thin ? (uniform(0, 1) ? smallAngle() : 648000 - smallAngle()) : uniform(1, 647999);
                const long double reach = a / 1000.0L - b / 1000.0L * OracleSin(secA);
                // Nearly tangent: the figures are as good as the doubles of the sides allow.
                if (reach < a / 1000.0L * 1e-6L || (secA >= 324000 && a <= b)) continue;
                entries = {ThousandthsText(a), ThousandthsText(b), SecondsText(secA)};
                std::tie(first, second) = OracleSSA(a, b, secA);
                break;
            }
        }
        // Beyond 1e9 a double carries too few digits for three decimals.
        if (std::max({first.a, first.b, first.c, first.area}) > 1e9L) continue;
        const std::optional<Texts> expected = OracleTexts(first);
        std::optional<Texts> expected2;
        if (second) {
            expected2 = OracleTexts(*second);
            if (!expected2) continue;
            // Shown only where its angles read whole degrees above 0 and it differs.
            const Texts& t = *expected2;
            if (!(second->c > 0 && LeadingNumber(t[1]) > 0 && LeadingNumber(t[3]) > 0 && LeadingNumber(t[5]) > 0 &&
                  t[4] != (*expected)[4]))
                expected2.reset();
        }
        if (!expected) continue;
        SCOPED_TRACE(std::string(TriangleModes()[static_cast<std::size_t>(mode)].modeText) + " " + entries[0] + ", " +
                     entries[1] + ", " + entries[2]);
        const TriangleResult s = SolveTriangle(mode, entries);
        ASSERT_EQ(s.outcome, TriangleResult::Solved);
        EXPECT_EQ(AsVector(s.first), *expected);
        ASSERT_EQ(s.second.has_value(), expected2.has_value());
        if (expected2) {
            EXPECT_EQ(AsVector(*s.second), *expected2);
        }
        ++compared;
    }
    EXPECT_GT(compared, 4000);
}

TEST(TriangleSolutionCalc, RefusesPartsThatMakeNoTriangle) {
    const std::vector<std::pair<TriangleMode, std::array<std::string, 3>>> cases = {
        {TriangleMode::SSS, {"1", "2", "3"}},      // flat
        {TriangleMode::SSS, {"1", "1", "5"}},
        {TriangleMode::ASA, {"90", "10", "90"}},   // angles of 180
        {TriangleMode::ASA, {"120.2", "10", "59.4"}},
        {TriangleMode::SAA, {"10", "100", "80"}},
        {TriangleMode::SAS, {"3", "180", "4"}},
        {TriangleMode::SSA, {"1", "2", "40"}},     // side 1 cannot reach
        {TriangleMode::SSA, {"5", "5", "90"}},     // right angle opposite a side no longer than side 2
        {TriangleMode::SSA, {"5", "6", "120"}},
        // Zero sides and angles: a flat triangle or a division by zero.
        {TriangleMode::SAS, {"3", "0", "5"}},
        {TriangleMode::ASA, {"0", "10", "60"}},
        {TriangleMode::SSA, {"0", "5", "30"}},
        {TriangleMode::SAA, {"10", "0", "30"}},
        {TriangleMode::SAS, {"5", "0", "5"}},
        {TriangleMode::SSS, {"0", "0", "0"}},
        {TriangleMode::SSS, {"abc", "4", "5"}},
        {TriangleMode::SSS, {"-3", "4", "5"}},
    };
    for (const auto& [mode, entries] : cases) {
        SCOPED_TRACE(entries[0] + ", " + entries[1] + ", " + entries[2]);
        EXPECT_EQ(SolveTriangle(mode, entries).outcome, TriangleResult::NoTriangle);
    }
}

TEST(TriangleSolutionCalc, ReadsAngleTextsUpTo180Degrees) {
    EXPECT_DOUBLE_EQ(*TriangleAngleDegrees("12.3"), 12.5);
    EXPECT_DOUBLE_EQ(*TriangleAngleDegrees("12.30"), 12.5);
    EXPECT_DOUBLE_EQ(*TriangleAngleDegrees("12.345"), 12 + 34.0 / 60 + 50.0 / 3600);
    EXPECT_DOUBLE_EQ(*TriangleAngleDegrees("0.30"), 0.5);
    EXPECT_DOUBLE_EQ(*TriangleAngleDegrees("12."), 12);
    EXPECT_DOUBLE_EQ(*TriangleAngleDegrees("180"), 180);
    EXPECT_DOUBLE_EQ(*TriangleAngleDegrees("12\xC2\xB0" "30'00\""), 12.5);
    for (const char* refused : {"200", "180.0001", "12.75", "12.3060", "", "-5", "abc", "12.34567", "1.2.3", ".", "-.",
                                "4..5", "1-2", "0.."})
        EXPECT_FALSE(TriangleAngleDegrees(refused).has_value()) << refused;
    const auto unreadable = SolveTriangle(TriangleMode::SAA, {"10", "200", "30"});
    EXPECT_EQ(unreadable.outcome, TriangleResult::AngleUnreadable);
    // A point alone is no angle of 0, which would make no triangle: it is not read at all.
    EXPECT_EQ(SolveTriangle(TriangleMode::ASA, {".", "10", "60"}).outcome, TriangleResult::AngleUnreadable);
    EXPECT_EQ(SolveTriangle(TriangleMode::SAS, {"3", "4..5", "5"}).outcome, TriangleResult::AngleUnreadable);
}

TEST(TriangleSolutionCalc, ResultsTooLargeToShowFailAsCalcErrors) {
    EXPECT_THROW(SolveTriangle(TriangleMode::SSS, {"1E+300", "1E+300", "1E+300"}), CalcError);
    EXPECT_THROW(SolveTriangle(TriangleMode::SSS, {std::string(400, '9'), "4", "5"}), CalcError);
    // Sides that show, an area that does not.
    EXPECT_THROW(SolveTriangle(TriangleMode::SSS, {"2000000", "2000000", "2000000"}), CalcError);
    // A nearly flat ASA triangle whose sides run off.
    EXPECT_THROW(SolveTriangle(TriangleMode::ASA, {"179.5958", "1000000000000", "0.0001"}), CalcError);
}

TEST(TriangleSolutionCalc, ModesCarryTheirCaptionsLabelsAndKinds) {
    const auto& modes = TriangleModes();
    EXPECT_STREQ(modes[4].caption, "SSA (Two sides and adjacent angle)");
    EXPECT_STREQ(modes[1].modeText, "ASA");
    EXPECT_STREQ(modes[3].entries[1].label, "Angle 3 ");
    EXPECT_STREQ(modes[3].entries[1].kind, "PositiveAngle");
    for (const auto& m : modes) EXPECT_EQ(std::string(m.caption).substr(0, 3), m.modeText);
}

}  // namespace
}  // namespace velmora
