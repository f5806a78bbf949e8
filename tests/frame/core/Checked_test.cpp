/*
 * Checks that the checked math wrappers, the integer narrowings and ShownFigure throw CalcError
 * for division by zero, domain errors, overflow, non-finite input and out-of-range results. It
 * also checks that valid input gives the plain library value, with halves rounded to even.
 */
#include "frame/core/Checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace velmora;

namespace {
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
}

TEST(Checked, FailingOperationsThrowOneErrorType) {
    // Each case carries its name so a failing case is reported by name. Integer results are cast
    // to double so every lambda has one signature.
    const std::vector<std::pair<const char*, std::function<double()>>> cases = {
        {"1/0", [] { return CheckedDiv(1, 0); }},
        {"0/0", [] { return CheckedDiv(0, 0); }},
        {"1e308/1e-308", [] { return CheckedDiv(1e308, 1e-308); }},
        {"sqrt(-1)", [] { return CheckedSqrt(-1); }},
        {"sqrt(nan)", [] { return CheckedSqrt(kNaN); }},
        {"log(0)", [] { return CheckedLog(0); }},
        {"log10(-3)", [] { return CheckedLog10(-3); }},
        {"exp(1000)", [] { return CheckedExp(1000); }},
        {"pow(0,-1)", [] { return CheckedPow(0, -1); }},
        {"pow(-8,1/3)", [] { return CheckedPow(-8, 1.0 / 3.0); }},
        {"pow(10,400)", [] { return CheckedPow(10, 400); }},
        {"asin(1.0000001)", [] { return CheckedAsin(1.0000001); }},
        {"acos(-2)", [] { return CheckedAcos(-2); }},
        {"acos(nan)", [] { return CheckedAcos(kNaN); }},
        {"atan2(inf,1)", [] { return CheckedAtan2(kInf, 1); }},
        {"Finite(inf)", [] { return Finite(kInf); }},
        {"Finite(nan)", [] { return Finite(kNaN); }},
        {"ToInt16(32768)", [] { return double(ToInt16(32768)); }},
        {"ToInt16(-32769)", [] { return double(ToInt16(-32769)); }},
        {"ToInt32(3e9)", [] { return double(ToInt32(3e9)); }},
        {"ToInt32(nan)", [] { return double(ToInt32(kNaN)); }},
        {"ToInt64(1e19)", [] { return double(ToInt64(1e19)); }},
    };
    // EXPECT_THROW does not stop on failure, so every case runs even after one fails.
    for (const auto& [name, op] : cases) EXPECT_THROW(op(), CalcError) << name;
}

TEST(Checked, ValidOperationsGiveTheLibraryResult) {
    EXPECT_DOUBLE_EQ(CheckedDiv(1, 4), 0.25);
    EXPECT_DOUBLE_EQ(CheckedSqrt(2), std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(CheckedPow(-2, 3), -8);
    EXPECT_DOUBLE_EQ(CheckedAcos(1), 0);
    EXPECT_DOUBLE_EQ(CheckedAsin(-1), -std::asin(1.0));
    // Narrowing rounds half to even, as the conversions of the old platform did.
    EXPECT_EQ(ToInt16(2.5), 2);
    // 2.5 goes down to 2 and 3.5 up to 4: both go to the even neighbour.
    EXPECT_EQ(ToInt16(3.5), 4);
    // The int16 minimum itself converts, while -32769 throws in the case table.
    EXPECT_EQ(ToInt16(-32768), -32768);
    EXPECT_EQ(ToInt32(-2.5), -2);
    // 4e12 + 0.5 is exact in a double, and 4e12 is even, so the half rounds down. The value is
    // also past the int32 range.
    EXPECT_EQ(ToInt64(4e12 + 0.5), 4000000000000);
}

TEST(Checked, AShownFigureIsFiniteAndAtMostOneTrillion) {
    // The bound is inclusive: a magnitude of exactly one trillion passes.
    EXPECT_EQ(ShownFigure(-1e12), -1e12);
    EXPECT_EQ(ShownFigure(0.0), 0.0);
    EXPECT_THROW(ShownFigure(1.000001e12), CalcError);
    EXPECT_THROW(ShownFigure(std::numeric_limits<double>::quiet_NaN()), CalcError);
    EXPECT_THROW(ShownFigure(-kInf), CalcError);
}
