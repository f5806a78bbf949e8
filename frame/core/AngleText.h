#pragma once
// Angle texts: entries typed as d.mmss ("12.3045") and shown as
// 12°30'45" (degree sign, apostrophe, double-quote mark).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Shown angle to entry form: digits kept, the degree sign becomes the point,
// everything else (marks, blanks, signs, points) dropped.
std::string DmsDisplayToEntry(std::string_view text);

// DmsDisplayToEntry when the text holds the degree sign, else the text.
std::string NormalizeAngleText(std::string_view text);

// Entry form to shown form. A numeric text is first written in pattern
// "0.0000" (that text is handed back through fourDecimals when given); a
// text that then does not have the form d.mmss, minutes and seconds below 60,
// gives "" ("12.59996" writes 12.6000). An empty text "".
std::string DmsEntryToDisplay(std::string_view text, std::string* fourDecimals = nullptr);

// Shown angle to entry form keeping every other character (the sign too):
// -12°30'45" gives -12.3045.
std::string StripDmsMarks(std::string_view text);

// The marks of a shown angle: the degree sign, "'" and the double-quote mark.
bool IsAngleMark(char16_t key);
// The text holds one of those marks.
bool HasAngleMark(std::string_view text);

// A shown angle as the program writes it (DmsEntryToDisplay,
// DegreesToDmsDisplay): an optional "-", the degrees' digits, the degree
// sign, two digits of minutes, "'", two digits of seconds and the
// double-quote mark ("-12°30'45""), given back in entry form ("-12.3045").
// Any other text gives nothing: a cut form ("12°30'"), minutes or seconds of
// 60 or more, a point, a blank or a mark out of its place is no shown angle.
std::optional<std::string> ShownAngleAsEntry(std::string_view text);

// Whether the marks of a text, as it is being typed, still fit a shown
// angle: after an optional "-" and one or more digits, the degree sign once;
// "'" only after it and its two digits of minutes; the double-quote mark
// only after "'" and its two digits of seconds, and nothing after it. The
// digits typed after the last mark are as many as can still come before the
// next (four after the degree sign, two after "'"). A text without marks
// fits when it is an optional "-" and digits.
bool AngleMarksFit(std::string_view text);

// Minutes or seconds of 60 or more in a text typed in the shown form: two
// digits after the degree sign, then "'" or the end, read 60 or more, or
// two after "'", then the double-quote mark or the end ("30°60'", "30°15'75"").
bool ShownAngleSixty(std::string_view text);

// The faults of a typed angle, one message each, in the order found; an empty
// list means valid. The window shows one message box per entry.
std::vector<std::string> ValidateDmsText(std::string_view text);

// Decimal degrees of a d.mmss text (digits and one point only, up to four
// digits after it; minutes and seconds 0 to 59), or empty when the text is
// not a valid angle or its value exceeds upperBound.
std::optional<double> DmsEntryToDegrees(std::string_view text, double upperBound = 360.0);

// Shown form of decimal degrees, seconds rounded to the whole second with
// carries: 359.99999 gives 360°00'00". The rounding is FormatPattern's, judged
// on the whole angle in seconds, so an angle within its 15th digit of a half
// second shows the second above: 15°00'01.5" gives 15°00'02", 0°59'59.5"
// 1°00'00". A negative angle gives "-" followed by the text of its size,
// unless it rounds to zero seconds: a zero shows no sign (-0.00001 gives
// 0°00'00"). A non-finite angle gives "".
std::string DegreesToDmsDisplay(double degrees);

// A direction's decimal degrees within [0, 360): the remainder of a whole turn
// is exact, and one a hair below 0 that would round up to 360 is 0.
double WithinOneTurn(double degrees);

// A direction (an azimuth, a course) in decimal degrees, shown in [0, 360):
// rounded to the whole second as DegreesToDmsDisplay rounds, then taken within
// one turn, so a direction a hair west of North (359.9999999) shows 0°00'00",
// never 360°00'00". A non-finite direction gives "".
std::string DirectionToDmsDisplay(double degrees);

// A direction written as a quadrant bearing: the code ("NE", "SE", "SW", "NW")
// and the angle from North or South as shown. The angle is worked exactly
// from the direction in seconds as read to its 15 significant digits (the
// reading its azimuth is judged on), then rounded on its own to the whole
// second, a half up; it is not read off the shown azimuth. In the SE and NW
// quadrants it runs against the azimuth, so at a half second the two texts
// of one line are a second apart, each right: 307°14'52.5" shows 307°14'53"
// as an azimuth and NW 52°45'08" as a bearing. An angle that shows 0°00'00"
// or 90°00'00" is an axis, written in the lower of its two quadrants as the
// exact axis is: North "NE 0°00'00"", East "NE 90°00'00"", South
// "SE 0°00'00"", West "SW 90°00'00"".
struct QuadrantBearingText {
    std::string code;
    std::string angle;
};
QuadrantBearingText DirectionToBearingDisplay(double degrees);

}  // namespace velmora
