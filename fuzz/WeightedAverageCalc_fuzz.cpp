// Weighted average: whatever the grid holds, only CalcError escapes, and the
// results are plain numbers: a count of the complete rows, a finite weight
// sum within what is shown, and an average between the smallest and largest
// value when no weight is negative. The sums are exact, so the rows in the
// other order give the same texts.
#include "MathGridFuzz.h"
#include "tools/math/WeightedAverageCalc.h"

#include <algorithm>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const std::vector<MathTextRow> rows = fuzz::Rows(in);
    fuzz::OnlyCalcError([&] {
        const WeightedAverageResult r = CalculateWeightedAverage(rows);
        if (r.outcome != WeightedAverageResult::Solved) {
            if (!r.averageText.empty() || !r.totalText.empty()) fuzz::Fail("results without a solution", r.averageText);
            return;
        }
        fuzz::CheckShownText(r.countText, "count");
        fuzz::CheckShownText(r.averageText, "average");
        const std::optional<double> total = ReadNumericText(r.totalText);
        if (!total || !std::isfinite(*total) || std::fabs(*total) > LargestShownValue) fuzz::Fail("total", r.totalText);
        if (r.count < 1 || r.count > static_cast<std::int64_t>(rows.size())) fuzz::Fail("count", r.countText);
        double lo = INFINITY, hi = -INFINITY;
        bool negativeWeight = false;
        for (const MathTextRow& row : rows) {
            const auto w = ReadNumericText(row[0]), v = ReadNumericText(row[1]);
            if (!w || !v) continue;
            negativeWeight = negativeWeight || *w < 0;
            if (*w > 0) lo = std::min(lo, *v), hi = std::max(hi, *v);
        }
        const double tolerance = 1e-9 * std::max(1.0, std::max(std::fabs(lo), std::fabs(hi)));
        if (!negativeWeight && (r.average < lo - tolerance || r.average > hi + tolerance))
            fuzz::Fail("average outside the values", r.averageText);
        const std::vector<MathTextRow> reversed(rows.rbegin(), rows.rend());
        const WeightedAverageResult back = CalculateWeightedAverage(reversed);
        if (back.totalText != r.totalText || back.averageText != r.averageText)
            fuzz::Fail("results depend on the order of the rows", back.averageText);
    });
    return 0;
}
