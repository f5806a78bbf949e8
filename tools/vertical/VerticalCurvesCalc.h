#pragma once
// Symmetric parabolic vertical curve: its ends, the vertical correction at
// the PI, the high or low point, and the station table. Stations are plain
// numbers in the window's length unit; grades are typed in percent.
#include "frame/core/TableLimits.h"
#include "frame/core/TableStations.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct VerticalCurveInput {
    double piStation = 0;
    double piElevation = 0;
    double g1 = 0;      // beginning grade, percent
    double g2 = 0;      // ending grade, percent
    double length = 0;  // length of curve
};

struct VerticalCurve {
    double piStation = 0;  // as typed
    double piElevation = 0;  // as typed
    double length = 0;
    double g1 = 0;       // fractions
    double g2 = 0;
    // The ends and the BVC's elevation as their nearest doubles: exact, they
    // may hold a digit more than a double gives back (PI 435144537659.01 less
    // half of 2.091 is 435144537657.9645), so the figures are worked from the
    // typed PI, elevation, grades and length.
    double bvc = 0;
    double evc = 0;
    double bvcElevation = 0;
    double correction = 0;  // e, the offset of the curve from the PI
    bool hasExtreme = false;
    double extremeStation = 0;
    double extremeElevation = 0;
    bool lowPoint = false;  // the extreme is a low point (sag)
};

// Grades outside -25% to 25% are refused (the ends pass).
bool GradeInRange(double gradePercent);
inline constexpr const char* GradeRangeMessage = "Grade must be between -25% and 25%";

inline constexpr double LargestStation = 1e12;

// The curve from its entries. Throws CalcError when a value is not finite or
// larger than LargestStation, or the length is 0.
VerticalCurve SolveVerticalCurve(const VerticalCurveInput& input);

// The ends alone: BVC and EVC at half the length either side of the PI, as
// exact decimals of the typed PI station and length (nearest doubles). No
// checks; the other figures stay 0.
VerticalCurve CurveEnds(double piStation, double length);

// Whether station s lies on the curve, BVC and EVC included, judged on the
// decimals: a station typed at the BVC's exact decimal is on it.
bool StationOnCurve(const VerticalCurve& curve, double s);

// Elevation and grade (fraction) of the curve at station x. Every figure the
// curve is worked from, and x, are read as the decimals they stand for; the
// elevation and grade are then one division of exact decimals, so a true half
// of a shown unit reads as one wherever the curve lies.
double CurveElevation(const VerticalCurve& curve, double x);
double CurveGrade(const VerticalCurve& curve, double x);

struct StationRow {
    double station = 0;
    double elevation = 0;
    double grade = 0;  // fraction
};

inline constexpr std::int64_t StationTableRowCap = TableRowCap;

struct StationTable {
    std::vector<StationRow> rows;
    bool capped = false;  // more rows than the cap: the table stops there
};

// The BVC row, the rows between the ends (TableStations: every multiple of
// the interval more than 0.001 from both ends and the custom stations
// strictly inside the curve), and the EVC row; at most StationTableRowCap
// rows before the EVC's. An interval that is not a positive finite number
// gives no rows. Throws CalcError when the stations are too large for the
// interval to tell them apart (UsableInterval).
StationTable BuildStationTable(const VerticalCurve& curve, double interval, std::vector<double> customStations);

// The three cell texts of a row in a system (1 English, 2 Metric): station,
// elevation, grade in percent followed by " %".
std::array<std::string, 3> StationRowTexts(const StationRow& row, std::int32_t system);

}  // namespace velmora
