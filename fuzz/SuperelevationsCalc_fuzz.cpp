// Superelevations: any speed and friction give 41 rows whose texts are
// plain and bounded, or a status. A plain speed and a friction of any
// decimals give each radius V^2 / 15 (e + f) as the exact quotient rounds,
// and INFINITE only where e + f is exactly zero.
#include "FuzzSupport.h"
#include "VerticalCurveFuzz.h"
#include "frame/core/TypedDecimal.h"
#include "tools/horizontal/SuperelevationsCalc.h"

#include <cmath>
#include <optional>

namespace {

// The friction as the calculation reads it, every digit of its reading (a
// friction is never rounded), where the oracle's ratios hold it.
std::optional<velmora::test::Ratio> TypedFriction(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    try {
        return velmora::test::Ratio::OfText(velmora::Decimal::Of(v).Text());
    } catch (const velmora::test::RatioOverflow&) {
        return std::nullopt;
    }
}

void CheckRadii(const velmora::SuperelevationInput& in, const velmora::SuperelevationResult& r) {
    using namespace velmora;
    using test::Ratio;
    const auto speed = fuzz::PlainDecimal(*in.speed);
    const auto friction = TypedFriction(in.friction);
    if (!speed || !friction || friction->Sign() == 0) return;
    const int decimals = in.system == 1 ? 2 : 3;
    try {
        const Ratio mph = in.system == 1 ? *speed : *speed * Ratio::Decimal(621371, 6);
        Ratio top = mph * mph;
        if (in.system == 2) top = top * Ratio::Decimal(3048, 4);
        for (const SuperelevationRow& row : r.rows) {
            const Ratio sum = Ratio::Decimal(5 * row.step - 50, 3) + *friction;
            if (!row.radius) {
                if (sum.Sign() != 0) fuzz::Fail("INFINITE where e + f is not zero", row.rateText);
                continue;
            }
            if (sum.Sign() == 0) fuzz::Fail("a radius where e + f is zero", row.rateText);
            const Ratio radius = top / (Ratio(15) * sum);
            fuzz::CheckShownAsExact(row.radiusText, test::ShownText(radius, decimals), radius, decimals, "radius");
        }
    } catch (const test::RatioOverflow&) {
        // Beyond what the oracle's ratios hold: nothing to say.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines in(data, size);
    SuperelevationInput input;
    input.system = in.Choice(1, 2);
    input.speed = in.Number();
    input.friction = in.NumberOr(0);
    SuperelevationResult r;
    fuzz::OnlyCalcError([&] { r = CalculateSuperelevations(input); });
    if (r.solved) {
        if (r.rows.size() != SuperelevationRowCount) fuzz::Fail("not 41 rows", "");
        fuzz::CheckShownText(r.frictionText, "friction", fuzz::ShownTextLength);
        fuzz::CheckShownText(r.frictionLabelText, "friction label", 60);
        for (const SuperelevationRow& row : r.rows) {
            fuzz::CheckShownText(row.rateText, "rate", fuzz::ShownTextLength);
            fuzz::CheckShownText(row.radiusText, "radius", fuzz::ShownTextLength);
            if (row.radius) fuzz::CheckShown(*row.radius, "radius");
        }
        CheckRadii(input, r);
    }
    return 0;
}
