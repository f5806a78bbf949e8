// The fuzz targets' reading of a shown text: a wrong reading would let a
// number beyond 1e12 pass every target unseen.
#include "fuzz/FuzzSupport.h"

#include <gtest/gtest.h>

#include <optional>

using velmora::fuzz::ShownNumber;

TEST(FuzzSupport, ShownNumberReadsATextAsItIsShown) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1234.50", 1234.5},
        {"-0.25", -0.25},
        {".50", 0.5},
        {"1,234,567.891", 1234567.891},
        {"1,000,000,000,000.01", 1000000000000.01},
        {"1,234.50 sf", 1234.5},
        {"12.5%", 12.5},
        {"12\xC2\xB0" "30'45\"", 12},
        {"N 12\xC2\xB0" "30'45\" E", 12},
        {"Curve length must be less than 1570.80", 1570.8},
        // Stations count the part before the "+" by the digits after it.
        {"12+34.56", 1234.56},
        {"12+345.678", 12345.678},
        {"-1+23.45", -123.45},
        {"10000000001+00.00", 1000000000100},
        {"Y = 1.5 + 2 * X", 1.5},
        {"Right", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ShownNumber(c.text), c.value) << c.text;
}
