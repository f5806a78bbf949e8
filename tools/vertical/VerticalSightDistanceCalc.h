#pragma once
// Vertical sight distance: the length of vertical curve that gives each of a
// fixed series of sight distances, for a crest (driver's eye and object
// heights) or a sag (headlight height and beam angle). Qt-free: the window
// calls LockSightGrades on Lock Grades and CalculateVerticalSight whenever an
// entry is left, and shows what comes back.
#include <optional>
#include <string>
#include <vector>

namespace velmora {

enum class SightCurveMode { Crest, Sag };

// The default texts of the height entry and of the object/angle entry.
struct SightDefaults {
    std::string height;
    std::string objectOrAngle;
};
// Crest: "3.50"/"0.50" English, "1.07"/"0.15" Metric; sag: "2.00"/"1.00"
// English, "0.61"/"1.00" Metric.
SightDefaults VerticalSightDefaults(SightCurveMode mode, int system);

struct SightLockInput {
    std::optional<double> backGrade;   // percent; nullopt when the entry is empty
    std::optional<double> aheadGrade;  // percent
    int system = 1;
};

struct SightLock {
    bool locked = false;  // false when a grade is out of range
    std::string status;
    double backGrade = 0.0;
    double aheadGrade = 0.0;
    // "0" to be written into an empty grade entry.
    std::optional<std::string> backGradeRewrite;
    std::optional<std::string> aheadGradeRewrite;
    // The numbers written into the height and object/angle entries (also
    // when the grades are refused).
    double heightValue = 0.0;
    double objectOrAngleValue = 0.0;
    // What follows is set only when locked.
    double difference = 0.0;  // A = |g2 - g1|, percent
    int sign = 0;             // sign of g2 - g1: -1 crest, 0 or 1 sag
    SightCurveMode mode = SightCurveMode::Sag;
    std::string heightCaption;  // "Height of Driver's Eye" or "Height of Headlight"
    std::string objectCaption;  // "Height of Object" or "Angle of Headlight"
    std::string objectKind;     // value kind of the object/angle entry: "Length" or "Angle"
    bool objectUnitIsAngle = false;  // its unit label reads "d.mmss" and is no longer relabelled
    SightDefaults defaults;          // the default texts for the mode and system
};

SightLock LockSightGrades(const SightLockInput& in);

struct VerticalSightInput {
    int sign = 0;             // from the last lock (0 before any)
    double difference = 0.0;  // A from the last lock
    std::string heightText;   // the height entry's value as text ("" when empty)
    std::string objectOrAngleText;
    SightDefaults defaults;  // the default texts currently in force
    int system = 1;
};

struct VerticalSightRow {
    double sightDistance = 0.0;
    double curveLength = 0.0;  // as shown: a negative length counts as 0
    std::string sightText;
    std::string lengthText;
};

struct VerticalSightResult {
    bool solved = false;
    bool printEnabled = false;
    std::string status;
    // Texts the calculation writes back into the height and object/angle
    // entries (a default for a zero height, the angle as shown).
    std::optional<std::string> heightRewrite;
    std::optional<std::string> objectOrAngleRewrite;
    double eyeOrHeadlight = 0.0;  // h1 (crest) or H (sag)
    double objectHeight = 0.0;    // h2 (crest)
    double beamDegrees = 0.0;     // sag
    std::vector<VerticalSightRow> rows;
};

inline constexpr const char* SightWaitingText = "Awaiting valid data entry...";
inline constexpr const char* SightOkText = "Data entry okay";
inline constexpr const char* SightGradeRangeText = "Grade must be between -25% and 25%";
inline constexpr const char* SightEyeRangeText = "Driver's eye out of range (0-15)";
inline constexpr const char* SightObjectRangeText = "Object out of range (0-10)";
inline constexpr const char* SightHeadlightRangeText = "Headlight out of range (0-10)";
inline constexpr const char* SightAngleErrorText = "Error in angle of headlight";

VerticalSightResult CalculateVerticalSight(const VerticalSightInput& in);

}  // namespace velmora
