// Payments Analysis at exact half cents, held to an integer oracle: one-year
// loans whose payment P(1 + i) is an exact half cent, at many rates, with the
// cost and down payment typed either side of the amount financed; zero-rate
// loans whose P / n is one; and the interest n x payment - P on the decimals.
#include "tools/costs/PaymentsAnalysisCalc.h"

#include "frame/core/TypedDecimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace velmora {
namespace {

// A number of units of 10^-decimals, exactly as a decimal, then its double.
double Of(std::int64_t units, int decimals) { return Decimal::Exact(units, -decimals).ToDouble(); }

TEST(PaymentHalves, OneYearLoansAtExactHalfCents) {
    std::mt19937_64 rng(6602);
    int failures = 0, cases = 0;
    for (int k = 0; k < 400; ++k) {
        // The rate in thousandths of a percent: q = 100000 + r, the payment P q / 100000.
        const std::int64_t r = 1 + static_cast<std::int64_t>(rng() % 30000);
        const std::int64_t q = 100000 + r;
        // Cents P with P q an exact half cent in units of 1e-7: P q = 50000 (mod 100000).
        std::int64_t base = -1;
        for (std::int64_t p = 1; p <= 100000; ++p) {
            if (p * q % 100000 == 50000) {
                base = p;
                break;
            }
        }
        if (base < 0) continue;
        // Any solution plus whole multiples of the period of the congruence.
        const std::int64_t cents = base + 100000 * static_cast<std::int64_t>(rng() % 2000);
        const std::int64_t exact = cents * q;  // 1e-7 dollars
        const std::int64_t payment = (exact + 50000) / 100000;  // cents, a half up
        const std::int64_t interest = payment - cents;
        // Typed as the cost alone, and as a cost less a down payment.
        const std::int64_t down = static_cast<std::int64_t>(rng() % 100000000);
        for (const bool withDown : {false, true}) {
            ++cases;
            const PaymentsResult res = SolvePayments(1, Of(r, 3), Of(cents + (withDown ? down : 0), 2),
                                                     withDown ? Of(down, 2) : 0.0);
            if ((Decimal::Of(res.payment) != Decimal::Exact(payment, -2) ||
                 Decimal::Of(res.interest) != Decimal::Exact(interest, -2)) &&
                ++failures <= 20)
                ADD_FAILURE() << "P " << Decimal::Exact(cents, -2).Text() << " (down " << (withDown ? down : 0)
                              << "c) at " << Decimal::Exact(r, -3).Text() << " %: payment "
                              << Decimal::Of(res.payment).Text() << " interest " << Decimal::Of(res.interest).Text()
                              << " for " << Decimal::Exact(payment, -2).Text() << " and "
                              << Decimal::Exact(interest, -2).Text();
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GT(cases, 400);
}

TEST(PaymentHalves, ZeroRateLoansAtExactHalfCents) {
    std::mt19937_64 rng(6603);
    int failures = 0;
    for (int k = 0; k < 2000; ++k) {
        const std::int64_t n = 2 * (1 + static_cast<std::int64_t>(rng() % 30));
        // P / n = m + 0.5 mills... a payment of (10 j + 5) mills.
        const std::int64_t mills = 10 * static_cast<std::int64_t>(rng() % 100000000) + 5;
        if (n * mills % 10) continue;
        const std::int64_t cents = n * mills / 10;
        const std::int64_t payment = (mills + 5) / 10;
        const PaymentsResult res = SolvePayments(static_cast<double>(n), 0, Of(cents, 2), 0);
        if ((Decimal::Of(res.payment) != Decimal::Exact(payment, -2) ||
             Decimal::Of(res.interest) != Decimal::Exact(n * payment - cents, -2)) &&
            ++failures <= 20)
            ADD_FAILURE() << "P " << Decimal::Exact(cents, -2).Text() << " over " << n << ": payment "
                          << Decimal::Of(res.payment).Text() << " for " << Decimal::Exact(payment, -2).Text();
    }
    EXPECT_EQ(failures, 0);
}

// Whatever the payment, the interest is n x payment - P on the decimals, for
// durations of hundredths of a year.
TEST(PaymentHalves, InterestIsExactOnTheDecimals) {
    std::mt19937_64 rng(6604);
    int failures = 0;
    for (int k = 0; k < 3000; ++k) {
        const std::int64_t n = 1 + static_cast<std::int64_t>(rng() % 4000);  // hundredths of a year
        const std::int64_t r = static_cast<std::int64_t>(rng() % 20000);      // thousandths of a percent
        const std::int64_t cost = 100 + static_cast<std::int64_t>(rng() % 10000000000);
        const std::int64_t down = static_cast<std::int64_t>(rng() % static_cast<std::uint64_t>(cost));
        const PaymentsResult res = SolvePayments(Of(n, 2), Of(r, 3), Of(cost, 2), Of(down, 2));
        ASSERT_TRUE(res.financed);
        const Decimal payment = Decimal::Of(res.payment);
        // The payment is whole cents.
        const Decimal cents = payment * Decimal::Exact(100);
        EXPECT_GE(cents.Power(), 0);
        // n x payment - P in 1e-4, by integers.
        const std::int64_t paymentCents = std::stoll(cents.Text());
        const std::int64_t interest = n * paymentCents - (cost - down) * 100;
        if (Decimal::Of(res.interest) != Decimal::Exact(interest, -4) && ++failures <= 20)
            ADD_FAILURE() << n << " " << r << " " << cost << " " << down << ": " << Decimal::Of(res.interest).Text();
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace velmora
