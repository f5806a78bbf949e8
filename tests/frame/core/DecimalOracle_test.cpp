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

enum class Tie { Up, Away, Even };

Oracle Rounded(const Oracle& a, int decimals, Tie tie) {
    if (a.digits.empty() || a.power >= -decimals) return a;
    const size_t drop = static_cast<size_t>(-decimals - a.power);
    std::string digits = a.digits;
    if (digits.size() < drop + 1) digits.insert(0, drop + 1 - digits.size(), '0');
    std::string kept = digits.substr(0, digits.size() - drop);
    const std::string rest = digits.substr(digits.size() - drop);
    int versus = rest[0] < '5' ? -1 : rest[0] > '5' ? 1 : (rest.find_first_not_of('0', 1) != std::string::npos ? 1 : 0);
    bool up = versus > 0;
    if (versus == 0) {
        up = tie == Tie::Away || (tie == Tie::Up && !a.negative) || (tie == Tie::Even && (kept.back() - '0') % 2 == 1);
    }
    Oracle r{a.negative, StripLeading(kept), -decimals};
    if (up) r.digits = AddDigits(r.digits, "1");
    if (r.digits.empty()) r.negative = false;
    return r;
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
    for (const double d : {1.0, 0.1, 5000000.135, 1e-20, 123456789012.5, 3.0e11}) {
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

TEST(DecimalOracle, RoundingAtExactHalvesOfBothSigns) {
    std::mt19937_64 rng(6609);
    for (int k = 0; k < 20000; ++k) {
        Pair a = RandomDecimal(rng);
        const int decimals = static_cast<int>(rng() % 30) - 12;
        if (k % 2 == 0) {
            // An exact half at the place rounded to: digits, then a 5 one place below it.
            const long long units = static_cast<long long>(rng() % 1000000000) * 10 + 5;
            const bool negative = rng() % 2;
            a.value = Decimal::Exact(negative ? -units : units, -decimals - 1);
            a.oracle = Oracle{negative, std::to_string(units), -decimals - 1};
        }
        SCOPED_TRACE(Text(a.oracle) + " to " + std::to_string(decimals));
        EXPECT_EQ(a.value.RoundedHalfUp(decimals).Text(), Text(Rounded(a.oracle, decimals, Tie::Up)));
        EXPECT_EQ(a.value.RoundedHalfAway(decimals).Text(), Text(Rounded(a.oracle, decimals, Tie::Away)));
        EXPECT_EQ(a.value.RoundedHalfEven(decimals).Text(), Text(Rounded(a.oracle, decimals, Tie::Even)));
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
