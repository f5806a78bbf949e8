#pragma once
// Curb-return grades: one or two parabolic vertical curves laid into the curb
// profile of a street corner between the PC and the PT, with the curb
// elevation at every eighth of the return. Qt-free: the window reads its six
// entries and the split box, calls CalculateCurbRadiusGrades and shows the
// grid columns, the profile block and the status that come back.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct CurbRadiusGradesInput {
    std::optional<double> beginStation;    // PC station
    std::optional<double> beginElevation;  // PC elevation
    std::optional<double> beginGrade;      // percent
    std::optional<double> length;          // length of the curb return
    std::optional<double> endElevation;    // PT elevation
    std::optional<double> endGrade;        // percent
    bool allowShortCurves = false;         // "Allow VC Length < 10 feet (3 meters)"
    int system = 1;                        // 1 English, 2 Metric
};

// One vertical curve of the layout (grades as fractions).
struct CurbCurve {
    double centre = 0.0;     // its PI station
    double elevation = 0.0;  // tangent elevation at the centre
    double backGrade = 0.0;
    double aheadGrade = 0.0;
    double length = 0.0;
    double middleOrdinate = 0.0;  // signed: negative for a crest
    bool hasHighLow = false;
    double highLowStation = 0.0;
    double highLowElevation = 0.0;
};

enum class CurbLayout { None, SingleCurve, EndPair, QuarterPair };

// The grid rows, in order ("Data" column labels).
inline constexpr std::array<const char*, 13> CurbGridRowLabels = {
    "Beginning Station", "Beginning Elevation", "Length", "Middle Ordinate", "Back Grade",
    "Ahead Grade", "PI Station", "PI Tangent Elevation", "PI Correction Elevation", "H/L Station",
    "H/L Elevation", "End Station", "End Elevation"};

// The points of the curb profile: PC, the seven eighths, PT.
inline constexpr std::array<const char*, 9> CurbProfileLabels = {" PC",  " 1/8", " 1/4", " 3/8", " 1/2",
                                                                 " 5/8", " 3/4", " 7/8", " PT"};

struct CurbRadiusGradesResult {
    bool solved = false;
    bool printEnabled = false;
    std::string status;
    CurbLayout layout = CurbLayout::None;
    std::vector<CurbCurve> curves;  // one or two on success
    // Visibility of the "VC 2" column, when this run decided it.
    std::optional<bool> secondColumnVisible;
    // Grid cells of "VC 1" and "VC 2"; "" where empty.
    std::array<std::string, 13> column1;
    std::array<std::string, 13> column2;
    // The profile: station captions and curb elevations; all "" when emptied.
    std::array<std::string, 9> profileStations;
    std::array<std::string, 9> profileElevations;
    std::array<double, 9> profileStationValues{};
    std::array<double, 9> profileElevationValues{};
};

inline constexpr const char* CurbWaitingText = "Awaiting valid data entry...";
inline constexpr const char* CurbOkText = "Data entry okay";
inline constexpr const char* CurbShortCurveText = "Curve Length < ";

CurbRadiusGradesResult CalculateCurbRadiusGrades(const CurbRadiusGradesInput& in);

}  // namespace velmora
