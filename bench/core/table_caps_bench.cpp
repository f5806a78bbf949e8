// The largest table each table window can be asked for, worked as the window
// works it, cell texts included: a window recalculates when an entry is
// left, so even its capped table must come back at once. Run them together
// with --benchmark_filter=Cap. Each case first checks that it really reaches
// the cap (an interval the window refuses would time the refusal instead).
#include "frame/core/TableLimits.h"
#include "tools/cogo/OffsetsCalc.h"
#include "tools/earthwork/VolumesCalc.h"
#include "tools/horizontal/CurveStakingCalc.h"
#include "tools/horizontal/SpiralStakingCalc.h"
#include "tools/vertical/AsymmetricVerticalCurvesCalc.h"
#include "tools/vertical/VerticalCurvesCalc.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

using namespace velmora;

namespace {

constexpr std::int32_t kEnglish = 1;

// ---- Vertical Curves: the table and its three texts a row ------------------

std::vector<std::array<std::string, 3>> VerticalCurveTexts(const VerticalCurveInput& in, double interval,
                                                           const std::vector<double>& custom, bool* capped) {
    const VerticalCurve curve = SolveVerticalCurve(in);
    const StationTable table = BuildStationTable(curve, interval, custom);
    std::vector<std::array<std::string, 3>> texts;
    texts.reserve(table.rows.size());
    for (const StationRow& row : table.rows) texts.push_back(StationRowTexts(row, kEnglish));
    if (capped) *capped = table.capped;
    return texts;
}

void BM_CapVerticalCurveTable(benchmark::State& state) {
    VerticalCurveInput in;
    in.piStation = 15000.25;
    in.piElevation = 512.37;
    in.g1 = 2.5;
    in.g2 = -1.75;
    in.length = 1200;
    const double interval = 0.01;  // the smallest an English table takes
    const std::vector<double> custom = {14500.125, 15000.25, 15333.33};
    bool capped = false;
    if (!(VerticalCurveTexts(in, interval, custom, &capped).size() >= TableRowCap && capped)) {
        state.SkipWithError("the table does not reach the cap");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(VerticalCurveTexts(in, interval, custom, nullptr));
}
BENCHMARK(BM_CapVerticalCurveTable)->Unit(benchmark::kMillisecond);

// ---- Asymmetric Vertical Curves ---------------------------------------------

void BM_CapAsymmetricCurveTable(benchmark::State& state) {
    AsymmetricCurveInput in;
    in.piStation = 15000.25;
    in.piElevation = 512.37;
    in.beginStation = 14400.25;
    in.beginGrade = 2.5;
    in.endStation = 15800.25;
    in.endGrade = -1.75;
    in.interval = 0.01;
    in.customStations = {14500.125, 15000.25, 15333.33};
    in.system = kEnglish;
    const AsymmetricCurveResult first = CalculateAsymmetricVerticalCurve(in);
    if (!first.rowsCapped || static_cast<std::int64_t>(first.rows.size()) != TableRowCap) {
        state.SkipWithError("the table does not reach the cap");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(CalculateAsymmetricVerticalCurve(in));
}
BENCHMARK(BM_CapAsymmetricCurveTable)->Unit(benchmark::kMillisecond);

// ---- Curve Staking and Spiral Staking ---------------------------------------

void BM_CapCurveStakingTable(benchmark::State& state) {
    CurveStakingInput in;
    in.radius = "1000";
    in.delta = "90";  // a length of 1570.80: more stations than the cap at 0.01
    in.beginningStation = "12500.25";
    in.interval = "0.01";
    in.offset = "2.5";
    in.occupiedStation = "12800";
    in.customStations = {"125+55.55", "126+00.00"};
    in.system = kEnglish;
    const CurveStakingResult first = CalculateCurveStaking(in);
    if (static_cast<std::int64_t>(first.rows.size()) != TableRowCap || first.status != TableCapText) {
        state.SkipWithError("the table does not reach the cap");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(CalculateCurveStaking(in));
}
BENCHMARK(BM_CapCurveStakingTable)->Unit(benchmark::kMillisecond);

void BM_CapSpiralStakingTable(benchmark::State& state) {
    SpiralStakingInput in;
    in.spiralLength = "100500";  // the interval is at least 1: only a long spiral reaches the cap
    in.radius = "60000";
    in.beginningStation = "1000.5";
    in.interval = "1";
    in.offset = "5";
    in.occupiedStation = "50000";
    in.customStations = {"20+00.25", "300+00.00"};
    in.system = kEnglish;
    const SpiralStakingResult first = CalculateSpiralStaking(in, false);
    if (static_cast<std::int64_t>(first.rows.size()) != TableRowCap || first.status != TableCapText) {
        state.SkipWithError("the table does not reach the cap");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(CalculateSpiralStaking(in, false));
}
BENCHMARK(BM_CapSpiralStakingTable)->Unit(benchmark::kMillisecond);

// ---- Earth Volumes: 10,000 cross-sections -----------------------------------

std::string Text2(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    return buffer;
}

void BM_CapEarthVolumes(benchmark::State& state) {
    const VolEntries entries{"1000", "250.5", "12.5", "10"};
    std::vector<VolCellRow> rows;
    const int count = 10000;
    rows.reserve(count);
    for (int r = 0; r < count; ++r) {
        // Stations 50 apart with a few odd ones, areas with two decimals.
        const double station = 1000 + 50.0 * r + (r % 7 == 3 ? 12.35 : 0);
        const double cut = (r * 37 % 500) + (r % 100) / 100.0;
        const double fill = (r * 53 % 300) + (r % 13) / 4.0;
        rows.push_back({Text2(station), Text2(cut), Text2(fill)});
    }
    const VolSolution first = CalculateVolumes(entries, rows, kEnglish);
    if (first.outcome != VolOutcome::Computed || static_cast<int>(first.writes.size()) != count) {
        state.SkipWithError("the rows do not all compute");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(CalculateVolumes(entries, rows, kEnglish));
}
BENCHMARK(BM_CapEarthVolumes)->Unit(benchmark::kMillisecond);

// ---- Offsets: its whole grid of 100 rows, recalculated by a units switch ----

void OffsetsGrid(benchmark::State& state, BaselineKind kind, const std::string& e4, const std::string& e5) {
    BaselineEntries entries;
    entries.kind = kind;
    entries.texts = {"5000000.135", "2000000.25", "12500.25", "30", e4, e5};
    const LockResult lock = LockBaseline(entries);
    if (lock.outcome != LockOutcome::Locked) {
        state.SkipWithError("the baseline does not lock");
        return;
    }
    // Points either side of the element, along its first 290 feet.
    std::vector<std::array<std::string, 2>> points;
    for (int r = 0; r < 100; ++r) {
        const double along = 2.9 * r + 0.125;
        const double side = (r % 2 ? 1 : -1) * (3.5 + r % 11);
        const double n = 5000000.135 + along * 0.8660254 - side * 0.5;
        const double e = 2000000.25 + along * 0.5 + side * 0.8660254;
        points.push_back({std::to_string(n), std::to_string(e)});
    }
    try {
        for (const auto& p : points) ComputeStationOffset(lock.baseline, p[0], p[1], kEnglish);
    } catch (const std::exception&) {
        state.SkipWithError("a point fails");
        return;
    }
    for (auto _ : state) {
        for (const auto& p : points) benchmark::DoNotOptimize(ComputeStationOffset(lock.baseline, p[0], p[1], kEnglish));
    }
}

void BM_CapOffsetsSpiralGrid(benchmark::State& state) { OffsetsGrid(state, BaselineKind::Spiral, "300", "500"); }
BENCHMARK(BM_CapOffsetsSpiralGrid)->Unit(benchmark::kMillisecond);

void BM_CapOffsetsCurveGrid(benchmark::State& state) { OffsetsGrid(state, BaselineKind::CircularCurve, "500", "300"); }
BENCHMARK(BM_CapOffsetsCurveGrid)->Unit(benchmark::kMillisecond);

}  // namespace
