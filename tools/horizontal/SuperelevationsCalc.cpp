#include "tools/horizontal/SuperelevationsCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/DecimalFractions.h"
#include "frame/core/DecimalQuotient.h"
#include "frame/core/NumberText.h"
#include "frame/core/TypedDecimal.h"
#include "frame/core/Units.h"

#include <cmath>

namespace velmora {

SuperelevationResult CalculateSuperelevations(const SuperelevationInput& in) {
    SuperelevationResult out;
    out.status = SuperelevationWaitingText;
    if (!in.speed) return out;
    const bool english = in.system == 1;
    try {
        // The speed, the friction and the rates are decimals, and every figure
        // is worked on them: a rate that nearly cancels the friction left the
        // binary error of both in a radius on a half of its shown unit.
        const auto outOfRange = [&] {
            out.status = english ? SuperelevationEnglishRangeText : SuperelevationMetricRangeText;
            return out;
        };
        // A speed that is no number is out of range too.
        if (!std::isfinite(*in.speed)) return outOfRange();
        Decimal speed = Decimal::Of(*in.speed);
        if (in.system == 2) speed *= Decimal::Of(0.621371);  // km/h to mph
        if (!(speed >= Decimal::Exact(20) && speed <= Decimal::Exact(70))) return outOfRange();
        out.speedMph = Finite(speed.ToDouble());
        const Decimal& thousandth = ExactThousandth();
        Decimal fd = Decimal::Exact(17, -2) - (speed - Decimal::Exact(20)) * thousandth;
        if (speed > Decimal::Exact(50))
            fd = Decimal::Exact(14, -2) - Decimal::Exact(2) * (speed - Decimal::Exact(50)) * thousandth;
        const std::string pattern = DisplayFormatFor(in.system, "Friction");
        Decimal f = Decimal::Of(in.friction);
        if (!f.IsZero()) {
            out.frictionLabel = SuperelevationResult::Label::Hide;
        } else {
            out.frictionLabel = SuperelevationResult::Label::Show;
            out.frictionLabelText = "Default friction: " + FormatPattern(fd.ToDouble(), pattern);
            f = fd;
        }
        out.friction = f.ToDouble();
        out.frictionText = FormatPattern(CheckedShown(out.friction), pattern);

        // V^2 / 15, in metres in Metric: the radius is that over e + f.
        Decimal numerator = speed * speed;
        if (in.system == 2) numerator *= Decimal::Of(MetresPerFoot);
        const Decimal fifteen = Decimal::Exact(15);
        out.rows.reserve(SuperelevationRowCount);
        for (int k = 0; k < SuperelevationRowCount; ++k) {
            SuperelevationRow row;
            row.step = k;
            // From the integer step, so that e + f is zero exactly where it
            // should be and nowhere else.
            const Decimal rate = Decimal::Exact(5 * k - 50, -3);
            row.rate = rate.ToDouble();
            row.rateText = (k >= 10 ? "+" : "") + FormatPattern(row.rate, "0.000");
            // The sum is exact: only where it is zero is no curvature needed.
            // A sum however small otherwise gives its radius, or the failure
            // of one too large to show.
            const Decimal sum = rate + f;
            if (sum.IsZero()) {
                row.radiusText = SuperelevationInfiniteText;
            } else {
                const double r = Finite(NearestQuotient(numerator, fifteen * sum));
                row.radius = r;
                row.radiusText = FormatLength(in.system, CheckedShown(r));
            }
            out.rows.push_back(std::move(row));
        }
    } catch (const CalcError&) {
        out.status = SuperelevationWaitingText;
        return out;
    }
    out.solved = true;
    out.printEnabled = true;
    out.status = SuperelevationOkText;
    return out;
}

}  // namespace velmora
