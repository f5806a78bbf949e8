// Number texts: whatever is typed or pasted, the numeric test and the readings
// agree, and a value is rendered back without exponent, inf or nan; the
// rounding rule as a number agrees with the display.
#include "FuzzSupport.h"
#include "frame/core/NumberText.h"
#include "frame/core/TypedDecimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// One unit of a value's fifteenth significant digit (0 for zero).
double Fifteenth(double value) {
    return value == 0 ? 0 : std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 14);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const std::string text = in.Text(40);
    const auto value = ReadNumericText(text);
    if (IsNumericText(text) != value.has_value()) fuzz::Fail("IsNumericText and ReadNumericText disagree", text);
    if (value) {
        fuzz::CheckFinite(*value, "ReadNumericText");
        // 309 digits and 102 commas at most for the largest double.
        fuzz::CheckPlainText(FormatPattern(*value, "#,##0.00"), "FormatPattern", 420);
        // The 15 significant digits every text is judged on are the correctly
        // rounded ones (the exact decimal reading's), however they are found.
        char digits[64];
        const auto written =
            std::to_chars(digits, digits + sizeof digits, std::fabs(*value), std::chars_format::scientific, 14);
        const std::string reference(digits, written.ptr);
        const std::string shortest = ShortestText(std::fabs(*value));
        if (std::strtod(shortest.c_str(), nullptr) != std::strtod(reference.c_str(), nullptr))
            fuzz::Fail("ShortestText is not the 15-digit reading", shortest);
        // The general text is printf's "%.15G" of the value, but where the
        // value is an exact tie of the sixteenth digit, which goes up (away
        // from zero), as printf writes the double just past it.
        if (*value != 0) {
            char plainG[64], pastG[64], exact[64];
            std::snprintf(plainG, sizeof plainG, "%.15G", *value);
            std::snprintf(pastG, sizeof pastG, "%.15G", std::nextafter(*value, *value < 0 ? -INFINITY : INFINITY));
            std::snprintf(exact, sizeof exact, "%.40e", std::fabs(*value));
            const std::string e(exact), general = GeneralText(*value);
            bool tie = e[16] == '5' && e.find_first_not_of('0', 17) == e.find('e');
            if (tie) {
                // Every digit of the double, to be sure of the zeros after the 5.
                static char every[1200];
                std::snprintf(every, sizeof every, "%.1100e", std::fabs(*value));
                const std::string all(every);
                tie = all.find_first_not_of('0', 17) == all.find('e');
            }
            if (general != (tie ? pastG : plainG)) fuzz::Fail("GeneralText is not the 15 digits a half up", general);
        } else if (GeneralText(*value) != "0") {
            fuzz::Fail("a zero's general text", GeneralText(*value));
        }
        // A value a field can show reads back from its text within the rounding.
        if (std::fabs(*value) <= 1e12) {
            std::string plain = FormatPattern(*value, "#,##0.00");
            plain.erase(std::remove(plain.begin(), plain.end(), ','), plain.end());
            const auto back = ReadNumericText(plain);
            if (!back || std::fabs(*back - *value) > 0.005 + std::fabs(*value) * 1e-14)
                fuzz::Fail("a formatted value reads back to another value", plain);
        }
        // Half-even rounding that reads on where 15 digits run out: within half
        // a unit of the kept place (and the rounding of the digits it reads: a
        // value within that of a half is the half), the plain rule wherever
        // the 15-digit text holds two digits beyond that place, and a value the
        // plain rule keeps.
        if (std::fabs(*value) <= 1e12) {
            const int wholeDigits = *value == 0 ? 1 : std::atoi(reference.c_str() + reference.find('e') + 1) + 1;
            for (int decimals : {0, 2, 5}) {
                const double rounded = RoundHalfEvenReadFurther(*value, decimals);
                const double half = 0.5 * std::pow(10.0, -decimals);
                const double reading = 0.5 * std::pow(10.0, wholeDigits - 15);
                if (!(std::fabs(rounded - *value) <= half * (1 + 1e-9) + reading + 4e-16 * std::fabs(*value)))
                    fuzz::Fail("rounding reading further moves a value beyond half a unit", text);
                if (wholeDigits + decimals + 2 <= 15 && rounded != RoundHalfEven(*value, decimals))
                    fuzz::Fail("rounding reading further differs where 15 digits suffice", text);
                if (wholeDigits + decimals <= 15 && RoundHalfEven(rounded, decimals) != rounded)
                    fuzz::Fail("a value rounded reading further is not kept by the plain rule", text);
            }
        }
        // What a calculation reads is what the entry shows.
        if (ParseNumber(text) != *value) fuzz::Fail("ParseNumber does not read a number text whole", text);
        if (FormatPattern(text, "0.000") != FormatPattern(ParseNumber(text), "0.000"))
            fuzz::Fail("the display and ParseNumber read different values", text);
        // The rule as a number is the display's: rounded, it shows as the value does.
        if (std::fabs(*value) <= 1e12) {
            if (FormatPattern(RoundHalfAway(*value, 0), "0") != FormatPattern(*value, "0") ||
                FormatPattern(RoundHalfAway(*value, 2), "0.00") != FormatPattern(*value, "0.00"))
                fuzz::Fail("RoundHalfAway differs from the display", text);
        }
        // Arithmetic on the typed decimals is exact on every text a field
        // takes: the reading is the 15-digit one, a difference added back
        // gives the value again, a product distributes, and the difference
        // as a double is the nearest to the exact one, so it moves the binary
        // difference by no more than the two readings' rounding (half a unit
        // of each value's fifteenth digit) and its own.
        if (std::fabs(*value) <= 1e12) {
            const Decimal typed = Decimal::Of(*value);
            if (typed.ToDouble() != std::strtod(reference.c_str(), nullptr) * (*value < 0 ? -1 : 1))
                fuzz::Fail("Decimal::Of is not the 15-digit reading", text);
            if (const auto other = ReadNumericText(in.Text(40)); other && std::fabs(*other) <= 1e12) {
                const Decimal second = Decimal::Of(*other);
                const Decimal difference = typed - second;
                if (difference + second != typed || typed + second != second + typed ||
                    (difference.IsZero() != (typed == second)) || (difference.Sign() < 0) != (typed < second))
                    fuzz::Fail("a difference of typed decimals is not exact", text);
                const double factor = in.Number();
                const Decimal third = Decimal::Of(std::isfinite(factor) && std::fabs(factor) <= 1e12 ? factor : 0.0);
                if ((typed + second) * third != typed * third + second * third ||
                    (typed * second) * third != typed * (second * third))
                    fuzz::Fail("products of typed decimals are not exact", text);
                // A product of three, or a sum of values far apart, outgrows
                // a 128-bit mantissa: the order still agrees with the sign of
                // the difference whichever form each value takes, and each
                // value's double is that of its exact text.
                const Decimal product = typed * second * third, pair = typed * second;
                if ((product < pair) != ((product - pair).Sign() < 0) || (product == pair) != (product - pair).IsZero() ||
                    (difference < typed) != (second.Sign() > 0))
                    fuzz::Fail("the order of typed decimals differs from the sign of their difference", text);
                for (const Decimal* d : {&product, &pair, &difference}) {
                    if (d->ToDouble() != std::strtod(d->Text().c_str(), nullptr))
                        fuzz::Fail("a decimal's double is not that of its text", d->Text());
                }
                const double shown = DecimalDifference(*value, *other);
                const double binary = *value - *other;
                const double readings = 0.5 * (Fifteenth(*value) + Fifteenth(*other));
                if (!(std::fabs(shown - binary) <= readings + 2.3e-16 * std::fabs(shown) + 2.3e-16 * std::fabs(binary)))
                    fuzz::Fail("DecimalDifference moves beyond the fifteenth digit", text);
                if (shown != difference.ToDouble() || DecimalSum(*value, -*other) != shown)
                    fuzz::Fail("DecimalDifference is not the exact difference", text);
            }
        }
    }
    // A text that is no number comes back as it is ("0e1E" too); one that is
    // a number is shown plainly.
    const std::string shown = FormatPattern(text, "0.000");
    if (shown != text) fuzz::CheckPlainText(shown, "FormatPattern of a text", 400);
    return 0;
}
