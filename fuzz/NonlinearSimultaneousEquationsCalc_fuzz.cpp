// Non-linear simultaneous equations: whatever the grid's cells hold, only
// CalcError escapes, the iteration stops within its 100 passes (and only an
// iteration that used them all is unsettled), and a solution has one finite,
// shown-sized unknown per equation, rounded to five decimals. A solved single
// equation c x^p = b with b / c > 0 shows its exact root (b / c)^(1/p) to
// the fifth decimal (for powers not below 0.01 in size).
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
        if (s.outcome == EquationSolution::Solved && texts.n == 1) {
            const EquationTerm t = ReadEquationTerm(texts.Coefficient(0, 0));
            const double ratio = ReadEquationNumber(texts.rightSides[0]) / t.coefficient;
            const double root = std::pow(ratio, 1 / t.power);
            // Half a unit of the fifth decimal for the rounding, and the root's own last bits;
            // below a power of 0.01 the root is too sensitive to b's last bit to compare.
            if (t.power != 1 && std::fabs(t.power) >= 0.01 && ratio > 0 && std::isfinite(root) && s.values[0] > 0 &&
                !(std::fabs(s.values[0] - root) <= 0.5e-5 + 1e-12 * root))
                fuzz::Fail("root not settled to the fifth decimal", s.texts[0]);
        }
        for (const auto& [row, column] : s.zeroCells) {
            if (column != texts.n) fuzz::Fail("a zero term listed", texts.Coefficient(row, column));
            if (ReadNumericText(texts.rightSides[static_cast<std::size_t>(row)]) != 0.0)
                fuzz::Fail("a zero right side that is no zero", texts.rightSides[static_cast<std::size_t>(row)]);
        }
    });
    return 0;
}
