#include "tools/earthwork/ContoursCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/DecimalQuotient.h"
#include "frame/core/NumberText.h"
#include "frame/core/TypedDecimal.h"
#include "frame/core/Units.h"

#include <cmath>
#include <cstdint>

namespace velmora {

namespace {

// A value as a single-precision number; one beyond its range fails.
float Single(double value) { return static_cast<float>(Finite(static_cast<float>(value))); }

struct TooLargeToShow {};

std::string Shown(double value, const std::string& format) {
    if (!(std::fabs(Finite(value)) <= LargestShownValue)) throw TooLargeToShow{};
    return FormatPattern(value, format);
}

}  // namespace

ContourSolution CalculateContours(const ContourEntries& entries, int system) {
    ContourSolution s;
    try {
        const double low = Finite(ParseNumber(entries.low));
        const double high = Finite(ParseNumber(entries.high));
        const double distance = Finite(ParseNumber(entries.distance));
        const double interval = Finite(ParseNumber(entries.interval));

        // The limit is the one test kept in single precision: its count of
        // intervals is rounded there, so a quotient a hair above 1000 passes.
        const float rise = static_cast<float>(Finite(static_cast<float>(Single(high) - Single(low))));
        const float intervals = static_cast<float>(CheckedDiv(rise, Single(interval)));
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
        // A contour within rounding of the low or the high elevation is that
        // elevation: it is neither a second row nor left out.
        const double hair = std::fmax(ContourHighTolerance, interval * 1e-6);
        const double first = Finite(std::floor(CheckedDiv(low, interval)) * interval + interval);
        if (!(first < high - hair)) {
            s.outcome = ContourOutcome::NoContours;
            return s;
        }

        const std::string format = DisplayFormatFor(system, "Length");
        // A contour's rise above the low point, and the span, on the typed
        // decimals: taken in binary they cancel the elevations' error into the
        // distance, and a true half of it went either way.
        const Decimal lowDecimal = Decimal::Of(low), intervalDecimal = Decimal::Of(interval);
        // The first contour is a whole multiple of the interval: its double's
        // 15-digit reading is that multiple.
        const Decimal firstDecimal = Decimal::Of(first);
        const double span = Finite((Decimal::Of(high) - lowDecimal).ToDouble());
        if (std::fabs(first - low) > hair) s.rows.push_back({Shown(low, format), Shown(0.0, format)});
        // The limit above keeps the count near 1000; the bound only guards the loop.
        const std::int64_t most = static_cast<std::int64_t>(ContourIntervalLimit) + 2;
        for (std::int64_t k = 0; k <= most; ++k) {
            // The contour itself is a multiple of the interval on the
            // decimals too: added up in binary, one near 0 kept the sum's
            // error, and a contour on a half of the shown unit read below it.
            const Decimal contour = firstDecimal + Decimal::Exact(k) * intervalDecimal;
            const double e = Finite(contour.ToDouble());
            if (!(e < high - hair)) break;
            const Decimal rise = contour - lowDecimal;
            const double at = QuickQuotient(rise * Decimal::Of(distance), span);
            s.rows.push_back({Shown(e, format), Shown(at, format)});
        }
        s.rows.push_back({Shown(high, format), Shown(distance, format)});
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
