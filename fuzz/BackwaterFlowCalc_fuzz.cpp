// The backwater profile: only CalcError escapes; a profile holds 1 to 101
// rows at ascending stations, every figure finite and shown as plain text;
// on an ordinary section (no negative width or side slope) no depth lies on
// the supercritical branch; any other outcome holds no row.
#include "FuzzSupport.h"
#include "tools/channels/BackwaterFlowCalc.h"
#include "tools/channels/ManMadeChannelsCalc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const MeasurementSystem system = static_cast<MeasurementSystem>(in.Int(1, 2));
    BackwaterInput b;
    for (double* v : {&b.flow, &b.bottomWidth, &b.sideSlope, &b.channelSlope, &b.roughness, &b.surface, &b.invert,
                      &b.interval})
        *v = in.Number();
    fuzz::OnlyCalcError([&] {
        const BackwaterProfile p = ComputeBackwater(b, system);
        if (p.outcome != BackwaterOutcome::Profile) {
            if (!p.rows.empty()) fuzz::Fail("rows beside a failure", BackwaterMessage(p.outcome));
            return;
        }
        if (p.rows.empty() || p.rows.size() > static_cast<std::size_t>(BackwaterMaxRows))
            fuzz::Fail("profile length", "");
        for (std::size_t i = 0; i < p.rows.size(); ++i) {
            const BackwaterRow& row = p.rows[i];
            if (i > 0 && !(row.x > p.rows[i - 1].x)) fuzz::Fail("stations not ascending", "");
            for (double v : {row.x, row.surface, row.depth, row.velocity, row.frictionSlope})
                fuzz::CheckFinite(v, "profile figure");
            for (const std::string& text : BackwaterRowTexts(row, system)) fuzz::CheckShownText(text, "profile text");
            if (b.bottomWidth >= 0 && b.sideSlope >= 0) {
                const double A = TrapezoidArea(row.depth, b.bottomWidth, b.sideSlope);
                const double T = TrapezoidTopWidth(row.depth, b.bottomWidth, b.sideSlope);
                // Settled roots sit on or just above critical depth, never below it.
                if (b.flow * b.flow * T > ChannelConstantsFor(system).g * A * A * A * (1 + 1e-6))
                    fuzz::Fail("supercritical depth in the profile", BackwaterRowTexts(row, system)[2]);
            }
        }
    });
    return 0;
}
