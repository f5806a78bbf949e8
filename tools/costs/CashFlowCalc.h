#pragma once
// The cash flow of the Costs windows: one row per amount, a single amount at
// the end of period Begin (End <= Begin) or the same amount at the end of
// every period from Begin to End (a series starting at 0 or before starts at
// 1). Rows are read from the grid's cell texts; the arithmetic is checked and
// throws CalcError where a double would give inf or NaN.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct CashFlowRow {
    double amount = 0;
    double begin = 0;
    double end = 0;
};
using CashFlowTable = std::vector<CashFlowRow>;

// One grid row's Amount, Begin and End texts.
using CashFlowCells = std::array<std::string, 3>;

// A cell as a number: blanks trimmed, the thousands commas of a money text
// allowed ("1,234.50", ".50", "-20"); none for an empty or non-numeric text.
std::optional<double> CashFlowCellNumber(std::string_view text);

struct CollectedCashFlow {
    CashFlowTable rows;           // the complete rows (all three cells numbers), in grid order
    bool partlyFilled = false;    // some row has one or two non-blank cells
};
// Every row whose three cells are numbers, Begin and End whole numbers from
// 0, in order; there is no row limit.
CollectedCashFlow CollectCashFlowRows(const std::vector<CashFlowCells>& cells);

// The factors of compound interest at the rate i per period over n periods,
// computed through log1p and expm1 so that nothing cancels as i approaches 0:
// at i = 0 they are their limits 1, n and 1 / n, and at a rate of 1E-16 they
// are as exact as at 10 %. A rate of -100 % or less or an overflow throws
// CalcError.
double CompoundAmountFactor(double i, double n);      // (1+i)^n
double DiscountFactor(double i, double n);            // 1 / (1+i)^n
double SeriesPresentWorthFactor(double i, double n);  // ((1+i)^n - 1) / ((1+i)^n i)
// The amount at the end of each of n periods worth P now: P i (1+i)^n / ((1+i)^n - 1),
// P / n at i = 0. No periods throw CalcError.
double EquivalentUniformAmount(double presentWorth, double i, double n);

// The value at period 0 of one row at the periodic rate i (a fraction). A
// zero amount is worth 0; at i = 0 a single amount is worth A and a series
// A times its number of payments.
double RowPresentWorth(double amount, double begin, double end, double i);
inline double RowPresentWorth(const CashFlowRow& row, double i) {
    return RowPresentWorth(row.amount, row.begin, row.end, i);
}

// The number of payments of a row: 1 for a single amount, E - B + 1 for a
// series, counted from period 1 when it begins at 0 or before.
double RowPeriodCount(double begin, double end);

// The money that moves each way without interest: P+ over the positive
// amounts, P- (not negative) over the negative ones, summed on the typed
// decimals so that totals the user made equal are equal. `balance` is the
// sign of P+ less P- taken exactly, which the two doubles may not tell.
struct CashFlowTotals {
    double positive = 0;
    double negative = 0;
    int balance = 0;
};
CashFlowTotals UndiscountedTotals(const CashFlowTable& rows);

// The sum of RowPresentWorth over the rows (those with amounts of the given
// sign only, when one is given: +1 or -1). At a zero rate every worth is a
// typed amount times a whole count, and the sum is taken on those decimals:
// amounts that cancel leave their exact difference, not the binary noise of
// both.
double PresentWorth(const CashFlowTable& rows, double i, int sign = 0);

// Throws CalcError unless the value is finite and within LargestShownValue.
double ShownMoney(double value);
// "#,##0.00": thousands separators, a digit before the point, two decimals.
std::string StandardText(double value);

}  // namespace velmora
