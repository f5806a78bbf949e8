// The full-pipe Manning relations: whatever numbers they get, each either
// answers with a finite number or throws CalcError.
#include "FuzzSupport.h"
#include "frame/core/FullPipeManning.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    // Int(0, 3) lets the system be 0 to 3, so values outside the two systems also reach
    // FullPipeManning.
    const MeasurementSystem system = static_cast<MeasurementSystem>(in.Int(0, 3));
    // Each pass uses one op byte and four numbers and stops when the bytes are used up, so an
    // empty input calls nothing.
    while (!in.Empty()) {
        // The byte modulo 13 gives 0 to 12; cases 0 to 11 are explicit and 12 falls to the
        // default, MinorLossEquivalentLength.
        const int op = static_cast<int>(in.Byte() % 13);
        const double a = in.Number(), b = in.Number(), c = in.Number(), d = in.Number();
        fuzz::OnlyCalcError([&] {
            // The pipe is built inside the guarded lambda, so a CalcError from its construction
            // also counts as an answer.
            const FullPipeManning pipe(system);
            double r = 0;
            switch (op) {
            case 0: r = pipe.PipeArea(a); break;
            case 1: r = pipe.PipeHydraulicRadius(a); break;
            case 2: r = pipe.PipeVelocity(a, b); break;
            case 3: r = pipe.FrictionHeadLoss(a, b, c, d); break;
            case 4: r = pipe.MinorHeadLoss(a, b); break;
            case 5: r = pipe.PipeResistance(a, b, c, d); break;
            case 6: r = pipe.EquivalentPipeDiameter(a); break;
            case 7: r = pipe.EquivalentPipeFlow(a, b); break;
            case 8: r = pipe.ManningFlow(a, b, c); break;
            case 9: r = pipe.ManningDiameter(a, b, c); break;
            case 10: r = pipe.ManningRoughness(a, b, c); break;
            case 11: r = pipe.ManningSlope(a, b, c); break;
            default: r = pipe.MinorLossEquivalentLength(a, b, c); break;
            }
            // A thrown CalcError never reaches this line; a returned infinity or NaN aborts here.
            fuzz::CheckFinite(r, "FullPipeManning");
        });
    }
    return 0;
}
