#include "frame/core/TypedDecimal.h"

#include "frame/core/Checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace velmora::typed_decimal_test {
namespace {

Decimal D(double typed) { return Decimal::Of(typed); }

// A double read from a typed figure stands for its 15-digit reading, whatever
// binary error the reading has; zero has one form.
TEST(TypedDecimal, OfReadsTheFifteenDigitDecimal) {
    struct Row { double typed; const char* text; };
    const Row rows[] = {
        {0.1, "0.1"}, {0.1 + 0.2, "0.3"}, {-0.0324 * 100, "-3.24"}, {5000000.135, "5000000.135"},
        {2000000.0, "2000000"}, {999999999999.99, "999999999999.99"}, {1e12, "1000000000000"},
        {-1e-24, "-0.000000000000000000000001"}, {1.5e-24, "0.0000000000000000000000015"},
        {-6.44444444444444444444444444444444, "-6.44444444444444"}, {123456789012345.0, "123456789012345"},
        {0.0, "0"}, {-0.0, "0"},
    };
    for (const Row& r : rows) EXPECT_EQ(D(r.typed).Text(), r.text) << r.typed;
    EXPECT_EQ(D(-0.0), Decimal());
    EXPECT_TRUE(D(-0.0).IsZero());
    EXPECT_EQ(D(-0.0).Sign(), 0);
    // Every text of up to 15 digits reads back as itself from the least
    // normal double up; a subnormal holds fewer digits, and gives those of
    // the subnormal nearest the text.
    EXPECT_EQ(D(2.22507385850720e-308), Decimal::Exact(222507385850720, -322));
    EXPECT_EQ(D(1.23456789012345e-300), Decimal::Exact(123456789012345, -314));
    EXPECT_NE(D(1.23456789012345e-315), Decimal::Exact(123456789012345, -329));
    EXPECT_EQ(D(1.23456789012345e-315), D(D(1.23456789012345e-315).ToDouble()));
    EXPECT_THROW(D(std::numeric_limits<double>::infinity()), CalcError);
    EXPECT_THROW(D(std::nan("")), CalcError);
}

// A number text is its decimal, every digit of it, as IsNumericText reads
// the text; no other text is one.
TEST(TypedDecimal, DecimalOfTextReadsEveryDigit) {
    struct Row { const char* text; std::string decimal; };
    const Row rows[] = {
        {"17156.40", "17156.4"}, {"1.66666666666667E-05", "0.0000166666666666667"}, {"-.5", "-0.5"},
        {" +12. ", "12"}, {"0.0000", "0"}, {"-0", "0"}, {"1e3", "1000"}, {"25E-1", "2.5"},
        // Beyond fifteen digits, and beyond a double's seventeen.
        {"0.1000000000000000055511151231257827", "0.1000000000000000055511151231257827"},
        {"123456789012345678901234567890.5", "123456789012345678901234567890.5"},
        {"1E+400", "1" + std::string(400, '0')},
    };
    for (const Row& r : rows) {
        const std::optional<Decimal> d = DecimalOfText(r.text);
        ASSERT_TRUE(d.has_value()) << r.text;
        EXPECT_EQ(d->Text(), r.decimal) << r.text;
    }
    for (const char* text : {"", " ", ".", "-", "1e", "1e+", "1.2.3", "12a", "a12", "1,5", "--1", "1 2", "1e99999"})
        EXPECT_FALSE(DecimalOfText(text).has_value()) << "[" << text << "]";
}

// Sums, differences and products come out as on paper, near the origin and at
// survey size, for values of every size a field takes.
TEST(TypedDecimal, ArithmeticIsExact) {
    struct Row { Decimal result; std::string text; };
    const Row rows[] = {
        {D(0.1) + D(0.2), "0.3"},
        {D(5000000.135) - D(5000000.000), "0.135"},
        {D(2000000.000) - D(5000000.135), "-3000000.135"},
        {D(390.07) - D(387.32), "2.75"},
        {D(9403.160) - D(9403.160), "0"},
        {D(5437.815) - D(5366.890), "70.925"},
        {D(5.75) * D(31411.74), "180617.505"},
        {D(5.75) * D(31411.74) - D(179531.39), "1086.115"},
        {(D(6334.847) - D(6309.822)) * (D(3743.199) - D(3713.399)), "745.745"},
        {D(0.179) * D(0.01) * D(179531.39), "321.3611881"},
        {D(-2.5) * D(-4), "10"},
        {D(-2.5) * D(4), "-10"},
        {D(1e12) + D(1e-24), "1000000000000.000000000000000000000001"},
        {D(1e12) * D(1e12) * D(1e12), "1" + std::string(36, '0')},
        {D(999999999999.999) * D(999999999999.999) * D(999999999999.999),
         "999999999999997000000000000002999999.999999999"},
        {D(1e-24) * D(1e-24), "0." + std::string(47, '0') + "1"},
        {D(123456789012345.0) * D(0.000000000123456789012345), "15241.578753238669120562399025"},
        {Decimal::Exact(-135, -3) + Decimal::Exact(135, -3), "0"},
        {Decimal::Exact(1, 3), "1000"},
        {-Decimal(), "0"},
    };
    for (const Row& r : rows) EXPECT_EQ(r.result.Text(), r.text);
    // A sum of survey-size coordinates and their running closure.
    Decimal sum;
    for (double typed : {5000000.135, 2000000.001, -7000000.136, 0.0}) sum += D(typed);
    EXPECT_TRUE(sum.IsZero());
    EXPECT_EQ(Decimal::Exact(-9223372036854775807LL - 1).Text(), "-9223372036854775808");
}

// A value as a whole count of a power of ten, where it is one and fits 64 bits.
TEST(TypedDecimal, UnitsOfAPowerOfTen) {
    EXPECT_EQ(D(2.75).UnitsOf(-2), 275);
    EXPECT_EQ(D(2.75).UnitsOf(-5), 275000);
    EXPECT_EQ(D(-5000000.135).UnitsOf(-3), -5000000135);
    EXPECT_EQ(D(1200).UnitsOf(2), 12);
    EXPECT_EQ(D(0.0).UnitsOf(-400), 0);
    EXPECT_EQ(D(2.75).UnitsOf(-1), std::nullopt);  // not whole tenths
    EXPECT_EQ(D(1200).UnitsOf(3), std::nullopt);
    EXPECT_EQ(D(9.223372036854775807e18).UnitsOf(0), std::nullopt);  // 9223372036854780000: beyond 64 bits
    EXPECT_EQ(D(9.22337203685477e18).UnitsOf(0), 9223372036854770000);
    EXPECT_EQ(D(1).UnitsOf(-19), std::nullopt);
    EXPECT_EQ(D(1).UnitsOf(-18), 1000000000000000000);
    EXPECT_EQ(D(1e300).UnitsOf(-2147483647), std::nullopt);
    EXPECT_EQ(Decimal::Exact(7, 300).UnitsOf(300), 7);
    EXPECT_EQ(Decimal::Exact(7, 300).UnitsOf(299), 70);
    EXPECT_EQ((D(123456789012345) * D(123456789012345) * D(123456789012345)).UnitsOf(0), std::nullopt);
}

// Both ends of 64 bits are counts that fit, the negative one a unit further
// out; one more unit beyond either does not fit, counted as it is held or
// scaled to a finer power.
TEST(TypedDecimal, UnitsOfBothEndsOfSixtyFourBits) {
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
    const Decimal one = Decimal::Exact(1);
    EXPECT_EQ(Decimal::Exact(most).UnitsOf(0), most);
    EXPECT_EQ(Decimal::Exact(least).UnitsOf(0), least);
    EXPECT_EQ((Decimal::Exact(most) + one).UnitsOf(0), std::nullopt);
    EXPECT_EQ((Decimal::Exact(least) - one).UnitsOf(0), std::nullopt);
    EXPECT_EQ(Decimal::Exact(least, -3).UnitsOf(-3), least);
    EXPECT_EQ(Decimal::Exact(-922337203685477580LL, -1).UnitsOf(-2), -9223372036854775800LL);
    EXPECT_EQ(Decimal::Exact(-922337203685477581LL, -1).UnitsOf(-2), std::nullopt);
    EXPECT_EQ((Decimal::Exact(least) * Decimal::Exact(1, -2)).UnitsOf(-2), least);
}

TEST(TypedDecimal, ComparesBySignAndSize) {
    // 99.40 + 0.20 is 99.60 on the decimals (in binary the sum is the double
    // above 99.60's), and the sum as a double is 99.60's own.
    EXPECT_EQ(D(99.40) + D(0.20), D(99.60));
    EXPECT_EQ(D(99.40) + D(0.20) <=> D(99.60), std::strong_ordering::equal);
    EXPECT_EQ(DecimalSum(99.40, 0.20), 99.60);
    EXPECT_EQ(DecimalDifference(99.60, 0.20), 99.40);
    EXPECT_LT(D(99.40) + D(0.20), D(99.6000000000001));
    EXPECT_GT(D(99.40) + D(0.20), D(99.5999999999999));
    EXPECT_LT(D(-0.001), Decimal());
    EXPECT_GT(D(1e-24), Decimal());
    EXPECT_LT(D(-5000000.136), D(-5000000.135));
    EXPECT_LT(D(999999999999.99), D(1e12));
    EXPECT_EQ(D(2.50), Decimal::Exact(25, -1));
    EXPECT_EQ(D(-1e12).Sign(), -1);
    EXPECT_EQ(D(1e-24).Sign(), 1);
    EXPECT_EQ(D(-3).Abs(), D(3));
}

// The place of the leading digit, held inline or grown past 128 bits, read
// against the decimal text's own digits.
TEST(TypedDecimal, LeadingPowerIsThePlaceOfTheFirstDigit) {
    EXPECT_EQ(Decimal().LeadingPower(), 0);
    EXPECT_EQ(D(4.5).LeadingPower(), 0);
    EXPECT_EQ(D(-0.0012).LeadingPower(), -3);
    EXPECT_EQ(D(120).LeadingPower(), 2);
    EXPECT_EQ(D(9.99999999999999).LeadingPower(), 0);
    EXPECT_EQ(Decimal::Exact(1, 400).LeadingPower(), 400);
    EXPECT_EQ(Decimal::Exact(-7, -400).LeadingPower(), -400);
    // Around 10^38, where the mantissa leaves 128 bits, and far beyond.
    Decimal tens = Decimal::Exact(1);
    for (int k = 0; k < 60; ++k, tens *= Decimal::Exact(10)) {
        const Decimal nines = tens * Decimal::Exact(10) - Decimal::Exact(1);  // k + 1 nines
        EXPECT_EQ(tens.LeadingPower(), k);
        EXPECT_EQ(nines.LeadingPower(), k);
        EXPECT_EQ((nines * Decimal::Exact(1, -k - 5)).LeadingPower(), -5) << k;
        EXPECT_EQ(static_cast<int>(nines.Text().size()) - 1, k);
    }
}

TEST(TypedDecimal, ToDoubleIsTheNearestDouble) {
    EXPECT_EQ((D(0.1) + D(0.2)).ToDouble(), 0.3);
    EXPECT_EQ((D(5000000.135) - D(5000000)).ToDouble(), 0.135);
    EXPECT_EQ(D(-1e-24).ToDouble(), -1e-24);
    EXPECT_EQ(D(999999999999.999).ToDouble(), 999999999999.999);
    EXPECT_EQ((D(1e-200) * D(1e-200)).ToDouble(), 0.0);
    EXPECT_EQ(Decimal().ToDouble(), 0.0);
    EXPECT_THROW((D(1e200) * D(1e200)).ToDouble(), CalcError);
    EXPECT_EQ(D(std::numeric_limits<double>::denorm_min()).ToDouble(), std::numeric_limits<double>::denorm_min());
}

// The two convenience functions: the nearest double to the exact result of
// the two 15-digit readings, for every text a field accepts.
TEST(TypedDecimal, DifferenceAndSumOfTypedFigures) {
    struct Row { double a, b, difference, sum; };
    const Row rows[] = {
        {390.07, 387.32, 2.75, 777.39},
        {476.62, 472.17, 4.45, 948.79},
        {0.0601, 0.0081, 0.052, 0.0682},
        {5.12, 5.11, 0.01, 10.23},
        {-0.0705, 0.04, -0.1105, -0.0305},
        {1e-300, 0, 1e-300, 1e-300},
        {7, 7, 0, 14},
        {917359.26, 917359.25, 0.01, 1834718.51},
        {5000000.135, 5000000.000, 0.135, 10000000.135},
        {0.1, -0.2, 0.3, -0.1},
        {1e12, 1e-24, 1e12, 1e12},
        {-6.44444444444444444444444444444444, 6.44444444444444, -12.88888888888888, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(DecimalDifference(r.a, r.b), r.difference) << r.a << " - " << r.b;
        EXPECT_EQ(DecimalSum(r.a, r.b), r.sum) << r.a << " + " << r.b;
    }
    EXPECT_THROW(DecimalDifference(1e308, -1e308), CalcError);
    EXPECT_THROW(DecimalSum(std::numeric_limits<double>::infinity(), 1), CalcError);
}

}  // namespace
}  // namespace velmora::typed_decimal_test
