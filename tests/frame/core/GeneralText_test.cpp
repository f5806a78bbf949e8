#include "frame/core/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace velmora {
namespace {

struct GeneralCase {
    double value;
    const char* text;
};

TEST(GeneralText, WritesWhatPercentFifteenUpperGWrites) {
    const GeneralCase cases[] = {
        {12.000000000000002, "12"},
        {5280, "5280"},
        {0.1 + 0.2, "0.3"},
        {-40, "-40"},
        {0.0000630901964 * (1 / 1.66666666666667E-05), "3.78541178399999"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {1.5e20, "1.5E+20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-0.000012345, "-1.2345E-05"},
        {1e300, "1E+300"},
        {1e-300, "1E-300"},
        {2.5, "2.5"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {999999999999999.5, "1E+15"},
    };
    for (const auto& c : cases) EXPECT_EQ(GeneralText(c.value), c.text) << c.value;
}

// A double whose exact value is a tie of the sixteenth digit rounds up (away
// from zero), as every shown figure rounds; printf takes it to the even digit.
TEST(GeneralText, AnExactTieGoesUp) {
    const GeneralCase cases[] = {
        {1000000000032.125, "1000000000032.13"},
        {-1000000000032.125, "-1000000000032.13"},
        {1000000000032.375, "1000000000032.38"},  // to even too, the same
        {100000000000002.5, "100000000000003"},
        {100000000000003.5, "100000000000004"},
        {1234567890123458.0, "1.23456789012346E+15"},
        {1234567890123465.0, "1.23456789012347E+15"},
        {8999999999999995.0, "9E+15"},
        {0.1000518798828125, "0.100051879882813"},  // 6557 / 2^16
        {999999999999998.5, "999999999999999"},
    };
    for (const auto& c : cases) EXPECT_EQ(GeneralText(c.value), c.text) << c.value;
}

// Against printf's "%.15G" on doubles of every size: the same text, but where
// the double is an exact tie, where it is the text of the double one step
// away from zero, which lies just past the tie.
TEST(GeneralText, WritesPrintfsTextWithTiesUp) {
    std::mt19937_64 random(15);
    std::vector<double> values;
    // Any finite bit pattern, subnormals among them.
    for (int i = 0; i < 20000; ++i) {
        const double v = std::bit_cast<double>(random());
        if (std::isfinite(v)) values.push_back(v);
    }
    // Exact ties: an odd count of 2^-k with 16 - k digits before the point
    // has exactly 16 significant digits, the last a 5.
    for (int i = 0; i < 5000; ++i) {
        const int k = static_cast<int>(random() % 13);
        const auto low = static_cast<std::uint64_t>(std::pow(10.0, 15 - k)) << k;
        const std::uint64_t odd = (low + random() % (8 * low)) | 1;
        if (odd >= (std::uint64_t{1} << 53)) continue;
        const double v = std::ldexp(static_cast<double>(odd), -k);
        values.push_back(i % 2 ? -v : v);
    }
    // printf's text without the locale: to_chars in general form.
    const auto printed = [](double v) {
        char text[64];
        const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 15).ptr;
        std::string s(text, end);
        for (char& c : s)
            if (c == 'e') c = 'E';
        return s;
    };
    // Whether a double's exact digits (all of them, as to_chars writes them
    // at any precision) end in a 5 as the sixteenth significant digit.
    const auto tie = [](double v) {
        static char text[1200];
        const auto digitsOf = [](double m, int precision) {
            const auto end = std::to_chars(text, text + sizeof text, m, std::chars_format::scientific, precision).ptr;
            std::string digits;
            for (const char* c = text; c != end && *c != 'e'; ++c)
                if (*c != '.') digits += *c;
            return digits;
        };
        // Seventeen digits first: most doubles show there that they are none.
        if (digitsOf(std::fabs(v), 16).substr(15) != "50") return false;
        const std::string digits = digitsOf(std::fabs(v), 1100);
        return digits.find_first_not_of('0', 16) == std::string::npos;
    };
    int ties = 0, wrong = 0;
    for (const double v : values) {
        const bool isTie = tie(v);
        ties += isTie ? 1 : 0;
        const std::string expected = printed(isTie ? std::nextafter(v, v < 0 ? -INFINITY : INFINITY) : v);
        if (GeneralText(v) != expected && ++wrong <= 5) ADD_FAILURE() << printed(v) << ": " << GeneralText(v) << ", not " << expected;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(ties, 4000);
}

TEST(GeneralText, ZeroOfEitherSignIsZeroAndNonFiniteIsEmpty) {
    EXPECT_EQ(GeneralText(0.0), "0");
    EXPECT_EQ(GeneralText(-0.0), "0");
    EXPECT_EQ(GeneralText(std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(GeneralText(-std::numeric_limits<double>::infinity()), "");
    EXPECT_EQ(GeneralText(std::nan("")), "");
}

TEST(GeneralText, ReadsBackToTheValueAtFifteenDigits) {
    for (double v : {0.3048 / 0.0254, 1609.344 / 0.3048, 101325 / 133.322368421, 4046.87260987 / 0.09290304,
                     6.02214076e23, -1.602176634e-19}) {
        const auto back = ReadNumericText(GeneralText(v));
        ASSERT_TRUE(back.has_value()) << v;
        EXPECT_NEAR(*back, v, std::fabs(v) * 1e-14) << v;
    }
}

}  // namespace
}  // namespace velmora
