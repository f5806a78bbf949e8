#pragma once
// Exact arithmetic on typed decimals. A figure the user typed (a coordinate,
// a station, an elevation, a grade, an amount) is a decimal; its double is
// only the nearest binary number, off by up to half a unit in its 17th digit.
// A difference, sum or product of two such doubles carries both errors, about
// 1e-10 at survey size, and decides a true half, or an equality the user
// typed, by that noise. Here the doubles are read back as the decimals they
// stand for and worked exactly; the result becomes a double once, at the end.
#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// An exact decimal: a sign, a whole mantissa of any length and a power of
// ten. Values are kept with no trailing zeros in the mantissa, so equal
// decimals are held alike. Operations are exact; nothing here rounds except
// ToDouble and the Rounded* functions, which say how.
class Decimal {
public:
    Decimal() = default;  // 0

    // The decimal a double read from a typed figure stands for: its
    // 15-significant-digit reading, the digits the frame judges every value
    // on (every text of up to 15 digits is its own reading). -0 gives 0; a
    // non-finite value throws CalcError.
    static Decimal Of(double typed);
    // units x 10^power, exactly.
    static Decimal Exact(long long units, int power = 0);

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) = default;

    int Sign() const { return digits_.empty() ? 0 : (negative_ ? -1 : 1); }
    bool IsZero() const { return digits_.empty(); }
    Decimal Abs() const;
    // The power of ten of the mantissa's last digit (0 for zero): 2.75 has
    // -2, 1200 has 2. Two decimals are whole multiples of 10^p for p at most
    // both their powers.
    int Power() const { return power_; }

    // The nearest double (a tie to even). A value beyond the largest double
    // throws CalcError; one below the smallest gives the nearest, 0 at last.
    double ToDouble() const;

    // Rounded to the given decimals (negative: to tens, hundreds, ...), a half
    // going up toward positive infinity, away from zero, or to the even digit.
    Decimal RoundedHalfUp(int decimals) const;
    Decimal RoundedHalfAway(int decimals) const;
    Decimal RoundedHalfEven(int decimals) const;

    // The plain decimal text: "-0.135", "5000000.135", "120000", "0".
    std::string Text() const;

private:
    enum class Tie { Up, Away, Even };
    Decimal Rounded(int decimals, Tie tie) const;
    void Normalize();

    bool negative_ = false;
    // The mantissa's magnitude in base 10^9 limbs, least significant first,
    // with no zero limb on top; empty for 0.
    std::vector<std::uint32_t> digits_;
    int power_ = 0;  // value = mantissa x 10^power_
};

// a - b and a + b on the two values' 15-digit readings, exactly, given as the
// nearest double: 390.07 - 387.32 gives 2.75, 5000000.135 - 5000000 gives
// 0.135, 0.1 + 0.2 gives 0.3. A non-finite value, or a result beyond the
// double range, throws CalcError.
double DecimalDifference(double a, double b);
double DecimalSum(double a, double b);

}  // namespace velmora
