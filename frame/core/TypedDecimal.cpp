#include "frame/core/TypedDecimal.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/PowersOfTen.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

namespace velmora {

namespace {

using U128 = WideWhole;

// 10^k for every k a 128-bit mantissa can hold.
constexpr const auto& kPow10 = WholePowersOfTen;

// A grown mantissa is held in base 10^9: a limb is nine decimal digits, so a
// shift by a power of ten is a shift of limbs and one small product, and the
// decimal text falls out of the limbs directly.
using Limbs = std::vector<std::uint32_t>;
constexpr std::uint32_t kBase = 1000000000;
constexpr int kLimbDigits = 9;
// 10^k within a limb, k from 0 to 8.
constexpr std::uint32_t Tens(int k) { return static_cast<std::uint32_t>(TenTo64(k)); }

// Far beyond any double (10^-324 to 10^308, read to 15 digits) and any product
// of a few of them; it keeps a hostile Exact() from asking for a mantissa of
// millions of digits when two values are aligned.
constexpr int kLargestPower = 10000;

void CheckPower(long long power) {
    if (power > kLargestPower || power < -kLargestPower) throw CalcError("decimal beyond the range of the arithmetic");
}

int LeadingZeros(U128 m) {
    const auto high = static_cast<std::uint64_t>(m >> 64);
    return high ? __builtin_clzll(high) : 64 + __builtin_clzll(static_cast<std::uint64_t>(m));
}

// The count of decimal digits of m > 0: from its bit length, log10(2) being
// about 1233/4096, and one comparison.
int DigitCount(U128 m) {
    const int bits = 128 - LeadingZeros(m);
    const int t = (bits * 1233) >> 12;
    return t + (m >= kPow10[static_cast<std::size_t>(t)] ? 1 : 0);
}

int DigitCount(std::uint32_t limb) {
    int n = 1;
    while (n < kLimbDigits && limb >= Tens(n)) ++n;
    return n;
}

// Divides m > 0 by ten while it ends in a zero; returns how many times.
int StripTrailingZeros(U128& m) {
    int shift = 0;
    while (m >> 64) {
        // m is a multiple of ten when even and a multiple of 5, and as
        // 2^64 leaves 1 over 5, m leaves what its two words together leave.
        const auto high = static_cast<std::uint64_t>(m >> 64), low = static_cast<std::uint64_t>(m);
        if ((low & 1) || (high % 5 + low % 5) % 5 != 0) return shift;
        m /= 10;
        ++shift;
    }
    auto x = static_cast<std::uint64_t>(m);
    while (x % 10000 == 0) {
        x /= 10000;
        shift += 4;
    }
    while (x % 10 == 0) {
        x /= 10;
        ++shift;
    }
    m = x;
    return shift;
}

// m x 10^k when that fits 128 bits.
bool ScaleFits(U128& m, int k) {
    if (k == 0) return true;
    if (k >= static_cast<int>(kPow10.size())) return false;
    if (!(m >> 64) && k < 20) {
        // Two 64-bit factors: one machine product, never beyond 128 bits.
        m = U128{static_cast<std::uint64_t>(m)} * static_cast<std::uint64_t>(kPow10[static_cast<std::size_t>(k)]);
        return true;
    }
    return !__builtin_mul_overflow(m, kPow10[static_cast<std::size_t>(k)], &m);
}

// The digits of m > 0, most significant first, into out (room for 39);
// returns their count.
int WriteDigits(U128 m, char* out) {
    constexpr std::uint64_t k19 = 10000000000000000000ULL;
    char reversed[40];
    int n = 0;
    while (m >> 64) {
        auto chunk = static_cast<std::uint64_t>(m % k19);
        m /= k19;
        for (int i = 0; i < 19; ++i, chunk /= 10) reversed[n++] = static_cast<char>('0' + chunk % 10);
    }
    for (auto x = static_cast<std::uint64_t>(m); x; x /= 10) reversed[n++] = static_cast<char>('0' + x % 10);
    for (int i = 0; i < n; ++i) out[i] = reversed[n - 1 - i];
    return n;
}

void Trim(Limbs& m) {
    while (!m.empty() && m.back() == 0) m.pop_back();
}

int CompareMagnitude(const Limbs& a, const Limbs& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

void MultiplySmall(Limbs& m, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : m) {
        const std::uint64_t cur = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(cur % kBase);
        carry = cur / kBase;
    }
    if (carry) m.push_back(static_cast<std::uint32_t>(carry));
}

// m x 10^k, k >= 0.
Limbs TimesTenTo(Limbs m, int k) {
    if (m.empty() || k == 0) return m;
    m.insert(m.begin(), static_cast<std::size_t>(k / kLimbDigits), 0);
    if (k % kLimbDigits) MultiplySmall(m, Tens(k % kLimbDigits));
    return m;
}

Limbs AddMagnitude(const Limbs& a, const Limbs& b) {
    Limbs r(std::max(a.size(), b.size()) + 1, 0);
    std::uint32_t carry = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        std::uint32_t cur = carry + (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
        carry = cur >= kBase;
        r[i] = carry ? cur - kBase : cur;
    }
    Trim(r);
    return r;
}

// a - b for a >= b.
Limbs SubtractMagnitude(const Limbs& a, const Limbs& b) {
    Limbs r(a.size(), 0);
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::int64_t cur = std::int64_t{a[i]} - borrow - (i < b.size() ? b[i] : 0);
        borrow = cur < 0;
        r[i] = static_cast<std::uint32_t>(cur < 0 ? cur + kBase : cur);
    }
    Trim(r);
    return r;
}

Limbs MultiplyMagnitude(const Limbs& a, const Limbs& b) {
    if (a.empty() || b.empty()) return {};
    Limbs r(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            const std::uint64_t cur = r[i + j] + std::uint64_t{a[i]} * b[j] + carry;
            r[i + j] = static_cast<std::uint32_t>(cur % kBase);
            carry = cur / kBase;
        }
        for (std::size_t k = i + b.size(); carry; ++k) {
            const std::uint64_t cur = r[k] + carry;
            r[k] = static_cast<std::uint32_t>(cur % kBase);
            carry = cur / kBase;
        }
    }
    Trim(r);
    return r;
}

// The mantissa's digits, most significant first, without leading zeros ("0"
// for none).
std::string DigitText(const Limbs& m) {
    if (m.empty()) return "0";
    std::string s = std::to_string(m.back());
    for (std::size_t i = m.size() - 1; i-- > 0;) {
        const std::string limb = std::to_string(m[i]);
        s.append(static_cast<std::size_t>(kLimbDigits) - limb.size(), '0');
        s += limb;
    }
    return s;
}

Limbs LimbsOf(U128 m) {
    Limbs r;
    for (; m; m /= kBase) r.push_back(static_cast<std::uint32_t>(m % kBase));
    return r;
}

// The limbs' value, when it is below 2^128.
bool FitsSmall(const Limbs& m, U128& value) {
    if (m.size() > 5) return false;  // 10^45 and more
    U128 v = 0;
    for (std::size_t i = m.size(); i-- > 0;) {
        if (__builtin_mul_overflow(v, U128{kBase}, &v) || __builtin_add_overflow(v, U128{m[i]}, &v)) return false;
    }
    value = v;
    return true;
}

// The double nearest a text of digits and exponent; topExponent, the power of
// ten of the first digit, says which end a value beyond the range lies at.
double ReadDecimalText(const char* begin, const char* end, long long topExponent) {
    double value = 0;
    const auto read = std::from_chars(begin, end, value);
    if (read.ec == std::errc::result_out_of_range || !std::isfinite(value)) {
        if (topExponent > 0) throw CalcError("decimal beyond the double range");
        return 0;
    }
    if (read.ec != std::errc()) throw CalcError("decimal text not read");
    return value;
}

}  // namespace

// The work that sees both forms of a mantissa.
struct DecimalWork {
    static Decimal Small(bool negative, U128 magnitude, int power) {
        Decimal r;
        r.negative_ = negative;
        r.small_ = magnitude;
        r.power_ = power;
        r.Normalize();
        return r;
    }

    static Decimal Grown(bool negative, Limbs magnitude, int power) {
        Decimal r;
        r.negative_ = negative;
        r.limbs_ = std::move(magnitude);
        r.power_ = power;
        r.Normalize();
        return r;
    }

    static Limbs LimbsOfMagnitude(const Decimal& d) { return d.limbs_.empty() ? LimbsOf(d.small_) : d.limbs_; }

    // The power of ten of the first digit of a value that is not zero.
    static long long TopExponent(const Decimal& d) {
        const long long digits = d.limbs_.empty()
                                     ? DigitCount(d.small_)
                                     : static_cast<long long>(d.limbs_.size() - 1) * kLimbDigits + DigitCount(d.limbs_.back());
        return digits - 1 + d.power_;
    }

    // The digit at 10^k of a value's magnitude.
    static int DigitAt(const Decimal& d, long long k) {
        const long long index = k - d.power_;
        if (index < 0) return 0;
        if (d.limbs_.empty()) {
            if (index >= static_cast<long long>(kPow10.size())) return 0;
            return static_cast<int>(d.small_ / kPow10[static_cast<std::size_t>(index)] % 10);
        }
        const auto limb = static_cast<std::size_t>(index / kLimbDigits);
        if (limb >= d.limbs_.size()) return 0;
        return static_cast<int>(d.limbs_[limb] / Tens(static_cast<int>(index % kLimbDigits)) % 10);
    }

    // |a| against |b|, both not zero, without forming their difference.
    static int CompareMagnitudes(const Decimal& a, const Decimal& b) {
        const long long ta = TopExponent(a), tb = TopExponent(b);
        if (ta != tb) return ta < tb ? -1 : 1;
        if (a.limbs_.empty() && b.limbs_.empty()) {
            // Leading digits at the same place: the one with fewer digits,
            // scaled to the other's power, has as many digits as the other,
            // and is the larger if that overflows.
            U128 x = a.small_, y = b.small_;
            if (a.power_ > b.power_ && !ScaleFits(x, a.power_ - b.power_)) return 1;
            if (b.power_ > a.power_ && !ScaleFits(y, b.power_ - a.power_)) return -1;
            return x == y ? 0 : (x < y ? -1 : 1);
        }
        // A grown value: digit by digit from the common first place.
        const long long last = std::min(a.power_, b.power_);
        for (long long k = ta; k >= last; --k) {
            const int da = DigitAt(a, k), db = DigitAt(b, k);
            if (da != db) return da < db ? -1 : 1;
        }
        return 0;
    }

    // a + b, or a - b when negateB.
    static Decimal Sum(const Decimal& a, const Decimal& b, bool negateB) {
        if (b.IsZero()) return a;
        const bool bNegative = b.negative_ != negateB;
        if (a.IsZero()) {
            Decimal r = b;
            r.negative_ = bNegative;
            return r;
        }
        // Both mantissas in units of the smaller power of ten.
        const int power = std::min(a.power_, b.power_);
        if (a.limbs_.empty() && b.limbs_.empty()) {
            U128 x = a.small_, y = b.small_;
            if (ScaleFits(x, a.power_ - power) && ScaleFits(y, b.power_ - power)) {
                if (a.negative_ != bNegative) {
                    return x >= y ? Small(a.negative_, x - y, power) : Small(bNegative, y - x, power);
                }
                U128 sum;
                if (!__builtin_add_overflow(x, y, &sum)) return Small(a.negative_, sum, power);
            }
        }
        const Limbs x = TimesTenTo(LimbsOfMagnitude(a), a.power_ - power);
        const Limbs y = TimesTenTo(LimbsOfMagnitude(b), b.power_ - power);
        if (a.negative_ == bNegative) return Grown(a.negative_, AddMagnitude(x, y), power);
        if (CompareMagnitude(x, y) >= 0) return Grown(a.negative_, SubtractMagnitude(x, y), power);
        return Grown(bNegative, SubtractMagnitude(y, x), power);
    }

    static Decimal Product(const Decimal& a, const Decimal& b) {
        if (a.IsZero() || b.IsZero()) return {};
        const long long power = static_cast<long long>(a.power_) + b.power_;
        CheckPower(power);
        const bool negative = a.negative_ != b.negative_;
        if (a.limbs_.empty() && b.limbs_.empty()) {
            U128 product;
            if (!(a.small_ >> 64) && !(b.small_ >> 64)) {
                product = U128{static_cast<std::uint64_t>(a.small_)} * static_cast<std::uint64_t>(b.small_);
                return Small(negative, product, static_cast<int>(power));
            }
            if (!__builtin_mul_overflow(a.small_, b.small_, &product))
                return Small(negative, product, static_cast<int>(power));
        }
        return Grown(negative, MultiplyMagnitude(LimbsOfMagnitude(a), LimbsOfMagnitude(b)), static_cast<int>(power));
    }
};

void Decimal::Normalize() {
    // Trailing zeros leave the mantissa, so a decimal has one form.
    int shift = 0;
    if (limbs_.empty()) {
        if (small_ == 0) {
            negative_ = false;
            power_ = 0;
            return;
        }
        shift = StripTrailingZeros(small_);
    } else {
        Trim(limbs_);
        if (limbs_.empty()) {
            negative_ = false;
            power_ = 0;
            return;
        }
        std::size_t zeroLimbs = 0;
        while (limbs_[zeroLimbs] == 0) ++zeroLimbs;
        shift = static_cast<int>(zeroLimbs) * kLimbDigits;
        limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(zeroLimbs));
        int tens = 0;
        while (tens < kLimbDigits - 1 && limbs_[0] % Tens(tens + 1) == 0) ++tens;
        if (tens) {
            // Divide by 10^tens: the lower limb takes the remainder of the one above.
            const std::uint32_t divisor = Tens(tens);
            std::uint64_t remainder = 0;
            for (std::size_t i = limbs_.size(); i-- > 0;) {
                const std::uint64_t cur = remainder * kBase + limbs_[i];
                limbs_[i] = static_cast<std::uint32_t>(cur / divisor);
                remainder = cur % divisor;
            }
            Trim(limbs_);
            shift += tens;
        }
        // A mantissa that fits 128 bits again is held inline: one form.
        U128 value;
        if (FitsSmall(limbs_, value)) {
            small_ = value;
            limbs_ = Limbs();
        }
    }
    const long long power = static_cast<long long>(power_) + shift;
    CheckPower(power);
    power_ = static_cast<int>(power);
}

Decimal Decimal::Of(double typed) {
    if (!std::isfinite(typed)) throw CalcError("a typed value that is not finite");
    if (typed == 0) return {};
    const FifteenDigits reading = ReadFifteenDigits(std::fabs(typed));
    return DecimalWork::Small(typed < 0, reading.digits, reading.exponent - 14);
}

Decimal Decimal::Exact(long long units, int power) {
    CheckPower(power);
    const auto magnitude = units < 0 ? 0ULL - static_cast<unsigned long long>(units) : static_cast<unsigned long long>(units);
    return DecimalWork::Small(units < 0, magnitude, power);
}

std::optional<std::int64_t> Decimal::UnitsOf(int power) const {
    if (IsZero()) return std::int64_t{0};
    // A mantissa held in limbs is beyond 2^128, and so is every whole count of it.
    if (!limbs_.empty() || power_ < power) return std::nullopt;
    const long long shift = static_cast<long long>(power_) - power;
    U128 units = small_;
    // A negative count reaches one further than a positive one: -2^63 fits.
    const U128 largest = negative_ ? U128{1} << 63 : static_cast<U128>(INT64_MAX);
    if (shift >= static_cast<long long>(kPow10.size()) || !ScaleFits(units, static_cast<int>(shift)) || units > largest)
        return std::nullopt;
    // Negated as unsigned, so that 2^63 becomes -2^63 without overflow.
    const auto magnitude = static_cast<std::uint64_t>(units);
    return static_cast<std::int64_t>(negative_ ? 0 - magnitude : magnitude);
}

Decimal Decimal::operator-() const {
    Decimal d = *this;
    if (!d.IsZero()) d.negative_ = !d.negative_;
    return d;
}

Decimal Decimal::Abs() const { return negative_ ? -*this : *this; }

int Decimal::LeadingPower() const { return IsZero() ? 0 : static_cast<int>(DecimalWork::TopExponent(*this)); }

Decimal operator+(const Decimal& a, const Decimal& b) { return DecimalWork::Sum(a, b, false); }

Decimal operator-(const Decimal& a, const Decimal& b) { return DecimalWork::Sum(a, b, true); }

Decimal operator*(const Decimal& a, const Decimal& b) { return DecimalWork::Product(a, b); }

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    const int sa = a.Sign(), sb = b.Sign();
    if (sa != sb) return sa < sb ? std::strong_ordering::less : std::strong_ordering::greater;
    if (sa == 0) return std::strong_ordering::equal;
    const int magnitude = DecimalWork::CompareMagnitudes(a, b) * sa;
    return magnitude < 0 ? std::strong_ordering::less
                         : (magnitude > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

double Decimal::ToDouble() const {
    if (IsZero()) return 0;
    double value = 0;
    if (limbs_.empty()) {
        U128 whole = small_;
        if (small_ < (U128{1} << 53) && power_ >= -22 && power_ <= 22) {
            // Both factors are exact doubles, so one product or quotient is
            // correctly rounded.
            const auto m = static_cast<double>(static_cast<std::uint64_t>(small_));
            value = power_ >= 0 ? m * ExactPowersOfTen[static_cast<std::size_t>(power_)] : m / ExactPowersOfTen[static_cast<std::size_t>(-power_)];
        } else if (power_ >= 0 && ScaleFits(whole, power_)) {
            // A whole number below 2^128 converts correctly rounded.
            value = static_cast<double>(whole);
        } else if (power_ < 0 && power_ >= -21) {
            // m / 10^q with the mantissa shifted to the top of 128 bits: the
            // quotient keeps at least 57 bits, and a remainder sets its last
            // bit (rounding to odd), so the one rounding to 53 bits that
            // follows is the correct rounding of the exact quotient. The
            // power of two that scales it back is exact: the value is far
            // from the ends of the double range.
            const int shift = LeadingZeros(small_);
            const U128 numerator = small_ << shift;
            const U128 divisor = kPow10[static_cast<std::size_t>(-power_)];
            const U128 quotient = numerator / divisor;
            const U128 odd = quotient | (quotient * divisor != numerator ? 1 : 0);
            value = static_cast<double>(odd) * std::bit_cast<double>(static_cast<std::uint64_t>(1023 - shift) << 52);
        } else {
            // The digits and their power read as one text: the reading is
            // correctly rounded however many digits the decimal has.
            char text[64];
            const int digits = WriteDigits(small_, text);
            text[digits] = 'e';
            const auto end = std::to_chars(text + digits + 1, text + sizeof text, power_).ptr;
            value = ReadDecimalText(text, end, digits - 1LL + power_);
        }
    } else {
        const std::string text = DigitText(limbs_) + "e" + std::to_string(power_);
        value = ReadDecimalText(text.data(), text.data() + text.size(), DecimalWork::TopExponent(*this));
    }
    return negative_ ? -value : value;
}

std::string Decimal::Text() const {
    if (IsZero()) return "0";
    std::string digits;
    if (limbs_.empty()) {
        char text[40];
        digits.assign(text, static_cast<std::size_t>(WriteDigits(small_, text)));
    } else {
        digits = DigitText(limbs_);
    }
    std::string out = negative_ ? "-" : "";
    if (power_ >= 0) return out + digits + std::string(static_cast<std::size_t>(power_), '0');
    const std::size_t decimals = static_cast<std::size_t>(-power_);
    if (digits.size() <= decimals) return out + "0." + std::string(decimals - digits.size(), '0') + digits;
    return out + digits.substr(0, digits.size() - decimals) + "." + digits.substr(digits.size() - decimals);
}

std::optional<Decimal> DecimalOfText(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    // The mantissa's digits, read in runs of up to 18 into machine integers.
    Decimal mantissa;
    long long run = 0;
    int runDigits = 0, digits = 0, decimals = 0;
    bool point = false;
    const auto flush = [&] {
        if (runDigits == 0) return;
        mantissa = mantissa * Decimal::Exact(1, runDigits) + Decimal::Exact(run);
        run = 0;
        runDigits = 0;
    };
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (!digit(c)) break;
        run = run * 10 + (c - '0');
        ++digits;
        if (point) ++decimals;
        if (++runDigits == 18) flush();
    }
    if (digits == 0) return std::nullopt;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativeExponent = text[i++] == '-';
        if (i == text.size() || !digit(text[i])) return std::nullopt;
        for (; i < text.size() && digit(text[i]); ++i)
            if (exponent < 1000000000LL) exponent = exponent * 10 + (text[i] - '0');
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;
    try {
        flush();
        if (mantissa.IsZero()) return Decimal();
        const long long power = exponent - decimals;
        if (power > kLargestPower || power < -kLargestPower) return std::nullopt;
        const Decimal value = mantissa * Decimal::Exact(1, static_cast<int>(power));
        return negative ? -value : value;
    } catch (const CalcError&) {
        return std::nullopt;  // a power beyond the arithmetic's range
    }
}

double DecimalDifference(double a, double b) { return (Decimal::Of(a) - Decimal::Of(b)).ToDouble(); }

double DecimalSum(double a, double b) { return (Decimal::Of(a) + Decimal::Of(b)).ToDouble(); }

}  // namespace velmora
