#pragma once
// Directions of the coordinate-geometry tools: how a quadrant bearing, an
// azimuth or an angle turned from the previous course becomes an azimuth, how
// an azimuth is brought back into one turn, and how a direction is written as
// a quadrant bearing or an azimuth. Azimuths are radians clockwise from North.
#include <string>
#include <string_view>

namespace velmora {

// The azimuth value that stands for "no direction yet".
inline constexpr double NoDirection = -1;

inline constexpr const char* NoBearingText = "No Bearing";
inline constexpr const char* InputErrorText = "Input Error";
inline constexpr const char* QuadrantLimitText = "Angle must be less than 90.";

// Course numbers 1 to 9: "NE", "SE", "SW", "NW", "AZ", "IL", "IR", "DL", "DR".
inline constexpr int CourseNE = 1;
inline constexpr int CourseAZ = 5;
inline constexpr int CourseDR = 9;
bool IsQuadrantCourse(int course);  // 1 to 4
bool IsTurnedCourse(int course);    // 6 to 9: they need a direction to turn from
// The two-letter code of a course number; "" outside 1 to 9.
std::string_view CourseCode(int course);

struct CourseAzimuthResult {
    double azimuth = NoDirection;  // normalised, when refusal is empty
    std::string refusal;           // InputErrorText or QuadrantLimitText
    bool Refused() const { return !refusal.empty(); }
};

// The new direction of a course of number 1 to 9 with the angle a in decimal
// degrees, turned (6 to 9) from the current azimuth. A turned angle without a
// direction is refused first, then a quadrant angle above 90. A course number
// outside 1 to 9 or a non-finite value throws CalcError.
CourseAzimuthResult CourseAzimuth(int course, double angleDegrees, double currentAzimuth);

// The same direction within 0 <= a < 2*Pi: whole turns added or removed, one
// at a time for the values met in practice, by the remainder beyond a few
// turns. A non-finite azimuth throws CalcError.
double NormalizeAzimuth(double azimuth);

struct DirectionTexts {
    std::string code;   // "NE", "SE", "SW", "NW", or "AZ" in the azimuth format
    std::string angle;  // the angle as shown, 12°30'45"
};

// A direction as written in the bearing format (quadrant bearings, each
// boundary belonging to the lower quadrant) or the azimuth format.
DirectionTexts DirectionText(double azimuth, bool bearings);

// The direction label: "No Bearing" for no direction, else "Bearing:" or
// "Azimuth:", a line feed, the code, a blank and the angle.
std::string DirectionLabel(double azimuth, bool bearings);

}  // namespace velmora
