// Superelevations: any speed and friction give 41 rows whose texts are
// plain and bounded, or a status.
#include "FuzzSupport.h"
#include "tools/horizontal/SuperelevationsCalc.h"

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
    }
    return 0;
}
