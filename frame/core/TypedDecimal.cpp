#include "frame/core/TypedDecimal.h"

#include "frame/core/Checked.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace velmora {

namespace {

// The mantissa is held in base 10^9: a limb is nine decimal digits, so a shift
// by a power of ten is a shift of limbs and one small product, and the decimal
// text falls out of the limbs directly.
using Limbs = std::vector<std::uint32_t>;
constexpr std::uint32_t kBase = 1000000000;
constexpr int kLimbDigits = 9;
constexpr std::uint32_t kTens[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// Far beyond any double (10^-324 to 10^308, read to 15 digits) and any product
// of a few of them; it keeps a hostile Exact() from asking for a mantissa of
// millions of digits when two values are aligned.
constexpr int kLargestPower = 10000;

void CheckPower(long long power) {
    if (power > kLargestPower || power < -kLargestPower) throw CalcError("decimal beyond the range of the arithmetic");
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
    if (k % kLimbDigits) MultiplySmall(m, kTens[k % kLimbDigits]);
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

Limbs LimbsOfDigits(std::string_view digits) {
    Limbs m;
    for (std::size_t end = digits.size(); end > 0;) {
        const std::size_t begin = end > static_cast<std::size_t>(kLimbDigits) ? end - kLimbDigits : 0;
        std::uint32_t limb = 0;
        for (std::size_t i = begin; i < end; ++i) limb = limb * 10 + static_cast<std::uint32_t>(digits[i] - '0');
        m.push_back(limb);
        end = begin;
    }
    Trim(m);
    return m;
}

Limbs LimbsOf(unsigned long long units) {
    Limbs m;
    for (; units; units /= kBase) m.push_back(static_cast<std::uint32_t>(units % kBase));
    return m;
}

}  // namespace

void Decimal::Normalize() {
    Trim(digits_);
    if (digits_.empty()) {
        negative_ = false;
        power_ = 0;
        return;
    }
    // Trailing zeros leave the mantissa, so a decimal has one form.
    std::size_t zeroLimbs = 0;
    while (digits_[zeroLimbs] == 0) ++zeroLimbs;
    int shift = static_cast<int>(zeroLimbs) * kLimbDigits;
    digits_.erase(digits_.begin(), digits_.begin() + static_cast<std::ptrdiff_t>(zeroLimbs));
    int tens = 0;
    while (tens < kLimbDigits - 1 && digits_[0] % kTens[tens + 1] == 0) ++tens;
    if (tens) {
        // Divide by 10^tens: the lower limb takes the remainder of the one above.
        const std::uint32_t divisor = kTens[tens];
        std::uint64_t remainder = 0;
        for (std::size_t i = digits_.size(); i-- > 0;) {
            const std::uint64_t cur = remainder * kBase + digits_[i];
            digits_[i] = static_cast<std::uint32_t>(cur / divisor);
            remainder = cur % divisor;
        }
        Trim(digits_);
        shift += tens;
    }
    const long long power = static_cast<long long>(power_) + shift;
    CheckPower(power);
    power_ = static_cast<int>(power);
}

Decimal Decimal::Of(double typed) {
    if (!std::isfinite(typed)) throw CalcError("a typed value that is not finite");
    if (typed == 0) return {};
    // The correctly rounded 15 significant digits, as the frame reads every
    // value: d.dddddddddddddde±x.
    char text[40];
    const auto written = std::to_chars(text, text + sizeof text, std::fabs(typed), std::chars_format::scientific, 14);
    const std::string_view s(text, static_cast<std::size_t>(written.ptr - text));
    const std::size_t e = s.find('e');
    std::string digits;
    for (char c : s.substr(0, e)) {
        if (c != '.') digits.push_back(c);
    }
    int exponent = 0;
    const char* exponentText = text + e + 1;
    if (*exponentText == '+') ++exponentText;
    std::from_chars(exponentText, written.ptr, exponent);
    Decimal d;
    d.negative_ = typed < 0;
    d.digits_ = LimbsOfDigits(digits);
    d.power_ = exponent - static_cast<int>(digits.size() - 1);
    d.Normalize();
    return d;
}

Decimal Decimal::Exact(long long units, int power) {
    Decimal d;
    d.negative_ = units < 0;
    d.digits_ = LimbsOf(units < 0 ? 0ULL - static_cast<unsigned long long>(units) : static_cast<unsigned long long>(units));
    CheckPower(power);
    d.power_ = power;
    d.Normalize();
    return d;
}

Decimal Decimal::operator-() const {
    Decimal d = *this;
    if (!d.IsZero()) d.negative_ = !d.negative_;
    return d;
}

Decimal Decimal::Abs() const { return negative_ ? -*this : *this; }

Decimal operator+(const Decimal& a, const Decimal& b) {
    if (a.IsZero()) return b;
    if (b.IsZero()) return a;
    // Both mantissas in units of the smaller power of ten.
    const int power = std::min(a.power_, b.power_);
    const Limbs x = TimesTenTo(a.digits_, a.power_ - power);
    const Limbs y = TimesTenTo(b.digits_, b.power_ - power);
    Decimal r;
    r.power_ = power;
    if (a.negative_ == b.negative_) {
        r.digits_ = AddMagnitude(x, y);
        r.negative_ = a.negative_;
    } else if (CompareMagnitude(x, y) >= 0) {
        r.digits_ = SubtractMagnitude(x, y);
        r.negative_ = a.negative_;
    } else {
        r.digits_ = SubtractMagnitude(y, x);
        r.negative_ = b.negative_;
    }
    r.Normalize();
    return r;
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }

Decimal operator*(const Decimal& a, const Decimal& b) {
    if (a.IsZero() || b.IsZero()) return {};
    const long long power = static_cast<long long>(a.power_) + b.power_;
    CheckPower(power);
    Decimal r;
    r.digits_ = MultiplyMagnitude(a.digits_, b.digits_);
    r.negative_ = a.negative_ != b.negative_;
    r.power_ = static_cast<int>(power);
    r.Normalize();
    return r;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    const int sign = (a - b).Sign();
    return sign < 0 ? std::strong_ordering::less
                    : (sign > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

double Decimal::ToDouble() const {
    if (IsZero()) return 0;
    // The digits and their power read as one text: the reading is correctly
    // rounded however many digits the decimal has.
    const std::string digits = DigitText(digits_);
    const std::string text = digits + "e" + std::to_string(power_);
    double value = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec == std::errc::result_out_of_range || !std::isfinite(value)) {
        // The decimal exponent of the leading digit says which end it lies beyond.
        if (static_cast<long long>(digits.size()) - 1 + power_ > 0) throw CalcError("decimal beyond the double range");
        value = 0;
    } else if (read.ec != std::errc()) {
        throw CalcError("decimal text not read");
    }
    return negative_ ? -value : value;
}

Decimal Decimal::Rounded(int decimals, Tie tie) const {
    // Digits below 10^-decimals are dropped; those at and above stay.
    if (IsZero() || power_ >= -decimals) return *this;
    const long long dropped = -static_cast<long long>(decimals) - power_;
    const std::string digits = DigitText(digits_);
    const std::size_t drop = static_cast<std::size_t>(dropped);
    const std::string kept = drop < digits.size() ? digits.substr(0, digits.size() - drop) : std::string("0");
    // The dropped part against half a unit of the kept place: its first digit
    // against 5, then whether any digit after it is non-zero (the mantissa has
    // no trailing zeros, so its last digit is non-zero).
    int versusHalf = -1;
    if (drop <= digits.size()) {
        const char first = digits[digits.size() - drop];
        versusHalf = first < '5' ? -1 : (first > '5' || drop > 1 ? 1 : 0);
    }
    bool up = versusHalf > 0;
    if (versusHalf == 0) {
        switch (tie) {
            case Tie::Up: up = !negative_; break;
            case Tie::Away: up = true; break;
            case Tie::Even: up = (kept.back() - '0') % 2 == 1; break;
        }
    }
    Decimal r;
    r.negative_ = negative_;
    r.digits_ = LimbsOfDigits(kept);
    if (up) r.digits_ = AddMagnitude(r.digits_, Limbs{1});
    r.power_ = -decimals;
    r.Normalize();
    return r;
}

Decimal Decimal::RoundedHalfUp(int decimals) const { return Rounded(decimals, Tie::Up); }
Decimal Decimal::RoundedHalfAway(int decimals) const { return Rounded(decimals, Tie::Away); }
Decimal Decimal::RoundedHalfEven(int decimals) const { return Rounded(decimals, Tie::Even); }

std::string Decimal::Text() const {
    if (IsZero()) return "0";
    std::string digits = DigitText(digits_);
    std::string out = negative_ ? "-" : "";
    if (power_ >= 0) return out + digits + std::string(static_cast<std::size_t>(power_), '0');
    const std::size_t decimals = static_cast<std::size_t>(-power_);
    if (digits.size() <= decimals) return out + "0." + std::string(decimals - digits.size(), '0') + digits;
    return out + digits.substr(0, digits.size() - decimals) + "." + digits.substr(digits.size() - decimals);
}

double DecimalDifference(double a, double b) { return (Decimal::Of(a) - Decimal::Of(b)).ToDouble(); }

double DecimalSum(double a, double b) { return (Decimal::Of(a) + Decimal::Of(b)).ToDouble(); }

}  // namespace velmora
