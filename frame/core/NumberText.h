#pragma once
// Number and station texts: the one numeric test, the two readings of a text
// as a number, the display-pattern formatter and the station helpers.
// Everything here uses the C conventions (point as decimal separator, no
// grouping unless a pattern asks for it) whatever the user's region.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// A decimal number with blanks at either end ignored: optional sign, digits
// with at most one point (at least one digit), optional exponent (E or e,
// optional sign, digits). A text whose value lies beyond the range of a
// double is not numeric.
bool IsNumericText(std::string_view text);

// The full value of a numeric text (exponent included); empty otherwise.
std::optional<double> ReadNumericText(std::string_view text);

// The number at the start of a text (blanks skipped): optional sign, digits
// with at most one point, optional exponent; reading stops at the first
// character that does not fit. 0 when there is none. "12-3" gives 12.
double LeadingNumber(std::string_view text);

// A number text (as IsNumericText reads it, exponent included) is read
// whole: "1.5e-1" gives 0.15. Any other text gives the leading number of the
// text after every character but the digits, "-" and "." has been dropped:
// "12+34.50" gives 1234.5, "1,234.5" 1234.5, "1.2.3" 1.2. Never fails; a
// text without digits gives 0. A number beyond the range of a double gives
// an infinity, which the checked arithmetic of every calculation refuses.
double ParseNumber(std::string_view text);

// The number of an entry or cell as the calculations read it: a text in
// exponent form is read whole (dropping its "e" would turn 1e400 into 1400),
// and one beyond the range of a double throws CalcError; any other text is
// read by ParseNumber.
double ReadEntryNumber(std::string_view text);

// Renders a value through a display pattern: "0" a digit always written, "#"
// a digit written only when significant, "," thousands grouping, "." the
// point, "+" or "\+" (any "\x") a literal among the digits. Rounds half away
// from zero, judged on the value's 15-significant-digit text (that text's own
// exact tie going up, ReadFifteenDigitsHalfUp); a minus sign
// only when the rounded value is not zero; never exponent form. A pattern
// without fraction placeholders ("#", "#.") writes whole numbers without a
// point. A non-finite value gives "".
std::string FormatPattern(double value, std::string_view pattern);
// The same for a text: a numeric text (thousands commas allowed) is rendered,
// an empty text gives "", any other text comes back unchanged.
std::string FormatPattern(std::string_view text, std::string_view pattern);
inline std::string FormatPattern(const char* text, std::string_view pattern) {
    return FormatPattern(std::string_view(text), pattern);
}
inline std::string FormatPattern(const std::string& text, std::string_view pattern) {
    return FormatPattern(std::string_view(text), pattern);
}

// The 15-significant-digit reading of a finite magnitude above 0, every
// value's digits as the frame judges them: digits x 10^(exponent - 14), with
// 10^14 <= digits < 10^15 and exponent the power of ten of the first digit,
// the digits correctly rounded from the double's exact value (an exact tie to
// the even digit). Decimal::Of and every rounding and text here read values
// through it.
struct FifteenDigits {
    std::uint64_t digits;
    int exponent;
};
FifteenDigits ReadFifteenDigits(double magnitude);
// The same digits with an exact tie going up, as a shown text of fifteen
// significant digits rounds: 1000000000032.125 reads 100000000003213 x 10^-2.
FifteenDigits ReadFifteenDigitsHalfUp(double magnitude);

// The general text (GeneralText's form) of fifteen significant digits, with
// a minus sign when negative: trailing zeros and point dropped, exponent form
// when the exponent is below -4 or 15 and above.
std::string GeneralDigitsText(bool negative, FifteenDigits reading);

// Rounds to the given decimals with a tie going to the even digit, judged on
// the value's 15-significant-digit text (so 2.675 is a tie). Non-finite
// values come back as they are, and so do values whose 15-digit text lies
// beyond the largest double.
double RoundHalfEven(double value, int decimals);
// The same rule where the digits beyond the last kept place are a computed
// root's own: where the 15-digit text holds fewer than two digits beyond that
// place (about 1e8 and more at five decimals, where the fifteenth digit is
// itself rounded and 128339119.17210537 would read as a tie), the value's
// digits are read on until it holds two, up to the 17 that tell any two
// doubles apart. Elsewhere it is RoundHalfEven.
double RoundHalfEvenReadFurther(double value, int decimals);

// The number FormatPattern shows at the given decimals: a half goes away from
// zero, judged on the value's 15-significant-digit text (an exact tie of its
// sixteenth digit read up). Non-finite values
// come back as they are, and so do values whose 15-digit text lies beyond the
// largest double.
double RoundHalfAway(double value, int decimals);
// The same tie judgement with a half going up, toward positive infinity:
// -2.5 gives -2, 2.5 gives 3. For figures whose rounding is Int(x + 0.5) on a
// value that may be negative (a signed area, cut below zero).
double RoundHalfUp(double value, int decimals);


// The shortest text of at most 15 significant digits: no exponent, no
// trailing zeros, no trailing point; -0 gives "0"; a non-finite value "".
std::string ShortestText(double value);

// The text a value is kept as in an editor or a cell, at full precision for
// any value a field shows: ShortestText of the value rounded to 24 decimals,
// so a tiny value cannot give a text of hundreds of zeros.
std::string KeptText(double value);

// "######0.00" for system 1, "######0.000" for 2, "" otherwise.
std::string FormatBySystem(double value, std::int32_t system);
// "####0\+00.00" for system 1, "####0\+000.000" for 2, "" otherwise.
std::string FormatStationBySystem(double value, std::int32_t system);
// The "Length" display format of the system; plain shortest text otherwise.
std::string FormatLength(std::int32_t system, double value);
// The station text: "0+00.00" for system 1, "0+000.000" for any other.
std::string FormatStation(std::int32_t system, double value);

// A station text with "+" written as a plain number: the count before the
// "+" times 100 (system 1) or 1000 (other systems) plus the rest, as the
// shortest text. A text without "+", or whose parts are not numbers, comes
// back unchanged. "32+123.456" in Metric gives "32123.456".
std::string StationTextToNumber(std::string_view text, std::int32_t system);

// A station as the program writes it in the system, typed or pasted: an
// optional "-", one or more digits, "+", exactly two digits (system 1,
// hundreds of feet: "10+50" is 1050 ft) or three (any other system,
// thousands of metres: "1+050" is 1050 m), then optionally a point and
// decimals; blanks at either end ignored. Gives the plain number it names,
// digit for digit ("-12+34.56" gives "-1234.56", "0+05.00" "5.00"): the digits
// after the "+" are the last ones of the whole feet or metres, so the number
// is the text without its "+". Any other text, a plain number among them
// ("1+5", "10+5" in system 1, "1050"), gives nothing.
std::optional<std::string> StationAsNumber(std::string_view text, std::int32_t system);

// The number in a text in pattern "#,###.00" ("1,234.50", ".50", ".00"); a
// text that is not numeric comes back unchanged.
std::string FormatMoney(std::string_view text);

// The general text of a double, in the form C's "%.15G" writes in the C
// locale: at most 15 significant digits, trailing zeros and point dropped,
// exponent form when the decimal exponent (of the rounded value) is below -4
// or 15 and above ("1E-05", "1.5E+20"). The digits are the double's exact
// value correctly rounded, an exact tie up, as every shown figure rounds
// (printf takes it to the even digit): 1000000000032.125 gives
// "1000000000032.13". A zero of either sign gives "0"; a non-finite value "".
std::string GeneralText(double value);

}  // namespace velmora
