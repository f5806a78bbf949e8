#include "tools/horizontal/SuperelevationsCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"

#include <cmath>

namespace velmora {

SuperelevationResult CalculateSuperelevations(const SuperelevationInput& in) {
    SuperelevationResult out;
    out.status = SuperelevationWaitingText;
    if (!in.speed) return out;
    const bool english = in.system == 1;
    try {
        double v = *in.speed;
        if (in.system == 2) v = v * 0.621371;  // km/h to mph
        if (!(v >= 20.0 && v <= 70.0)) {
            out.status = english ? SuperelevationEnglishRangeText : SuperelevationMetricRangeText;
            return out;
        }
        out.speedMph = v;
        double fd = 0.17 - (v - 20.0) / 1000.0;
        if (v > 50.0) fd = 0.14 - 2.0 * (v - 50.0) / 1000.0;
        const std::string pattern = DisplayFormatFor(in.system, "Friction");
        double f = Finite(in.friction);
        if (f != 0.0) {
            out.frictionLabel = SuperelevationResult::Label::Hide;
        } else {
            out.frictionLabel = SuperelevationResult::Label::Show;
            out.frictionLabelText = "Default friction: " + FormatPattern(fd, pattern);
            f = fd;
        }
        out.friction = f;
        out.frictionText = FormatPattern(CheckedShown(f), pattern);

        out.rows.reserve(SuperelevationRowCount);
        for (int k = 0; k < SuperelevationRowCount; ++k) {
            SuperelevationRow row;
            row.step = k;
            // From the integer step, so that e + f is zero exactly where it
            // should be and nowhere else.
            row.rate = (5.0 * k - 50.0) / 1000.0;
            row.rateText = (k >= 10 ? "+" : "") + FormatPattern(row.rate, "0.000");
            const double sum = Finite(row.rate + f);
            if (std::fabs(sum) < 1e-9) {
                row.radiusText = SuperelevationInfiniteText;
            } else {
                double r = Finite(CheckedDiv(CheckedDiv(Finite(v * v), sum), 15.0));
                if (in.system == 2) r = Finite(r * MetresPerFoot);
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
