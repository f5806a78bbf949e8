#include "tools/earthwork/ContoursCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"

#include <cmath>
#include <cstdint>

namespace velmora {

namespace {

// An entry as a single-precision number; one beyond its range fails.
float Single(const std::string& text) {
    const float value = static_cast<float>(Finite(ParseNumber(text)));
    return static_cast<float>(Finite(value));
}

struct TooLargeToShow {};

std::string Shown(double value, const std::string& format) {
    if (!(std::fabs(Finite(value)) <= LargestShownValue)) throw TooLargeToShow{};
    return FormatPattern(value, format);
}

}  // namespace

ContourSolution CalculateContours(const ContourEntries& entries, int system) {
    ContourSolution s;
    try {
        const float low = Single(entries.low);
        const float high = Single(entries.high);
        const float distance = Single(entries.distance);
        const float interval = Single(entries.interval);

        const float rise = static_cast<float>(Finite(static_cast<float>(high - low)));
        const float intervals = static_cast<float>(CheckedDiv(rise, interval));
        if (!std::isfinite(intervals)) throw CalcError("interval count out of range");
        if (intervals > ContourIntervalLimit) {
            s.outcome = ContourOutcome::TooManyPoints;
            return s;
        }
        if (!(low < high)) {
            s.outcome = ContourOutcome::HighNotAboveLow;
            return s;
        }
        if (!(distance > 0)) {
            s.outcome = ContourOutcome::NoDistance;
            return s;
        }
        if (!(interval > 0)) {
            s.outcome = ContourOutcome::NoInterval;
            return s;
        }
        const double step = interval;
        const float first =
            static_cast<float>(Finite(std::floor(CheckedDiv(low, step)) * step + step));
        if (!(first < high)) {
            s.outcome = ContourOutcome::NoContours;
            return s;
        }

        const std::string format = DisplayFormatFor(system, "Length");
        const double lowD = low;
        const double highD = high;
        const double span = Finite(highD - lowD);
        if (first != low) s.rows.push_back({Shown(lowD, format), Shown(0.0, format)});
        // The limit above keeps the count near 1000; the bound only guards the loop.
        const std::int64_t most = static_cast<std::int64_t>(ContourIntervalLimit) + 2;
        std::int64_t k = 0;
        double last = first - step;
        for (; k <= most; ++k) {
            const double e = Finite(first + static_cast<double>(k) * step);
            if (!(e <= highD - ContourHighTolerance)) break;
            const double at = CheckedDiv(Finite(Finite(e - lowD) * distance), span);
            s.rows.push_back({Shown(e, format), Shown(at, format)});
            last = e;
        }
        if (static_cast<float>(last) < high) s.rows.push_back({Shown(highD, format), Shown(distance, format)});
        s.outcome = ContourOutcome::Listed;
    } catch (const CalcError&) {
        s.rows.clear();
        s.outcome = ContourOutcome::Error;
    } catch (const TooLargeToShow&) {
        s.rows.clear();
        s.outcome = ContourOutcome::TooLargeToShow;
    }
    return s;
}

const char* ContourStatusText(ContourOutcome outcome) {
    switch (outcome) {
    case ContourOutcome::Listed: return ContourOkText;
    case ContourOutcome::TooManyPoints: return ContourLimitText;
    case ContourOutcome::HighNotAboveLow: return ContourOrderText;
    case ContourOutcome::NoDistance: return ContourDistanceText;
    case ContourOutcome::NoInterval: return ContourIntervalText;
    case ContourOutcome::NoContours: return ContourNoneText;
    case ContourOutcome::TooLargeToShow: return CalculationErrorText;
    case ContourOutcome::Error: return ContourAwaitingText;
    }
    return ContourAwaitingText;
}

}  // namespace velmora
