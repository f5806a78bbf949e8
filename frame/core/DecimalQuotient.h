#pragma once
// The quotient of two exact decimals as the nearest double. A figure that is
// a ratio of typed decimals (a circle's centre, a crossing of two lines) is
// worked as one numerator over one denominator on the decimals; dividing
// their doubles would add up to a unit and a half in the last place, and
// summing the parts in binary cancels. Here the one rounding is the last.
#include "frame/core/Checked.h"
#include "frame/core/TypedDecimal.h"

#include <compare>
#include <string>
#include <utility>

namespace velmora {

// numerator / denominator rounded to the nearest double, a tie to the even
// one, as IEEE division rounds: into the subnormal doubles at the small end
// (a quotient of at most half the smallest of them is a zero of the
// quotient's sign), up to the largest double at the large end. Either value
// may lie beyond the double range. A zero denominator, or a quotient that
// rounds beyond the largest double (from 2^1024 less half a unit in its last
// place on), throws CalcError. Two whole counts of one power of ten below
// 2^63 (almost every typed figure, and a product of a few) are divided on
// machine integers; only larger values take the exact search.
double NearestQuotient(const Decimal& numerator, const Decimal& denominator);

// The cheap path, for the rows of a table and for a quotient that is only
// compared: the numerator's nearest double over a denominator that is already
// a double (the nearest of an exact one, held for the whole table), in one
// IEEE division. When both are exact doubles (whole numbers below 2^53,
// halves, quarters), that division is the only rounding and the quotient is
// NearestQuotient's. Otherwise the numerator's rounding comes first, and the
// quotient may be one unit in the last place beside the nearest: far below
// the 15 significant digits a figure is shown and judged on, which differ
// only for a quotient within a few units in the last place of a 15-digit
// boundary (a true half of a shown unit is none, as its nearest double reads
// back as itself). A zero denominator throws CalcError.
inline double QuickQuotient(const Decimal& numerator, double denominator) {
    return CheckedDiv(numerator.ToDouble(), denominator);
}

// A ratio of two exact decimals, for a figure that is worked through several
// quotients of typed values (a crossing's run, then an elevation on a curve
// placed from it): sums, differences, products and quotients stay exact, and
// the figure is rounded once, to its nearest double. Nothing is reduced, so a
// ratio grows with every step; it suits a few figures of a problem, not the
// rows of a table (there, step one numerator over a fixed denominator).
class DecimalRatio {
public:
    DecimalRatio() = default;  // 0
    // A decimal is the ratio of itself to 1.
    DecimalRatio(Decimal value) : numerator_(std::move(value)) {}
    // numerator / denominator; a zero denominator throws CalcError.
    DecimalRatio(Decimal numerator, Decimal denominator);

    const Decimal& Numerator() const { return numerator_; }
    const Decimal& Denominator() const { return denominator_; }  // always positive
    int Sign() const { return numerator_.Sign(); }
    bool IsZero() const { return numerator_.IsZero(); }
    DecimalRatio Abs() const;

    DecimalRatio operator-() const;
    friend DecimalRatio operator+(const DecimalRatio& a, const DecimalRatio& b);
    friend DecimalRatio operator-(const DecimalRatio& a, const DecimalRatio& b);
    friend DecimalRatio operator*(const DecimalRatio& a, const DecimalRatio& b);
    // A zero divisor throws CalcError.
    friend DecimalRatio operator/(const DecimalRatio& a, const DecimalRatio& b);
    friend std::strong_ordering operator<=>(const DecimalRatio& a, const DecimalRatio& b);
    friend bool operator==(const DecimalRatio& a, const DecimalRatio& b) { return (a <=> b) == 0; }

    // The nearest double (NearestQuotient).
    double ToDouble() const;

private:
    Decimal numerator_;
    Decimal denominator_ = Decimal::Exact(1);
};

// The general text (GeneralText's form: fifteen significant digits, exponent
// form below 1e-4 and from 1e15 on) of numerator / denominator, its digits
// the exact quotient's rounded once, a half up: 85622/9 gives
// "9513.55555555556", where its nearest double's digits are 9513.55555555555.
// A zero denominator throws CalcError.
std::string GeneralQuotientText(const Decimal& numerator, const Decimal& denominator);

// The exact decimal value of a finite double (every double is a decimal of at
// most 767 significant digits); a non-finite value throws CalcError.
Decimal ExactDecimalOf(double value);

}  // namespace velmora
