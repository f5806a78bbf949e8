#pragma once
// Loan payments: the payment per period that repays the amount financed over
// n periods at a rate per period, rounded half up to the cent, and the
// interest paid in total with that payment.
#include <string>

namespace velmora {

inline constexpr const char* PaymentsNotFinancedText =
    "Payments can't be determined; total cost doesn't exceed down payment";

struct PaymentsResult {
    bool financed = false;  // false: the down payment covers the cost; nothing else is set
    double financedAmount = 0;
    double payment = 0;
    double interest = 0;
};

// Throws CalcError for a duration of 0 or less, an overflow or a result too
// large to show. At a zero rate the payment is P / n.
PaymentsResult SolvePayments(double duration, double ratePercent, double cost, double downPayment);

// The payment to the cent, a half cent up (the frame's tie judgement).
double RoundCentHalfUp(double amount);

}  // namespace velmora
