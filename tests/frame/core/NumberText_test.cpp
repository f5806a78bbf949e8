/*
 * Checks how numbers become text and back. The display formatter takes a double, or a text that
 * reads whole as a number, and applies a pattern. The rounding helpers judge ties on the value's
 * 15-significant-digit text, and the shortest writer gives at most fifteen digits without an
 * exponent. The readers decide whether a text is a number and how much of it to read, and further
 * helpers format and read stations and money. Cross-checks tie these together: a numeric text
 * gives the same number and display by either path, and the shortest text is compared with a
 * reference over many random values.
 */
#include "frame/core/NumberText.h"

#include "tests/support/CalcTestSupport.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <limits>
#include <string>
#include <vector>

using namespace velmora;

namespace {

// One table row: the value, the display pattern, and the exact text FormatPattern must give.
struct PatternRow {
    double value;
    const char* pattern;
    const char* expected;
};

// One or more rows for every display pattern the program uses.
const PatternRow kPatternRows[] = {
    {0, "#", ""},
    {5, "#", "5"},
    {1234.5, "#", "1235"},
    {-2.5, "#", "-3"},
    {-0.4, "#", ""},
    {2.5, "0", "3"},
    {-0.4, "0", "0"},
    {5, "00", "05"},
    {123, "00", "123"},
    {3, "#.", "3"},
    {3.5, "#.", "4"},
    {0, "#.", ""},
    {0, "#.0", ".0"},
    {0.4, "#.0", ".4"},
    {1234.5, "#.0", "1234.5"},
    {-0.04, "#.0", ".0"},
    {0.05, "#0.0", "0.1"},
    {12.34, "#0.0", "12.3"},
    {0.125, "#0.00", "0.13"},
    {1.005, "#0.00", "1.01"},
    {-0.001, "#0.00", "0.00"},
    {-0.0, "#0.00", "0.00"},
    {-0.005, "#0.00", "-0.01"},
    {12.3456, "#0.000", "12.346"},
    {0.0283168, "#0.000", "0.028"},
    {1.23456789, "#0.0000", "1.2346"},
    {0.1234565, "#0.000000", "0.123457"},
    {328.08399, "###0.00", "328.08"},
    {100, "###0.000", "100.000"},
    {12345.67, "###0.0", "12345.7"},
    {2.675, "###0.00", "2.68"},
    {0.00005, "###0.0000", "0.0001"},
    {-3.0000005, "###0.000000", "-3.000001"},
    {5, "####0.0", "5.0"},
    {1.5, "####0.000", "1.500"},
    {-1.234565, "####0.00000", "-1.23457"},
    {5, "#####0.00", "5.00"},
    {123456.7891, "#####0.000", "123456.789"},
    {1234.5, "######0.00", "1234.50"},
    {12.3456, "######0.000", "12.346"},
    {1.005, "0.00", "1.01"},
    {-1.0005, "0.000", "-1.001"},
    {12.3, "0.0000", "12.3000"},
    {-12.3045, "0.0000", "-12.3045"},
    {0.000005, "0.00000", "0.00001"},
    {0.0000004, "0.000000", "0.000000"},
    {5, "0+00.00", "0+05.00"},
    {1234.5, "0+00.00", "12+34.50"},
    {-1234.5, "0+00.00", "-12+34.50"},
    {123456.789, "0+00.00", "1234+56.79"},
    {99.999, "0+00.00", "1+00.00"},
    {-0.001, "0+00.00", "0+00.00"},
    {1234.5, "0+000.00", "1+234.50"},
    {12.3456, "0+000.000", "0+012.346"},
    {1234.5, "0+000.000", "1+234.500"},
    {-376.2756, "0+000.000", "-0+376.276"},
    {1234.5, "####0\\+00.00", "12+34.50"},
    {5, "####0\\+00.00", "0+05.00"},
    {1234.5, "####0\\+000.000", "1+234.500"},
    {0.5, "#,###.00", ".50"},
    {0, "#,###.00", ".00"},
    {1234.5, "#,###.00", "1,234.50"},
    {-1234567.891, "#,###.00", "-1,234,567.89"},
    {0, "#,##0.00", "0.00"},
    {999.995, "#,##0.00", "1,000.00"},
    {1234.5, "#,###,##0.0", "1,234.5"},
    {1234567.25, "#,###,##0.0", "1,234,567.3"},
    {0, "#,###,##0.0", "0.0"},
    {123, "#,###,##0.0", "123.0"},
    {-0.0000005, "#0.000000", "-0.000001"},
    {2, "\\X0\\=", "X2="},
    {0, "\\X0\\=", "X0="},
    {12, "\\X0\\=", "X12="},
    {1e20, "0.00", "100000000000000000000.00"},
    {6.02214076e23, "#", "602214076000000000000000"},
};

}  // namespace

// Halves round away from zero, judged on the 15-digit text, so 1.005 and 2.675 go up though their
// doubles lie just below the half. A value that rounds to zero loses its sign, so -0.001 in
// "#0.00" is "0.00". A "#" with no required digit leaves zero empty. "0+00.00" puts a plus before
// the last two whole digits, 1234.5 giving "12+34.50", and a backslash makes the next character
// literal.
TEST(FormatPattern, EveryPatternInUse) {
    for (const PatternRow& r : kPatternRows) {
        EXPECT_EQ(FormatPattern(r.value, r.pattern), r.expected) << r.value << " in " << r.pattern;
    }
}

// A text is formatted only when, past surrounding blanks, it reads whole as a number, exponent
// included; anything else, a station text such as "12+34.50" among them, comes back unchanged.
TEST(FormatPattern, TextsAreReadWholeOrReturnedUnchanged) {
    EXPECT_EQ(FormatPattern("", "#0.00"), "");
    EXPECT_EQ(FormatPattern("abc", "#0.00"), "abc");
    EXPECT_EQ(FormatPattern("   ", "#0.00"), "   ");
    EXPECT_EQ(FormatPattern("12+34.50", "#0.00"), "12+34.50");
    EXPECT_EQ(FormatPattern("1E-05", "0.00000"), "0.00001");
    EXPECT_EQ(FormatPattern(" 2.5 ", "0"), "3");
    // A stored "#,###,##0.0" text shows without its thousands separator.
    EXPECT_EQ(FormatPattern("1,234.5", "#.0"), "1234.5");
    EXPECT_EQ(FormatPattern("-1,234,567.5", "#.0"), "-1234567.5");
    // Commas out of their thousands places, here and in the next row, keep the text as typed.
    EXPECT_EQ(FormatPattern("1,,234", "#.0"), "1,,234");
    EXPECT_EQ(FormatPattern("12.3,4", "#.0"), "12.3,4");
}

TEST(FormatPattern, NeverExponentNorNonFiniteText) {
    const double inf = std::numeric_limits<double>::infinity();
    // Infinities and NaN give empty text rather than any spelling of them.
    EXPECT_EQ(FormatPattern(inf, "#0.00"), "");
    EXPECT_EQ(FormatPattern(-inf, "#0.00"), "");
    EXPECT_EQ(FormatPattern(std::nan(""), "#0.00"), "");
    const std::string big = FormatPattern(1.7976931348623157e308, "#,##0.00");
    EXPECT_EQ(big.find_first_of("eE"), std::string::npos);
    // The largest double is written out digit by digit with separators, never in exponent form.
    EXPECT_EQ(big.substr(0, 8), "179,769,");
    EXPECT_EQ(FormatPattern(1e-300, "0.00"), "0.00");
    EXPECT_EQ(FormatPattern(4.9e-324, "0.000000"), "0.000000");
}

TEST(FormatPattern, ValuesFarBelowTheLastPlaceShowZeroWithoutASign) {
    struct Row { double value; const char* pattern; const char* expected; };
    const Row rows[] = {
        {-1e-200, "0.00", "0.00"},      {9.99e-5, "0.00", "0.00"},     {-0.0001, "0.00", "0.00"},
        {0.004999, "0.00", "0.00"},     {0.005, "0.00", "0.01"},       {-0.005, "0.00", "-0.01"},
        {0.0005, "###0.000", "0.001"},  {9.9e-6, "###0.000", "0.000"}, {0.5, "0", "1"},
        {0.009999, "0", "0"},           {5e-15, "0.00000000000000", "0.00000000000001"},
        {4e-16, "0.00000000000000", "0.00000000000000"},
    };
    // A value that rounds to zero at the pattern's places loses its sign, while 0.005 still rounds
    // up, so -0.005 shows as -0.01.
    for (const Row& r : rows) EXPECT_EQ(FormatPattern(r.value, r.pattern), r.expected) << r.value << " in " << r.pattern;
    // EXPECT_EQ holds for -0.0 as well as 0.0, so this checks the value, not its sign.
    EXPECT_EQ(RoundHalfEven(-1e-300, 3), 0.0);
}

TEST(RoundHalfEven, TiesJudgedOnFifteenDigits) {
    struct Row { double value; int decimals; double expected; };
    const Row rows[] = {
        {0.125, 2, 0.12}, {0.135, 2, 0.14}, {2.675, 2, 2.68}, {2.665, 2, 2.66},
        {-2.5, 0, -2}, {3.5, 0, 4}, {0.5, 0, 0}, {1.5, 0, 2},
        {100 / 0.3048, 5, 328.08399}, {328.08399 * 0.3048, 5, 100},
        {1 / 35.3146667215, 7, 0.0283168}, {12.3456789, 3, 12.346}, {-0.0000049, 5, -0.0},
        {1e20, 3, 1e20}, {123.456, 0, 123},
    };
    for (const Row& r : rows) {
        // Ties go to the even digit: 0.5 gives 0 and 1.5 gives 2. 2.675, whose double lies just
        // below the half, reads 2.67500000000000 on fifteen digits, a tie with odd 7, so it goes
        // up to 2.68.
        EXPECT_EQ(RoundHalfEven(r.value, r.decimals), r.expected) << r.value << " to " << r.decimals;
    }
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""), 2)));
    // Next to the largest double the 15-digit text lies beyond it: the value stays.
    constexpr double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(RoundHalfEven(largest, 2), largest);
    EXPECT_EQ(RoundHalfEven(-largest, 0), -largest);
}

// Reading further changes nothing where the 15-digit text holds two digits
// beyond the kept place; from about 1e8 at five decimals it reads the
// value's own digits, so a rounded fifteenth digit is no tie.
TEST(RoundHalfEven, ReadFurtherWhereFifteenDigitsRunOut) {
    struct Row { double value; int decimals; double expected; };
    const Row rows[] = {
        {128339119.17210537, 5, 128339119.17211}, {128339119.17210499, 5, 128339119.1721},
        {-128339119.17210537, 5, -128339119.17211}, {5000000000.0000049, 5, 5000000000},
        {0.018735, 5, 0.01874}, {0.000425, 5, 0.00042}, {0.0187349999999999, 5, 0.01873},
        {2.675, 2, 2.68}, {12345678.123455, 5, 12345678.12346}, {123456789.123445, 5, 123456789.12344},
        {999999999.999999, 5, 1000000000}, {0.5, 0, 0},
    };
    for (const Row& r : rows) {
        // 128339119.17210537 reads 128339119.172105 on fifteen digits, a tie at the fifth place;
        // its further digits 37 put it above the half, so it goes up to .17211, while ...499 goes
        // down to .1721.
        EXPECT_EQ(RoundHalfEvenReadFurther(r.value, r.decimals), r.expected) << r.value << " to " << r.decimals;
    }
    // The plain rule reads 15 digits: 128339119.172105 is a tie there.
    EXPECT_EQ(RoundHalfEven(128339119.17210537, 5), 128339119.1721);
    EXPECT_TRUE(std::isnan(RoundHalfEvenReadFurther(std::nan(""), 2)));
    constexpr double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(RoundHalfEvenReadFurther(largest, 2), largest);
}

TEST(RoundHalfAway, TheDisplaysRuleAsANumber) {
    struct Row { double value; int decimals; double expected; };
    const Row rows[] = {
        {2.5, 0, 3}, {-2.5, 0, -3}, {3.5, 0, 4}, {2.675, 2, 2.68}, {1.005, 2, 1.01},
        {54001.49999999999, 0, 54002},  // within the 15th digit of the half
        {54001.4999999, 0, 54001}, {0.49, 0, 0},
    };
    // 54001.49999999999 reads 54001.5000000000 on fifteen digits, a half, so it goes away from
    // zero to 54002; 54001.4999999 stays below the half.
    for (const Row& r : rows) EXPECT_EQ(RoundHalfAway(r.value, r.decimals), r.expected) << r.value;
    EXPECT_TRUE(std::isnan(RoundHalfAway(std::nan(""), 0)));
}

// A figure shown with fifteen significant digits whose double is an exact tie
// of the sixteenth: the fifteen-digit text it is judged on goes up too.
TEST(FormatPattern, AnExactTieOfTheSixteenthDigitGoesUp) {
    EXPECT_EQ(FormatPattern(100000000000.0625, "0.000"), "100000000000.063");
    EXPECT_EQ(FormatPattern(-100000000000.0625, "#,##0.000"), "-100,000,000,000.063");
    EXPECT_EQ(FormatPattern(1000000000032.125, "0.00"), "1000000000032.13");
    EXPECT_EQ(FormatPattern(1000000000032.125, "0.0000"), "1000000000032.1300");  // more places than fifteen digits
    // At one place the 15-digit text's .13 lies below the half, so .1 stays.
    EXPECT_EQ(FormatPattern(1000000000032.125, "0.0"), "1000000000032.1");
    EXPECT_EQ(RoundHalfAway(100000000000.0625, 3), 100000000000.063);
    // Half-even rounding keeps its even digit.
    EXPECT_EQ(RoundHalfEven(100000000000.0625, 3), 100000000000.062);
}

// Int(x + 0.5) with the displays' tie judgement: a negative half goes up,
// toward zero, whichever side of the half its binary error fell.
TEST(RoundHalfUp, NegativeHalvesGoTowardZero) {
    struct Row { double value; int decimals; double expected; };
    const Row rows[] = {
        {2.5, 0, 3}, {-2.5, 0, -2}, {-2.51, 0, -3}, {-2.49, 0, -2},
        {12.349999999999998, 1, 12.4}, {-60.75000000000002, 1, -60.7}, {-60.7500001, 1, -60.8},
        {70.22499999999999, 2, 70.23}, {-0.05, 1, -0.0}, {-1.005, 2, -1.0}, {1.005, 2, 1.01},
    };
    // -60.75000000000002 reads -60.7500000000000 on fifteen digits, a tie, which goes up to -60.7;
    // -60.7500001 lies past the half and goes down to -60.8.
    for (const Row& r : rows) EXPECT_EQ(RoundHalfUp(r.value, r.decimals), r.expected) << r.value;
    EXPECT_TRUE(std::isnan(RoundHalfUp(std::nan(""), 1)));
    constexpr double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(RoundHalfUp(-largest, 1), -largest);
}

TEST(ShortestText, FifteenDigitsNoExponent) {
    struct Row { double value; const char* expected; };
    const Row rows[] = {
        {0.1 + 0.2, "0.3"}, {1e-7, "0.0000001"}, {1e20, "100000000000000000000"},
        {-0.0, "0"}, {0, "0"}, {123456789012345678.0, "123456789012346000"},
        {328.08399, "328.08399"}, {-12.5, "-12.5"}, {100.0, "100"}, {32123.456, "32123.456"},
        {1.0 / 3, "0.333333333333333"},
    };
    // 0.1 + 0.2 reads 0.3 on fifteen digits; 123456789012345678 keeps fifteen significant digits
    // and fills with zeros; -0 shows as 0.
    for (const Row& r : rows) EXPECT_EQ(ShortestText(r.value), r.expected) << r.value;
    EXPECT_EQ(ShortestText(std::nan("")), "");
    EXPECT_EQ(ShortestText(std::numeric_limits<double>::infinity()), "");
}

TEST(NumericText, TheNumericTest) {
    struct Row { const char* text; bool numeric; };
    const Row rows[] = {
        {"12", true}, {" 12 ", true}, {"-1.5", true}, {"+3", true}, {".5", true}, {"5.", true},
        {"1e-5", true}, {"1E+05", true}, {"-2.5E3", true},
        {"", false}, {" ", false}, {".", false}, {"-", false}, {"1.2.3", false}, {"12-3", false},
        {"1e", false}, {"e5", false}, {"1,234", false}, {"12+34.50", false}, {"1e999", false},
        {"--5", false}, {"0x10", false}, {"nan", false}, {"inf", false},
    };
    // Accepted: blanks around, one sign, digits with at most one point and at least one digit, and
    // an optional exponent with digits. Rejected: commas, hex, nan, inf and a value out of the
    // double range such as 1e999.
    for (const Row& r : rows) EXPECT_EQ(IsNumericText(r.text), r.numeric) << '"' << r.text << '"';
    EXPECT_EQ(ReadNumericText("1E-05"), 1e-05);
    EXPECT_EQ(ReadNumericText(" -2.5e3 "), -2500);
}

TEST(NumericText, LeadingNumberAndParseNumber) {
    struct Row { const char* text; double leading; double parsed; };
    const Row rows[] = {
        {"12-3", 12, 12}, {"1.2.3", 1.2, 1.2}, {"-5", -5, -5}, {"abc", 0, 0}, {"", 0, 0},
        {"0+05.00", 0, 5}, {"12+34.50", 12, 1234.5}, {"1,234.5", 1, 1234.5},
        {"  -1.5e2x", -150, -1.52}, {"1E-05", 1e-05, 1e-05}, {"e5", 0, 5}, {"1e", 1, 1},
        {"1e999", std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()},
        {".5", 0.5, 0.5}, {"-", 0, 0}, {"--5", 0, 0}, {"12°30'45\"", 12, 123045},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(LeadingNumber(r.text), r.leading) << '"' << r.text << '"';
        // LeadingNumber reads only a number at the start, gives 0 when there is none, and reaches
        // infinity for 1e999. ParseNumber reads further into mixed texts, so "12+34.50" gives
        // 1234.5 and 12°30'45" gives 123045, while "--5" and "-" give 0.
        EXPECT_EQ(ParseNumber(r.text), r.parsed) << '"' << r.text << '"';
    }
}

// Every text the numeric test accepts is one number: ParseNumber (what a
// calculation uses) and the display format (what the entry shows) read it
// whole, exponent, sign and points included.
TEST(NumericText, EveryNumericTextReadsTheSameInParseNumberAndTheDisplay) {
    const char* mantissas[] = {"0", "5", "12", "1.5", ".5", "5.", "-1.5", "+2.25", "-.25", "+7.", "0.000123",
                               "123456.789", " 3 ", "\t-4.5"};
    const char* exponents[] = {"", "e3", "E-2", "e+1", "E0", "e-1", "E+05", "e-300"};
    const char* patterns[] = {"0.00", "######0.000", "#,###.00", "####0\\+00.00", "0.0000", "#"};
    for (const std::string mantissa : mantissas) {
        for (const char* exponent : exponents) {
            std::string text = mantissa;
            // The exponent follows the last digit or point, before any trailing blank.
            const std::size_t end = text.find_last_not_of(" \t") + 1;
            text.insert(end, exponent);
            ASSERT_TRUE(IsNumericText(text)) << '"' << text << '"';
            // Dereferenced directly: the assertion above has already accepted the text.
            const double value = *ReadNumericText(text);
            EXPECT_EQ(ParseNumber(text), value) << '"' << text << '"';
            for (const char* pattern : patterns)
                EXPECT_EQ(FormatPattern(text, pattern), FormatPattern(value, pattern)) << '"' << text << "\" " << pattern;
        }
    }
    // The cases of the complaint: an exponent is never dropped.
    EXPECT_EQ(ParseNumber("1.5e-1"), 0.15);
    EXPECT_EQ(ParseNumber("1.5e3"), 1500);
    EXPECT_EQ(FormatPattern("1.5e-1", "0.000"), "0.150");
}

// The 15 significant digits every text is judged on are those of the exact
// decimal reading of the value, whatever way they are found.
TEST(NumericText, FifteenDigitTextsAreTheCorrectlyRoundedOnes) {
    auto reference = [](double v) {
        // The reference writes v in scientific form with fourteen digits after the point, fifteen
        // significant, and reads it back, so ShortestText must give the same number.
        return test::ReadNumber(test::ScientificText(v, 14));
    };
    // A fixed seed keeps the random values the same on every run.
    std::mt19937_64 random(20261214);
    std::vector<double> values;
    for (int i = 0; i < 100000; ++i) {
        // Log-uniform over 1e-14 to 1e17, and raw bit patterns.
        const double exponent = std::uniform_real_distribution<double>(-14, 17)(random);
        values.push_back(std::pow(10.0, exponent) * std::uniform_real_distribution<double>(1, 1.0000001)(random));
        std::uint64_t bits = random();
        double raw;
        std::memcpy(&raw, &bits, sizeof raw);
        // Any 64-bit pattern read as a double; NaN and infinities are skipped and the sign
        // dropped.
        if (std::isfinite(raw)) values.push_back(std::fabs(raw));
    }
    // Values at and next to 15-digit ties and to powers of ten.
    for (double v : {0.5, 0.125, 1234.5678901234565, 999999999999999.5, 99999999999999.95, 1e14, 1e15, 1e-12,
                     0.1, 0.3, 2.675, 1.0000000000000002, 123456789012345.6, 9.999999999999995e-12}) {
        values.push_back(v);
        values.push_back(std::nextafter(v, 0.0));
        // Next to each listed value, one double toward zero and one away, on either side of the
        // tie or power of ten.
        values.push_back(std::nextafter(v, 1e300));
    }
    // Exact binary fractions just above 1e9, which keep five decimals on fifteen digits; k = 16
    // gives 1e9 + 0.015625, an exact tie of the sixteenth digit.
    for (int k = 1; k < 100000; ++k) values.push_back(k / 1024.0 + 1e9);
    for (double v : values) {
        const std::string text = ShortestText(v);
        ASSERT_FALSE(text.empty()) << v;
        // Compared as numbers, since ShortestText drops trailing zeros; std::hexfloat shows the
        // exact double on failure.
        ASSERT_EQ(test::ReadNumber(text), reference(v)) << std::hexfloat << v << " " << text;
    }
}

TEST(StationText, FormatStationAndSystems) {
    EXPECT_EQ(FormatStation(1, 5), "0+05.00");
    EXPECT_EQ(FormatStation(1, 1234.5), "12+34.50");
    EXPECT_EQ(FormatStation(2, 12.3456), "0+012.346");
    EXPECT_EQ(FormatStation(1, -1234.5), "-12+34.50");
    EXPECT_EQ(FormatStation(2, 1234.5), "1+234.500");
    // System 7 writes like system 2 here.
    EXPECT_EQ(FormatStation(7, 1234.5), "1+234.500");
    EXPECT_EQ(FormatStationBySystem(1234.5, 1), "12+34.50");
    EXPECT_EQ(FormatStationBySystem(1234.5, 2), "1+234.500");
    // FormatStationBySystem takes the value first and the system second; system 0 gives empty
    // text, as system 3 does for FormatBySystem.
    EXPECT_EQ(FormatStationBySystem(1234.5, 0), "");
    EXPECT_EQ(FormatBySystem(1234.5, 1), "1234.50");
    EXPECT_EQ(FormatBySystem(1234.5, 2), "1234.500");
    EXPECT_EQ(FormatBySystem(1234.5, 3), "");
    EXPECT_EQ(FormatLength(1, 328.08399), "328.08");
    EXPECT_EQ(FormatLength(2, 100), "100.000");
    // System 0 gives 12.5 with no fixed places.
    EXPECT_EQ(FormatLength(0, 12.5), "12.5");
}

TEST(StationText, StationTextToNumberKeepsWhatWasTyped) {
    struct Row { const char* text; int system; const char* expected; };
    const Row rows[] = {
        {"12+34.5", 1, "1234.5"},      {"1+234.5", 2, "1234.5"},
        {"32+123.456", 2, "32123.456"}, {"1234+56.78", 1, "123456.78"},
        {"0+05.00", 1, "5"},           {"-1+50", 1, "-150"},
        {"-12+34.50", 1, "-1234.5"},   {"-0+50.00", 1, "-50"},
        {"123", 1, "123"},             {"a+b", 1, "a+b"},
        {"12+", 1, "12+"},             {"1.5+20", 1, "1.5+20"},
        {"12+3x", 1, "12+3x"},         {"99999999999999+1", 2, "99999999999999+1"},
        {"+5", 1, "+5"},
    };
    for (const Row& r : rows) {
        // The plus is removed and the result written in short form, so "0+05.00" gives "5". Texts
        // such as "1.5+20", "12+", "12+3x" or "+5" come back as typed, as does "99999999999999+1"
        // in system 2.
        EXPECT_EQ(StationTextToNumber(r.text, r.system), r.expected) << r.text << " system " << r.system;
    }
}

TEST(StationText, WrittenStationsReadBackToTheirValue) {
    for (double v : {0.0, 5.0, 1234.5, -1234.5, -50.0, 123456.78, -0.01, 99.99}) {
        for (int system : {1, 2}) {
            const std::string shown = FormatStation(system, v);
            // Values with at most two decimals, so both systems' texts show them in full and read
            // back to the same short text and the same double.
            EXPECT_EQ(StationTextToNumber(shown, system), ShortestText(v)) << shown;
            EXPECT_EQ(ParseNumber(shown), v) << shown;
        }
    }
}

TEST(MoneyText, FormatMoney) {
    EXPECT_EQ(FormatMoney("0.5"), ".50");
    EXPECT_EQ(FormatMoney("1234.5"), "1,234.50");
    // As in the "#,###.00" rows above, no digit is kept before the point, so 0 shows as .00.
    EXPECT_EQ(FormatMoney("0"), ".00");
    EXPECT_EQ(FormatMoney("-1234.5"), "-1,234.50");
    EXPECT_EQ(FormatMoney("abc"), "abc");
    EXPECT_EQ(FormatMoney(""), "");
}
