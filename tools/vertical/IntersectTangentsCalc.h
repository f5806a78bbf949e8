#pragma once
// Intersection of two grade lines of a road profile, and the "Intersect
// Tangents" calculation built on it. Qt-free: the window reads its entries,
// calls CalculateIntersectTangents and shows what comes back.
#include "frame/core/GradeLines.h"

#include <array>
#include <optional>
#include <string>

namespace velmora {

// A point of a profile: station and elevation.
struct ProfilePoint {
    double station = 0.0;
    double elevation = 0.0;
};

// The PI of the line through (x1, y1) with grade g1 and the line through
// (x2, y2) with grade g2 (grades as fractions, rise over run): GradeLineCrossing
// from the lower station. Gives nothing when the lines do not meet between the
// two stations. Throws CalcError on an arithmetic failure (equal stations,
// overflow). The points may come in either order: an ending station below the
// beginning gives the true intersection.
std::optional<ProfilePoint> GradeLineIntersection(double x1, double y1, double g1, double x2, double y2,
                                                  double g2);

// The six entries of the window, each empty (nullopt) or read as a number.
// Grades in percent, as typed.
struct IntersectTangentsInput {
    std::optional<double> beginStation;
    std::optional<double> beginElevation;
    std::optional<double> beginGrade;
    std::optional<double> endStation;
    std::optional<double> endElevation;
    std::optional<double> endGrade;
    int system = 1;  // 1 English, 2 Metric
};

struct IntersectTangentsResult {
    enum class Outcome { Waiting, NoIntersection, Failed, Solved };
    Outcome outcome = Outcome::Waiting;
    std::string status;
    bool printEnabled = false;  // every outcome but Solved disables Print
    ProfilePoint pi;            // valid when Solved
    // Grid cells, rows 0 to 4 ("Beginning", blank, "Intersection", blank,
    // "End") by the columns station, grade and elevation; "" where blank.
    std::array<std::array<std::string, 3>, 5> cells;
};

inline constexpr const char* IntersectTangentsWaitingText = "Waiting for valid inputs ...";
inline constexpr const char* IntersectTangentsNoMeetText = "Lines do not intersect between given stations";
inline constexpr const char* IntersectTangentsFailedText = "Awaiting valid data entry...";
inline constexpr const char* IntersectTangentsOkText = "Data entry OK";

IntersectTangentsResult CalculateIntersectTangents(const IntersectTangentsInput& in);

}  // namespace velmora
