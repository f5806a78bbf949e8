// Non-linear simultaneous equations: whatever the grid's cells hold, only
// CalcError escapes, the iteration stops within its 100 passes (and only an
// iteration that used them all is unsettled), and a solution has one finite,
// shown-sized unknown per equation, rounded to five decimals.
#include "EquationFuzz.h"
#include "tools/math/NonlinearSimultaneousEquationsCalc.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const EquationTexts texts = fuzz::Equations(in);
    fuzz::OnlyCalcError([&] {
        const EquationSolution s = SolveNonlinearEquations(texts);
        fuzz::CheckEquationSolution(texts, s);
        if (s.passes < 0 || s.passes > NonlinearPassLimit) fuzz::Fail("passes beyond the limit", "");
        if (s.outcome == EquationSolution::NotSettled && s.passes != NonlinearPassLimit)
            fuzz::Fail("unsettled before the last pass", "");
        for (double v : s.values)
            if (RoundHalfEven(v, 5) != v) fuzz::Fail("unknown not rounded to five decimals", GeneralText(v));
        for (const auto& [row, column] : s.zeroCells) {
            if (column != texts.n) fuzz::Fail("a zero term listed", texts.Coefficient(row, column));
            if (ReadNumericText(texts.rightSides[static_cast<std::size_t>(row)]) != 0.0)
                fuzz::Fail("a zero right side that is no zero", texts.rightSides[static_cast<std::size_t>(row)]);
        }
    });
    return 0;
}
