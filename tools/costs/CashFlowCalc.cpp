#include "tools/costs/CashFlowCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/TypedDecimal.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora {

std::optional<double> CashFlowCellNumber(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (char c : text)
        if (c != ',') plain.push_back(c);
    return ReadNumericText(plain);
}

namespace {
// A Begin or End cell holds a period: a whole number from 0, as its column
// admits. A pasted "-3" or "0.5" would make a series whose payments all fall
// before period 1, a count below one and negative totals.
bool IsPeriod(const std::optional<double>& value) {
    return value && *value >= 0 && std::floor(*value) == *value;
}
}  // namespace

CollectedCashFlow CollectCashFlowRows(const std::vector<CashFlowCells>& cells) {
    CollectedCashFlow out;
    for (const CashFlowCells& row : cells) {
        int filled = 0;
        for (const std::string& cell : row)
            if (cell.find_first_not_of(" \t") != std::string::npos) ++filled;
        if (filled == 1 || filled == 2) out.partlyFilled = true;
        if (filled < 3) continue;
        const auto a = CashFlowCellNumber(row[0]), b = CashFlowCellNumber(row[1]), e = CashFlowCellNumber(row[2]);
        if (a && IsPeriod(b) && IsPeriod(e)) out.rows.push_back({*a, *b, *e});
    }
    return out;
}

namespace {
// Below this a rate's factors equal their zero-rate limits to every digit,
// while n i would lose digits among the denormal numbers.
constexpr double NegligibleRate = 1e-100;

// n ln(1+i): the exponent of every factor, exact for the smallest rates.
// A (1+i)^n or its inverse beyond the range of a double is an overflow.
double GrowthExponent(double i, double n) {
    const double perPeriod = std::log1p(Finite(i));
    if (!std::isfinite(perPeriod)) throw CalcError("rate of -100 % or less");
    const double exponent = Finite(n) * perPeriod;
    if (!(std::fabs(exponent) < std::log(std::numeric_limits<double>::max())))
        throw CalcError("compound interest overflow");
    return exponent;
}
}  // namespace

double CompoundAmountFactor(double i, double n) { return Finite(std::exp(GrowthExponent(i, n))); }

double DiscountFactor(double i, double n) { return Finite(std::exp(-GrowthExponent(i, n))); }

// Below this n ln(1+i) is its own 1 - (1+i)^-n to every digit, and a
// product with it may already have underflowed.
constexpr double NegligibleExponent = 1e-150;

double SeriesPresentWorthFactor(double i, double n) {
    if (std::fabs(i) < NegligibleRate) return Finite(n);
    const double exponent = GrowthExponent(i, n);
    // n ln(1+i) / i, taken apart so that a tiny duration does not underflow.
    if (std::fabs(exponent) < NegligibleExponent) return Finite(n * CheckedDiv(std::log1p(i), i));
    // 1 - (1+i)^-n, written so that it never cancels.
    return CheckedDiv(-std::expm1(-exponent), i);
}

double EquivalentUniformAmount(double presentWorth, double i, double n) {
    if (std::fabs(i) < NegligibleRate) return CheckedDiv(Finite(presentWorth), Finite(n));
    const double exponent = GrowthExponent(i, n);
    if (std::fabs(exponent) < NegligibleExponent)
        return CheckedDiv(Finite(presentWorth * CheckedDiv(i, std::log1p(i))), n);
    return CheckedDiv(Finite(presentWorth * i), -std::expm1(-exponent));
}

double RowPresentWorth(double amount, double begin, double end, double i) {
    if (amount == 0) return 0;
    double a = amount;
    double b = begin;
    if (end > begin) {
        if (b <= 0) b = 1;
        const double n = end - b + 1;
        if (i == 0) return Finite(a * n);
        // The series as one amount a period before its first payment.
        a = Finite(a * SeriesPresentWorthFactor(i, n));
        b -= 1;
    }
    if (b == 0) return Finite(a);
    return Finite(a * DiscountFactor(i, b));
}

double RowPeriodCount(double begin, double end) {
    if (end <= begin) return 1;
    // A series starting at 0 or before pays from period 1, as its worth counts it.
    return end - std::max(begin, 1.0) + 1;
}

namespace {
bool Counted(const CashFlowRow& r, int sign) {
    return !((sign > 0 && !(r.amount > 0)) || (sign < 0 && !(r.amount < 0)));
}

// A row's money without interest: its amount times its whole number of payments.
Decimal UndiscountedMoney(const CashFlowRow& r) {
    return Decimal::Of(r.amount) * Decimal::Of(Finite(RowPeriodCount(r.begin, r.end)));
}
}  // namespace

CashFlowTotals UndiscountedTotals(const CashFlowTable& rows) {
    Decimal positive, negative;
    for (const CashFlowRow& r : rows) {
        if (r.amount > 0) positive += UndiscountedMoney(r);
        if (r.amount < 0) negative -= UndiscountedMoney(r);
    }
    CashFlowTotals t;
    t.positive = Finite(positive.ToDouble());
    t.negative = Finite(negative.ToDouble());
    const auto order = positive <=> negative;
    t.balance = order < 0 ? -1 : (order > 0 ? 1 : 0);
    return t;
}

double PresentWorth(const CashFlowTable& rows, double i, int sign) {
    if (i == 0) {
        Decimal sum;
        for (const CashFlowRow& r : rows)
            if (Counted(r, sign)) sum += UndiscountedMoney(r);
        return Finite(sum.ToDouble());
    }
    double sum = 0;
    for (const CashFlowRow& r : rows) {
        if (!Counted(r, sign)) continue;
        sum = Finite(sum + RowPresentWorth(r, i));
    }
    return sum;
}

double ShownMoney(double value) {
    if (std::fabs(Finite(value)) >= LargestShownValue) throw CalcError("result too large to show");
    return value;
}

std::string StandardText(double value) { return FormatPattern(ShownMoney(value), "#,##0.00"); }

}  // namespace velmora
