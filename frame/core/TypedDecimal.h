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
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// An exact decimal: a sign, a whole mantissa of any length and a power of
// ten. Values are kept with no trailing zeros in the mantissa, so equal
// decimals are held alike. Operations are exact; nothing here rounds except
// ToDouble, which says how.
//
// Almost every typed figure, and the sums and products of a few of them, has
// a mantissa below 2^128: it is held inline and worked with machine integers,
// allocating nothing. A mantissa that outgrows it (a product of three
// 15-digit figures, a sum of values many powers of ten apart) is held as
// limbs of any length, and a result that fits again goes back inline, so a
// value has one form whichever way it was reached.
class Decimal {
public:
    Decimal() = default;  // 0

    // The decimal a double read from a typed figure stands for: its
    // 15-significant-digit reading (ReadFifteenDigits), the digits the frame
    // judges every value on. Every text of up to 15 significant digits whose
    // value lies in the range of normal doubles (from about 2.2e-308 up)
    // reads back as itself; below it the subnormal doubles hold ever fewer
    // digits, and a text gives the digits of the subnormal nearest it. -0
    // gives 0; a non-finite value throws CalcError.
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
    // One form for each value: equal decimals have equal members.
    friend bool operator==(const Decimal& a, const Decimal& b) = default;

    int Sign() const { return IsZero() ? 0 : (negative_ ? -1 : 1); }
    bool IsZero() const { return small_ == 0 && limbs_.empty(); }
    Decimal Abs() const;
    // The power of ten of the mantissa's last digit (0 for zero): 2.75 has
    // -2, 1200 has 2. Two decimals are whole multiples of 10^p for p at most
    // both their powers.
    int Power() const { return power_; }
    // The power of ten of the leading digit (0 for zero): 0 for 4.5, -3 for
    // 0.0012, 2 for 120.
    int LeadingPower() const;
    // The value as a whole count of 10^power (2.75 is 275 hundredths), when
    // it is one and the count fits 64 bits; empty otherwise. Exact figures
    // brought to one power work with machine integers.
    std::optional<std::int64_t> UnitsOf(int power) const;

    // The nearest double (a tie to even). A value beyond the largest double
    // throws CalcError; one below the smallest gives the nearest, 0 at last.
    double ToDouble() const;

    // The plain decimal text, exact: "-0.135", "5000000.135", "120000", "0".
    std::string Text() const;

private:
    __extension__ typedef unsigned __int128 Small;
    friend struct DecimalWork;
    void Normalize();

    bool negative_ = false;
    int power_ = 0;  // value = mantissa x 10^power_
    // The mantissa's magnitude while it is below 2^128 (0 for zero, and for
    // a mantissa held in limbs_).
    Small small_ = 0;
    // A larger mantissa in base 10^9 limbs, least significant first, with no
    // zero limb on top; empty while small_ holds the mantissa.
    std::vector<std::uint32_t> limbs_;
};

// The exact decimal a number text writes, every digit of it: blanks at either
// end, an optional sign, digits with at most one point (at least one digit)
// and an optional exponent, as IsNumericText reads a text ("17156.40",
// "1.66666666666667E-05", "-.5"). Empty for any other text, and for a power
// of ten beyond the arithmetic's range.
std::optional<Decimal> DecimalOfText(std::string_view text);

// a - b and a + b on the two values' 15-digit readings, exactly, given as the
// nearest double: 390.07 - 387.32 gives 2.75, 5000000.135 - 5000000 gives
// 0.135, 0.1 + 0.2 gives 0.3. A non-finite value, or a result beyond the
// double range, throws CalcError.
double DecimalDifference(double a, double b);
double DecimalSum(double a, double b);

}  // namespace velmora
