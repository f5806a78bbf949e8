// The exact decimal arithmetic against an independent oracle: decimal digit
// strings with schoolbook sums, differences and products, and a double's
// exact binary value written out in decimal digits to judge ToDouble's
// rounding. Random decimals of up to 15 digits at powers of ten from -24 to 12.
#include "frame/core/TypedDecimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace velmora {
namespace {

// A magnitude as decimal digits, most significant first, no leading zeros
// ("" for zero), times 10^power; and a sign.
struct Oracle {
    bool negative = false;
    std::string digits;
    int power = 0;
};

std::string StripLeading(std::string s) {
    const size_t k = s.find_first_not_of('0');
    return k == std::string::npos ? std::string() : s.substr(k);
}

int CompareDigits(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

std::string AddDigits(const std::string& a, const std::string& b) {
    std::string r;
    int carry = 0;
    for (size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        const int x = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        const int s = x + y + carry;
        r.insert(r.begin(), static_cast<char>('0' + s % 10));
        carry = s / 10;
    }
    return StripLeading(r);
}

// a - b for a >= b.
std::string SubtractDigits(const std::string& a, const std::string& b) {
    std::string r;
    int borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int x = a[a.size() - 1 - i] - '0' - borrow;
        const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        borrow = x < y;
        if (borrow) x += 10;
        r.insert(r.begin(), static_cast<char>('0' + x - y));
    }
    return StripLeading(r);
}

std::string MultiplyDigits(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return {};
    std::vector<int> r(a.size() + b.size(), 0);
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j) r[i + j + 1] += (a[i] - '0') * (b[j] - '0');
    for (size_t k = r.size() - 1; k > 0; --k) {
        r[k - 1] += r[k] / 10;
        r[k] %= 10;
    }
    std::string s;
    for (int d : r) s.push_back(static_cast<char>('0' + d));
    return StripLeading(s);
}

// Both magnitudes at the lower power.
void Align(Oracle& a, Oracle& b) {
    if (a.digits.empty()) a.power = b.power;
    if (b.digits.empty()) b.power = a.power;
    while (a.power > b.power) {
        if (!a.digits.empty()) a.digits.push_back('0');
        --a.power;
    }
    while (b.power > a.power) {
        if (!b.digits.empty()) b.digits.push_back('0');
        --b.power;
    }
}

Oracle Add(Oracle a, Oracle b) {
    Align(a, b);
    Oracle r;
    r.power = a.power;
    if (a.negative == b.negative) {
        r.digits = AddDigits(a.digits, b.digits);
        r.negative = a.negative;
    } else if (CompareDigits(a.digits, b.digits) >= 0) {
        r.digits = SubtractDigits(a.digits, b.digits);
        r.negative = a.negative;
    } else {
        r.digits = SubtractDigits(b.digits, a.digits);
        r.negative = b.negative;
    }
    if (r.digits.empty()) r.negative = false;
    return r;
}

Oracle Negated(Oracle a) {
    if (!a.digits.empty()) a.negative = !a.negative;
    return a;
}

Oracle Multiply(const Oracle& a, const Oracle& b) {
    Oracle r{a.negative != b.negative, MultiplyDigits(a.digits, b.digits), a.power + b.power};
    if (r.digits.empty()) r.negative = false;
    return r;
}

int Compare(const Oracle& a, const Oracle& b) {
    const Oracle d = Add(a, Negated(b));
    return d.digits.empty() ? 0 : d.negative ? -1 : 1;
}

// The plain text Decimal::Text() writes.
std::string Text(Oracle a) {
    if (a.digits.empty()) return "0";
    while (a.power < 0 && a.digits.back() == '0') {
        a.digits.pop_back();
        ++a.power;
    }
    std::string out = a.negative ? "-" : "";
    if (a.power >= 0) return out + a.digits + std::string(static_cast<size_t>(a.power), '0');
    const size_t decimals = static_cast<size_t>(-a.power);
    if (a.digits.size() <= decimals) return out + "0." + std::string(decimals - a.digits.size(), '0') + a.digits;
    return out + a.digits.substr(0, a.digits.size() - decimals) + "." + a.digits.substr(a.digits.size() - decimals);
}

// A double's exact value: its integer mantissa times a power of two, in decimal digits.
Oracle ExactOfDouble(double d) {
    Oracle r;
    if (d == 0) return r;
    r.negative = d < 0;
    int e = 0;
    const double m = std::frexp(std::fabs(d), &e);  // d = m 2^e, m in [0.5, 1)
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(m, 53));
    e -= 53;
    r.digits = std::to_string(mantissa);
    // 2^-k = 5^k 10^-k, thirteen powers at a time.
    for (; e >= 10; e -= 10) r.digits = MultiplyDigits(r.digits, "1024");
    for (; e > 0; --e) r.digits = MultiplyDigits(r.digits, "2");
    for (; e <= -13; e += 13) {
        r.digits = MultiplyDigits(r.digits, "1220703125");
        r.power -= 13;
    }
    for (; e < 0; ++e) {
        r.digits = MultiplyDigits(r.digits, "5");
        --r.power;
    }
    return r;
}

// Whether d is the double nearest x, a tie going to the even mantissa.
bool IsNearestDouble(double d, const Oracle& x) {
    const Oracle exact = ExactOfDouble(d);
    const int side = Compare(x, exact);
    if (side == 0) return true;
    // The neighbour on x's side, and the midpoint between them.
    const double next = std::nextafter(d, side > 0 ? INFINITY : -INFINITY);
    const Oracle mid = Multiply(Add(exact, ExactOfDouble(next)), Oracle{false, "5", -1});
    const int toMid = Compare(x, mid);
    if (toMid == 0) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &d, sizeof d);
        return (bits & 1) == 0;
    }
    // x lies between d and the midpoint.
    return side > 0 ? toMid < 0 : toMid > 0;
}

struct Pair {
    Decimal value;
    Oracle oracle;
};

Pair RandomDecimal(std::mt19937_64& rng) {
    const int length = 1 + static_cast<int>(rng() % 15);
    std::string digits;
    for (int i = 0; i < length; ++i) digits.push_back(static_cast<char>('0' + rng() % 10));
    digits = StripLeading(digits);
    const int power = static_cast<int>(rng() % 37) - 24;
    const bool negative = rng() % 2;
    const long long units = digits.empty() ? 0 : std::stoll(digits);
    Oracle o{negative && !digits.empty(), digits, power};
    return {Decimal::Exact(negative ? -units : units, power), o};
}

TEST(DecimalOracle, SumsDifferencesProductsAndComparisons) {
    std::mt19937_64 rng(66);
    for (int k = 0; k < 20000; ++k) {
        const Pair a = RandomDecimal(rng);
        // Every eighth pair shares the first value's digits, so equal and
        // cancelling values come up.
        Pair b = RandomDecimal(rng);
        if (k % 8 == 0) b = k % 16 == 0 ? a : Pair{-a.value, Negated(a.oracle)};
        SCOPED_TRACE(Text(a.oracle) + " , " + Text(b.oracle));
        ASSERT_EQ(a.value.Text(), Text(a.oracle));
        EXPECT_EQ((a.value + b.value).Text(), Text(Add(a.oracle, b.oracle)));
        EXPECT_EQ((a.value - b.value).Text(), Text(Add(a.oracle, Negated(b.oracle))));
        EXPECT_EQ((a.value * b.value).Text(), Text(Multiply(a.oracle, b.oracle)));
        const int c = Compare(a.oracle, b.oracle);
        EXPECT_EQ(a.value < b.value, c < 0);
        EXPECT_EQ(a.value == b.value, c == 0);
        EXPECT_EQ(a.value > b.value, c > 0);
        EXPECT_EQ((a.value - b.value).Sign(), c);
    }
}

TEST(DecimalOracle, ToDoubleIsCorrectlyRounded) {
    std::mt19937_64 rng(6608);
    for (int k = 0; k < 4000; ++k) {
        const Pair a = RandomDecimal(rng), b = RandomDecimal(rng);
        // Long mantissas too: the product of two, and a sum of far-apart powers.
        for (const auto& [value, oracle] : {a, Pair{a.value * b.value, Multiply(a.oracle, b.oracle)},
                                            Pair{a.value + b.value, Add(a.oracle, b.oracle)}}) {
            const double d = value.ToDouble();
            EXPECT_TRUE(IsNearestDouble(d, oracle)) << Text(oracle) << " gave " << d;
        }
    }
    // Midpoints between neighbouring doubles, written out exactly, go to the even one.
    for (const double d : {1.0, 0.1, 5000000.135, 1e-20, 123456789012.5, 3.0e11, 5e9, 1e20, 0x1p100, 1e38, 3e38}) {
        const Oracle mid = Multiply(Add(ExactOfDouble(d), ExactOfDouble(std::nextafter(d, INFINITY))), Oracle{false, "5", -1});
        Decimal m = Decimal::Exact(0);
        // Rebuild the midpoint from its digits, fifteen at a time.
        for (size_t i = 0; i < mid.digits.size(); i += 15) {
            const std::string part = mid.digits.substr(i, 15);
            m = m * Decimal::Exact(1, static_cast<int>(part.size())) + Decimal::Exact(std::stoll(part));
        }
        m = m * Decimal::Exact(1, mid.power);
        ASSERT_EQ(m.Text(), Text(mid));
        EXPECT_TRUE(IsNearestDouble(m.ToDouble(), mid)) << Text(mid);
    }
}

// A decimal of any length from its digits, built fifteen digits at a time by
// the arithmetic under test (the oracle checks the result).
Pair FromDigits(bool negative, const std::string& digits, int power) {
    Decimal m;
    for (size_t i = 0; i < digits.size(); i += 15) {
        const std::string part = digits.substr(i, 15);
        m = m * Decimal::Exact(1, static_cast<int>(part.size())) + Decimal::Exact(std::stoll(part));
    }
    m = m * Decimal::Exact(1, power);
    const std::string stripped = StripLeading(digits);
    if (negative) m = -m;
    return {m, Oracle{negative && !stripped.empty(), stripped, power}};
}

// Mantissas on both sides of the sizes the arithmetic changes its way of
// working at (2^63, 2^64, 10^18, 10^19, 2^127, 10^38, 2^128, 10^39), with
// trailing zeros that leave across them, at powers that make sums align,
// carry, borrow and cancel: every operation against the oracle, and every
// value the same whichever way it was reached.
TEST(DecimalOracle, AcrossTheInlineAndGrownMantissas) {
    const std::string two63 = "9223372036854775808", two64 = "18446744073709551616",
                      two127 = "170141183460469231731687303715884105728",
                      two128 = "340282366920938463463374607431768211456";
    const std::string mantissas[] = {
        "1", "5", "2", "9", "999999999999999", "123456789012345",
        "9223372036854775807", two63, "9223372036854775809",
        "18446744073709551615", two64, "18446744073709551617", "36893488147419103232",
        "999999999999999999", "1000000000000000000", "1000000000000000001",
        "9999999999999999999", "10000000000000000000", "10000000000000000001",
        "170141183460469231731687303715884105727", two127, "170141183460469231731687303715884105729",
        "99999999999999999999999999999999999999", "100000000000000000000000000000000000000",
        "100000000000000000000000000000000000001",
        "340282366920938463463374607431768211455", two128, "340282366920938463463374607431768211457",
        "340282366920938463463374607431768211450", "3402823669209384634633746074317682114560",
        "999999999999999999999999999999999999999", "1000000000000000000000000000000000000000",
        "1000000000000000000000000000000000000001",
        "5000000000000000000000000000000000000000000000000", "2" + std::string(60, '0'),
    };
    std::vector<Pair> values;
    for (const std::string& m : mantissas) {
        for (const int power : {-40, -21, -3, 0, 1, 19}) {
            for (const bool negative : {false, true}) {
                values.push_back(FromDigits(negative, m, power));
                ASSERT_EQ(values.back().value.Text(), Text(values.back().oracle)) << m << "e" << power;
            }
        }
    }
    // 2^64 x 2^64 = 2^128 and 5^55 x 2^55 = 10^55: products across the top,
    // one of them back to a single digit.
    values.push_back({FromDigits(false, two64, 0).value * FromDigits(false, two64, 0).value,
                      Oracle{false, two128, 0}});
    const Pair five55 = FromDigits(false, "277555756156289135105907917022705078125", 0);
    const Pair two55 = FromDigits(true, "36028797018963968", -3);
    values.push_back({five55.value * two55.value, Multiply(five55.oracle, two55.oracle)});
    EXPECT_EQ(values.back().value, Decimal::Exact(-1, 52));
    std::mt19937_64 rng(6611);
    for (const Pair& a : values) {
        for (int k = 0; k < 24; ++k) {
            const Pair& b = values[rng() % values.size()];
            SCOPED_TRACE(Text(a.oracle) + " , " + Text(b.oracle));
            const Decimal sum = a.value + b.value, difference = a.value - b.value, product = a.value * b.value;
            EXPECT_EQ(sum.Text(), Text(Add(a.oracle, b.oracle)));
            EXPECT_EQ(difference.Text(), Text(Add(a.oracle, Negated(b.oracle))));
            EXPECT_EQ(product.Text(), Text(Multiply(a.oracle, b.oracle)));
            // One form for a value, however it was reached.
            EXPECT_EQ(difference + b.value, a.value);
            EXPECT_EQ(sum - b.value, a.value);
            const int c = Compare(a.oracle, b.oracle);
            EXPECT_EQ(a.value < b.value, c < 0);
            EXPECT_EQ(a.value == b.value, c == 0);
            EXPECT_EQ(a.value > b.value, c > 0);
            EXPECT_EQ(difference.Sign(), c);
        }
        EXPECT_TRUE(IsNearestDouble(a.value.ToDouble(), a.oracle)) << Text(a.oracle);
    }
}

// A double read as its fifteen digits and back: DecimalDifference and
// DecimalSum of typed values are the nearest doubles of the exact results.
TEST(DecimalOracle, DifferencesAndSumsOfTypedValues) {
    std::mt19937_64 rng(6610);
    for (int k = 0; k < 5000; ++k) {
        const Pair a = RandomDecimal(rng), b = RandomDecimal(rng);
        const double x = a.value.ToDouble(), y = b.value.ToDouble();
        // A typed value of up to 15 digits reads back as itself.
        ASSERT_EQ(Decimal::Of(x).Text(), Text(a.oracle));
        EXPECT_TRUE(IsNearestDouble(DecimalDifference(x, y), Add(a.oracle, Negated(b.oracle))));
        EXPECT_TRUE(IsNearestDouble(DecimalSum(x, y), Add(a.oracle, b.oracle)));
    }
}

}  // namespace
}  // namespace velmora
