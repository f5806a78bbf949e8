#pragma once
// Unsymmetrical parabolic vertical curve: two parabolic branches of different
// lengths meeting above or below the PI, with a station table. Qt-free: the
// window reads its entries and the list of additional stations, calls
// CalculateAsymmetricVerticalCurve and shows what comes back.
#include "frame/core/Checked.h"
#include "frame/core/CustomStations.h"
#include "frame/core/TableLimits.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// The entries, each empty (nullopt) or read as a number. Grades in percent.
struct AsymmetricCurveInput {
    std::optional<double> piStation;
    std::optional<double> piElevation;
    std::optional<double> beginStation;  // BVC
    std::optional<double> beginGrade;
    std::optional<double> endStation;  // EVC
    std::optional<double> endGrade;
    std::optional<double> interval;
    std::vector<double> customStations;  // any order
    int system = 1;                      // 1 English, 2 Metric
};

// One row of the station table: values and the texts the grid shows.
struct AsymmetricCurveRow {
    double station = 0.0;
    double elevation = 0.0;
    double grade = 0.0;  // percent
    std::string stationText;
    std::string elevationText;
    std::string gradeText;  // e.g. "2.00 %"
};

struct AsymmetricCurveResult {
    bool solved = false;        // a complete calculation ("Data entry okay")
    bool printEnabled = false;  // only when solved
    std::string status;
    // The BVC and EVC this run read, when it got that far; Add tests new
    // additional stations against the last ones read.
    std::optional<double> workingBvc;
    std::optional<double> workingEvc;

    // The result fields, all "" when the run stopped before them.
    double length = 0.0;
    std::string lengthText;
    double correction = 0.0;
    std::string correctionText;
    bool hasExtreme = false;
    bool extremeIsLow = false;
    double extremeStation = 0.0;  // in length units (not hundreds)
    double extremeElevation = 0.0;
    std::string extremeStationText;    // a length text, or "No Extreme"
    std::string extremeElevationText;  // or "No Extreme"
    // New captions of the two extreme lines ("High Station", "Low Elevation",
    // ...); empty when the captions are to stay as they are.
    std::optional<std::string> extremeStationCaption;
    std::optional<std::string> extremeElevationCaption;

    std::vector<AsymmetricCurveRow> rows;
    bool rowsCapped = false;  // the table stopped at TableRowCap
};

inline constexpr const char* AsymmetricCurveWaitingText = "Awaiting valid data entry...";
inline constexpr const char* AsymmetricCurveGradeRangeText = "Grade must be between -25% and 25%";
inline constexpr const char* AsymmetricCurveOkText = "Data entry okay";

AsymmetricCurveResult CalculateAsymmetricVerticalCurve(const AsymmetricCurveInput& in);

// The additional-station list: station texts of the window's system, kept in
// ascending station order. Add puts in the station text of s when it lies
// strictly between the BVC and EVC of the last calculation (both 0 before
// the first) and no item has the same text; anything else is ignored.
enum class CustomStationAdd { Added, AlreadyListed, Ignored };
CustomStationAdd AddAsymmetricCustomStation(std::vector<std::string>& items, double s, double workingBvc,
                                            double workingEvc, int system);

}  // namespace velmora
