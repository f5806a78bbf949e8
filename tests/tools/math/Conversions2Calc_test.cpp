/*
 * Checks the conversion calculation without a window. ConversionResultText takes a category name,
 * two unit names and the typed value text, and returns the result text, or an empty string when it
 * converts nothing. Fixed cases pin listed results and half-up ties. A seeded sweep compares every
 * unit pair of every category in ConversionCategories against exact fractions built with
 * test::Ratio and written by test::GeneralRatioText. The last two tests pin the unit table itself,
 * and send each unit through UnitFactor and ConvertUnits to its category's first-listed unit and
 * back.
 */
#include "tools/math/Conversions2Calc.h"

#include "CalcTestSupport.h"
#include "ExactRatio.h"
#include "frame/core/NumberText.h"
#include "tools/math/ConversionUnitsCalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace velmora {
namespace {

// The degree sign as UTF-8, put in front of each temperature unit's letter; a unit name without it
// matches no temperature unit.
const std::string kDeg = "\xC2\xB0";

// One conversion as the calculator gets it. from and to are std::string because the temperature
// names are built at run time from kDeg. result is empty where nothing may be converted.
struct ConversionCase {
    const char* category;
    std::string from;
    std::string to;
    const char* value;
    const char* result;
};

// Each result is the whole text shown. For example, gpm to L/m is 0.0000630901964 /
// 1.66666666666667E-05, and because the L/m factor is a rounded sixtieth of a thousandth, the
// result is 3.78541178399999 rather than 3.785411784. 98.6 °F is (98.6 - 32) × 5/9 = 37, and
// 1E+300 km written in mm stays in exponent form as 1E+306.
TEST(Conversions2Calc, GivesTheGeneralTextOfEveryListedConversion) {
    const std::vector<ConversionCase> cases = {
        {"Distance", "ft", "in", "1", "12"},
        {"Distance", "mi", "ft", "1", "5280"},
        {"Distance", "mi", "m", "1", "1609.344"},
        {"Distance", "m", "ft", "5", "16.4041994750656"},
        {"Speed", "mph", "m/s", "1", "0.44704"},
        {"Flow", "L/m", "cms", "60000", "1"},
        {"Flow", "gpm", "L/m", "1", "3.78541178399999"},
        {"Pressure", "ft H20", "in H20", "1", "12"},
        {"Pressure", "atm", "mm Hg", "1", "760.0000000003"},
        {"Area", "ac", "sq ft", "1", "43560.174240477"},
        {"Area", "sq mi", "sq mi", "2.5", "2.5"},
        {"Distance", "km", "mm", "1E+300", "1E+306"},
        {"Temperature", kDeg + "C", kDeg + "F", "100", "212"},
        {"Temperature", kDeg + "C", kDeg + "F", "-40", "-40"},
        {"Temperature", kDeg + "F", kDeg + "C", "98.6", "37"},
        {"Temperature", kDeg + "C", kDeg + "K", "0", "273.15"},
        {"Temperature", kDeg + "C", kDeg + "R", "0", "491.67"},
        {"Temperature", kDeg + "F", kDeg + "K", "32", "273.15"},
        {"Temperature", kDeg + "F", kDeg + "R", "0", "459.67"},
        {"Temperature", kDeg + "K", kDeg + "C", "0", "-273.15"},
        {"Temperature", kDeg + "K", kDeg + "F", "273.15", "32"},
        {"Temperature", kDeg + "K", kDeg + "R", "273.15", "491.67"},
        {"Temperature", kDeg + "R", kDeg + "C", "491.67", "0"},
        {"Temperature", kDeg + "R", kDeg + "F", "459.67", "0"},
        {"Temperature", kDeg + "R", kDeg + "K", "491.67", "273.15"},
        {"Temperature", kDeg + "R", kDeg + "R", "12.5", "12.5"},
    };
    // All cases share one test, so the streamed text names the failing case.
    for (const auto& c : cases)
        EXPECT_EQ(ConversionResultText(c.category, c.from, c.to, c.value), c.result)
            << c.category << " " << c.from << " -> " << c.to << " " << c.value;
}

// The text is the exact value's fifteen digits rounded once, a half up: at
// an exact tie of the sixteenth digit (which the double's own text took to
// the even digit, or its rounding put below), and where the value is a ninth
// or a ratio of factors whose double lies on the other side of the
// fifteenth digit's half.
TEST(Conversions2Calc, ShowsTheExactValuesFifteenDigitsAHalfUp) {
    // The expected texts follow the exact value, not the nearest double. For 17156.40 °F,
    // (17156.40 - 32) × 5/9 = 85622/9 = 9513.5555…, so the fifteenth digit rounds up to 6. For
    // 555555555555.625 °C, × 9/5 gives 1000000000000.125, and adding 32 leaves a 5 exactly at the
    // sixteenth digit.
    const std::vector<ConversionCase> cases = {
        // Exactly 1000000000032.125.
        {"Temperature", kDeg + "C", kDeg + "F", "555555555555.625", "1000000000032.13"},
        // 85622/9 and 76036/9.
        {"Temperature", kDeg + "F", kDeg + "C", "17156.40", "9513.55555555556"},
        {"Temperature", kDeg + "R", kDeg + "K", "15207.20", "8448.44444444444"},
        {"Temperature", kDeg + "F", kDeg + "C", "7911.69", "4377.60555555556"},
        {"Temperature", kDeg + "F", kDeg + "C", "13368.01", "7408.89444444444"},
        // Exact ties of the factor units.
        {"Area", "ac", "sq m", "643.5", "2604162.52445135"},
        {"Distance", "fathom", "m", "11395", "20839.217678466"},
        {"Flow", "mgd", "cms", "3565", "156.192048726429"},
        {"Mass", "oz", "kg", "8.6375", "0.244869005992188"},
        {"Pressure", "psi", "Pa", "793.5", "5470989.9121304"},
        {"Speed", "kph", "m/s", "272.0250", "75.5625000000605"},
        // Beside a half, the double on its other side.
        {"Area", "sq km", "sq mi", "1", "0.38610215854185"},
        {"Distance", "ft", "yd", "28272.4", "9424.13333333333"},
        {"Area", "sq cm", "ac", "8.05", "1.98919036402744E-07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConversionResultText(c.category, c.from, c.to, c.value), c.result)
            << c.category << " " << c.from << " -> " << c.to << " " << c.value;
}

// Every pair of units of every category against an oracle of its own: the
// factors and the temperature formulas worked as exact fractions of the
// typed decimal, written to fifteen digits a half up.
TEST(Conversions2Calc, EveryConversionShowsItsExactValuesDigits) {
    using test::Ratio;
    // The scales' exact offsets. Each temperature formula below passes through Celsius, with
    // Rankine reached as Fahrenheit plus 459.67.
    const Ratio freezing(32), kelvin = Ratio::OfText("273.15"), rankine = Ratio::OfText("459.67");
    // Any unit other than C, K or F falls through to Rankine. For example, 491.67 °R gives (491.67
    // - 459.67 - 32) × 5/9 = 0.
    const auto celsiusOf = [&](const std::string& unit, const Ratio& t) {
        if (unit == kDeg + "C") return t;
        if (unit == kDeg + "K") return t - kelvin;
        if (unit == kDeg + "F") return (t - freezing) * Ratio(5, 9);
        return (t - rankine - freezing) * Ratio(5, 9);
    };
    // The inverse of celsiusOf. For example, 0 °C to °R gives 0 × 9/5 + 32 + 459.67 = 491.67,
    // matching the fixed case.
    const auto fromCelsius = [&](const std::string& unit, const Ratio& c) {
        if (unit == kDeg + "C") return c;
        if (unit == kDeg + "K") return c + kelvin;
        if (unit == kDeg + "F") return c * Ratio(9, 5) + freezing;
        return c * Ratio(9, 5) + freezing + rankine;
    };
    // Typed decimals of one to fifteen significant digits and up to six
    // decimals, and ties made on purpose: a value ending in 5 at the
    // sixteenth digit of what it converts to is among them often enough.
    std::mt19937_64 random(80);
    // Starts with values from the fixed cases, so the sweep also meets their ties under other unit
    // pairs.
    std::vector<std::string> typed = {"1", "0.5", "643.5", "17156.40", "15207.20", "555555555555.625", "0.001"};
    for (int i = 0; i < 1500; ++i) {
        // digits runs from 1 to 15 and decimals from 0 to 6.
        const int digits = 1 + static_cast<int>(random() % 15);
        const int decimals = static_cast<int>(random() % 7);
        // The modulo keeps units below 10^digits, so it has at most digits digits, and fewer when
        // the draw is small.
        std::uint64_t units = random() % static_cast<std::uint64_t>(test::TenTo(digits));
        // On every third value the last digit is forced to 5, for example 4821 becomes 4825, so
        // that ties turn up often.
        if (i % 3 == 0) units = units / 10 * 10 + 5;
        typed.push_back(test::FixedText(test::Whole{units}, decimals));
    }
    // A value whose exact arithmetic overflows test::Ratio throws RatioOverflow. That value is
    // counted and skipped, not failed.
    int checked = 0, overflowed = 0;
    for (const auto& category : ConversionCategories()) {
        for (const auto& from : category.units) {
            for (const auto& to : category.units) {
                // Each unit pair gets every fifth of the 1507 typed values. The start is the
                // from-unit's position in its list modulo 5, so neighbouring from-units cover
                // different values.
                for (std::size_t k = (&from - &category.units[0]) % 5; k < typed.size(); k += 5) {
                    const std::string& v = typed[k];
                    try {
                        const Ratio t = Ratio::OfText(v);
                        // Factor units multiply by the from factor and divide by the to factor,
                        // both read exactly from their texts. For example, 1 ft to in is 0.3048 ×
                        // 1 / 0.0254 = 12.
                        const Ratio exact = category.name == TemperatureCategory
                                                ? fromCelsius(to.name, celsiusOf(from.name, t))
                                                : Ratio::OfText(from.factor) * t / Ratio::OfText(to.factor);
                        EXPECT_EQ(ConversionResultText(category.name, from.name, to.name, v), test::GeneralRatioText(exact))
                            << category.name << " " << v << " " << from.name << " -> " << to.name;
                        ++checked;
                    } catch (const test::RatioOverflow&) {
                        ++overflowed;
                    }
                }
            }
        }
    }
    // Guards the sweep itself: enough pairs must really be compared, and overflow skips must stay
    // under a tenth of the checks so they cannot hide most of it.
    EXPECT_GT(checked, 50000);
    EXPECT_LT(overflowed, checked / 10);
}

// Each case must give an empty text. The inputs are malformed numbers, empty unit names,
// wrong-case unit names, a unit from another category, an unknown category, and a result beyond a
// double.
TEST(Conversions2Calc, ConvertsNothingWithoutANumberOrAUnitOfTheCategory) {
    const std::vector<ConversionCase> cases = {
        {"Distance", "ft", "in", ".", ""},
        {"Distance", "ft", "in", "", ""},
        {"Distance", "ft", "in", "-", ""},
        {"Distance", "ft", "in", "abc", ""},
        {"Distance", "ft", "in", "1.2.3", ""},
        {"Distance", "", "in", "1", ""},
        {"Distance", "ft", "", "1", ""},
        {"Distance", "Ft", "in", "1", ""},
        {"Distance", "sq ft", "in", "1", ""},
        {"Temperature", kDeg + "C", "", "1", ""},
        {"Temperature", "ft", kDeg + "C", "1", ""},
        {"Nothing", "ft", "in", "1", ""},
        // Beyond the range of a double.
        {"Distance", "mi", "mm", "1E+306", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConversionResultText(c.category, c.from, c.to, c.value), c.result)
            << c.category << " " << c.from << " -> " << c.to << " [" << c.value << "]";
    // Four hundred nines read as about 1E+400, which no double holds.
    EXPECT_EQ(ConversionResultText("Distance", "ft", "in", std::string(400, '9')), "");
}

// Pins each category's units in their listed order, with the first unit the base whose factor is
// "1". Temperature units carry "1" too, because they convert by formula.
TEST(ConversionUnitsCalc, ListsEveryCategoryUnitAndFactorText) {
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> expected = {
        {"Area",
         {{"sq m", "1"}, {"sq cm", "0.0001"}, {"sq yd", "0.83612736"}, {"sq ft", "0.09290304"},
          {"sq km", "1000000"}, {"ha", "10000"}, {"sq mi", "2589988.11034"}, {"ac", "4046.87260987"}}},
        {"Distance",
         {{"m", "1"}, {"cm", "0.01"}, {"mm", "0.001"}, {"yd", "0.9144"}, {"ft", "0.3048"}, {"in", "0.0254"},
          {"km", "1000"}, {"mi", "1609.344"}, {"fathom", "1.82880365761"}}},
        {"Flow",
         {{"cms", "1"}, {"cfs", "0.028316846592"}, {"gpm", "0.0000630901964"}, {"mgd", "0.0438126363889"},
          {"L/m", "1.66666666666667E-05"}}},
        {"Force/Weight", {{"N", "1"}, {"gf", "0.00980665"}, {"kip", "4448.22161526"}, {"lbf", "4.44822161526"}}},
        {"Mass",
         {{"kg", "1"}, {"g", "0.001"}, {"lbm", "0.45359237"}, {"oz", "0.028349523125"}, {"slug", "14.5939029372"},
          {"ton", "907.18474"}}},
        {"Power", {{"W", "1"}, {"hp", "745.699871582"}}},
        {"Pressure",
         {{"Pa", "1"}, {"atm", "101325"}, {"kPa", "1000"}, {"bar", "100000"}, {"psi", "6894.75729317"},
          {"ksi", "6894757.29317"}, {"mm Hg", "133.322368421"}, {"in Hg", "3386.38815789"}, {"in H20", "248.84"},
          {"ft H20", "2986.08"}}},
        {"Speed",
         {{"m/s", "1"}, {"cm/s", "0.01"}, {"ft/s", "0.3048"}, {"kph", "0.277777777778"}, {"mph", "0.44704"},
          {"knots", "0.514444444444"}}},
        {"Temperature", {{kDeg + "C", "1"}, {kDeg + "F", "1"}, {kDeg + "K", "1"}, {kDeg + "R", "1"}}},
        {"Volume",
         {{"cu m", "1"}, {"cu cm", "0.000001"}, {"cu yd", "0.764554857984"}, {"cu ft", "0.028316846592"},
          {"cu in", "0.000016387064"}, {"L", "0.001"}, {"gal", "0.003785411784"}, {"qt", "0.000946352946"},
          {"pt", "0.000473176473"}, {"mL", "0.000001"}, {"cup", "0.0002365882365"},
          {"fl oz", "0.0000295735295625"}}},
    };
    const auto& table = ConversionCategories();
    // The size is asserted before the loop, so that expected[i] and expected[i].second[k] stay in
    // range.
    ASSERT_EQ(table.size(), expected.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].name, expected[i].first);
        ASSERT_EQ(table[i].units.size(), expected[i].second.size()) << table[i].name;
        for (std::size_t k = 0; k < table[i].units.size(); ++k) {
            EXPECT_EQ(table[i].units[k].name, expected[i].second[k].first) << table[i].name << " " << k;
            EXPECT_EQ(table[i].units[k].factor, expected[i].second[k].second) << table[i].name << " " << k;
        }
    }
}

TEST(ConversionUnitsCalc, EveryUnitConvertsToItsBaseUnitAndBack) {
    for (const auto& category : ConversionCategories()) {
        // The first unit of each category serves as its base.
        const std::string& base = category.units.front().name;
        EXPECT_EQ(category.units.front().factor, "1") << category.name;
        for (const auto& unit : category.units) {
            SCOPED_TRACE(category.name + ": " + unit.name);
            // The factor text read as a double. It must exist and be positive for every unit.
            const auto factor = UnitFactor(unit);
            ASSERT_TRUE(factor.has_value());
            EXPECT_GT(*factor, 0);
            for (double v : {1.0, 37.5, 123456.789}) {
                const auto inBase = ConvertUnits(category.name, unit.name, base, v);
                ASSERT_TRUE(inBase.has_value());
                // Temperatures convert by formula; factor units multiply by the factor.
                if (category.name != TemperatureCategory) {
                    // Agrees to a relative 1e-15, about the spacing of doubles near the product.
                    EXPECT_NEAR(*inBase, *factor * v, std::fabs(*factor * v) * 1e-15);
                }
                // Converting back from the base must return the value to within a relative 1e-13.
                // That bound also covers the temperature formulas, which are not checked one way.
                const auto back = ConvertUnits(category.name, base, unit.name, *inBase);
                ASSERT_TRUE(back.has_value());
                EXPECT_NEAR(*back, v, v * 1e-13);
            }
        }
    }
}

}  // namespace
}  // namespace velmora
