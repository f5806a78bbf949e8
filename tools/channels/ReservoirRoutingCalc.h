#pragma once
// Reservoir routing by the storage-indication (modified Puls) method: an
// inflow hydrograph of (time, flow) points is stepped through a reservoir
// described by a stage-volume-outflow table, at a fixed interval. At the end
// of each interval the storage indication 2S/dt + O is found from the start
// state and the two inflows, and the table gives the stage, volume and
// outflow for it. Inputs come as the texts of the window's grids and entries.
#include "frame/core/Units.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

inline constexpr const char* RoutingOkText = "Data Entry Ok";
inline constexpr const char* RoutingFailedText = "Waiting for valid data ...";
inline constexpr const char* RoutingTooFewInflowText = "Enter at least 2 inflow hydrograph entries.";
// A storage indication above the table's last row: the reservoir would have to store more than the table holds.
inline constexpr const char* RoutingExceedsTableText = "Inflow exceeds the storage table.";
inline constexpr const char* RoutingTooFewStorageText = "Enter at least 2 storage/release rate entries.";
// The routed table has one row per interval, so the row cap bounds the intervals.
inline constexpr const char* RoutingTooManyIntervalsText =
    "Too many intervals: the table stops at 100,000 rows. Enter fewer intervals.";
// Intervals when the number-of-intervals entry is empty.
inline constexpr std::int64_t RoutingDefaultIntervals = 50;

struct RoutingInput {
    // The grid rows as the cells hold them, top to bottom: (time, flow) and (stage, volume, outflow).
    std::vector<std::array<std::string, 2>> inflow;
    std::vector<std::array<std::string, 3>> storage;
    std::string interval;   // minutes
    std::string intervals;  // the number of intervals
};

struct RoutedRow {
    double time = 0;
    double inflow = 0;
    double stage = 0;
    double volume = 0;
    double outflow = 0;
};

struct RoutingResult {
    enum class Outcome { Routed, TooFewInflow, TooFewStorage, TooManyIntervals, ExceedsTable, Failed };
    Outcome outcome = Outcome::Failed;
    std::string status;
    // The interval read as zero or less: the entry is to show 1, and 1 minute was used.
    bool intervalReset = false;
    // The rows to list (from the first inflow time on, at most N).
    std::vector<RoutedRow> rows;
    // The maxima after the last interval computed (also when a later one failed); empty texts when no
    // interval was computed: time of the peak outflow, largest stage, volume and outflow.
    bool peaksShown = false;
    std::array<std::string, 4> peakTexts;
    double peakTime = 0, peakStage = 0, peakVolume = 0, peakOutflow = 0;
};

// One run of the routing. Throws nothing: every failure is an outcome with its text.
RoutingResult RouteReservoir(const RoutingInput& in, MeasurementSystem system);

// The five cell texts of a listed row: time "###0.0", inflow "###0.00", then
// stage, volume and outflow in the "Length" format of the system.
std::array<std::string, 5> RoutedRowTexts(const RoutedRow& row, MeasurementSystem system);

// The window's factors towards a system (1 English, 2 Metric): flow in cfs
// per cms or its reciprocal, stage in feet per metre or metres per foot,
// volume the cube of the stage factor.
struct RoutingFactors {
    double flow = 1;
    double length = 1;
    double volume = 1;
};
RoutingFactors RoutingFactorsTo(MeasurementSystem system);

}  // namespace velmora
