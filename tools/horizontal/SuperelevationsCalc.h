#pragma once
// Superelevation: the minimum curve radius for a design speed over the
// superelevation rates -0.050 to +0.150 in steps of 0.005, by
// R = V^2 / (15 (e + f)) with V in mph and R in feet. Qt-free: the window
// reads the speed and the friction factor and shows what comes back.
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct SuperelevationInput {
    std::optional<double> speed;  // mph or km/h by the system; nullopt when empty
    double friction = 0.0;        // 0 when the entry is empty: the default is derived
    int system = 1;               // 1 English, 2 Metric
};

struct SuperelevationRow {
    int step = 0;        // k, the rate being (5k - 50) / 1000
    double rate = 0.0;   // e
    std::optional<double> radius;  // empty where e + f is zero: no curvature is needed
    std::string rateText;    // "-0.050" ... "+0.000" ... "+0.150"
    std::string radiusText;  // Length format of the system, or "INFINITE"
};

struct SuperelevationResult {
    bool solved = false;
    bool printEnabled = false;
    std::string status;
    double speedMph = 0.0;
    double friction = 0.0;  // the friction used
    // The "Default friction: ..." label: shown with this text, hidden, or
    // left as it is (when the speed is refused).
    enum class Label { Keep, Hide, Show };
    Label frictionLabel = Label::Keep;
    std::string frictionLabelText;
    std::string frictionText;  // the friction used, for the report
    std::vector<SuperelevationRow> rows;
};

inline constexpr int SuperelevationRowCount = 41;
inline constexpr const char* SuperelevationWaitingText = "Awaiting valid data entry...";
inline constexpr const char* SuperelevationOkText = "Data entry okay";
inline constexpr const char* SuperelevationEnglishRangeText = "Speed out of range (20-70) mph";
inline constexpr const char* SuperelevationMetricRangeText = "Speed out of range (32-112) kph";
inline constexpr const char* SuperelevationInfiniteText = "INFINITE";

SuperelevationResult CalculateSuperelevations(const SuperelevationInput& in);

}  // namespace velmora
