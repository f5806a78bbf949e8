// Non-linear simultaneous equations: whatever the grid's cells hold, only
// CalcError escapes, the iteration stops within its 100 passes, "not
// determined in 100 iterations" comes only after 100 iterations or more
// (passes and search steps together), and a solution has one finite,
// shown-sized unknown per equation, rounded to five decimals or to the fewer
// that its equations decide. A solved non-linear system satisfies its
// equations at the shown unknowns, in long double, as closely as a root
// shown to those digits must. A solved single equation c x^p = b with
// b / c > 0 shows its exact root (b / c)^(1/p) to the fifth decimal (for
// powers not below 0.01 in size). A system holding a term that its cell
// refuses (a part written as a number that is none) is never solved.
#include "EquationFuzz.h"
#include "tools/math/NonlinearSimultaneousEquationsCalc.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const EquationTexts texts = fuzz::Equations(in);
    const auto malformed = std::find_if(texts.coefficients.begin(), texts.coefficients.end(),
                                        [](const std::string& term) { return IsMalformedTerm(term); });
    fuzz::OnlyCalcError([&] {
        const EquationSolution s = SolveNonlinearEquations(texts);
        if (malformed != texts.coefficients.end()) fuzz::Fail("a malformed term read as a number", *malformed);
        fuzz::CheckEquationSolution(texts, s);
        if (s.passes < 0 || s.passes > NonlinearPassLimit) fuzz::Fail("passes beyond the limit", "");
        if (s.outcome == EquationSolution::NotSettled && s.passes + s.searchSteps < NonlinearPassLimit)
            fuzz::Fail("not determined in 100 iterations before 100 ran", std::to_string(s.passes + s.searchSteps));
        if (s.outcome == EquationSolution::Solved && (s.passes > 0 || s.searchSteps > 0)) {
            if (s.decimals.size() != s.values.size()) fuzz::Fail("no decimals for an unknown", "");
            for (std::size_t j = 0; j < s.values.size() && j < s.decimals.size(); ++j)
                if (s.decimals[j] < 0 || s.decimals[j] > 5 || RoundHalfEven(s.values[j], s.decimals[j]) != s.values[j])
                    fuzz::Fail("unknown not rounded to its decimals", s.texts[j]);
            // A root the search found after a first solve that failed.
            if (s.passes == 0 && s.searchSteps > 0) fuzz::CheckShownValuesSatisfyTheEquations(texts, s.values, s.decimals);
        }
        for (double v : s.values)
            if (RoundHalfEven(v, 5) != v) fuzz::Fail("unknown not rounded to five decimals", GeneralText(v));
        // A linear system is answered by one direct solve (no passes) and is left to the linear
        // solver's checks; a system settled in passes must satisfy its equations at the shown digits.
        if (s.outcome == EquationSolution::Solved && s.passes > 0) fuzz::CheckShownValuesSatisfyTheEquations(texts, s.values, s.decimals);
        if (s.outcome == EquationSolution::Solved && texts.n == 1) {
            const EquationTerm t = ReadEquationTerm(texts.Coefficient(0, 0));
            const double ratio = ReadEquationNumber(texts.rightSides[0]) / t.coefficient;
            const double root = std::pow(ratio, 1 / t.power);
            // Half a unit of the fifth decimal for the rounding, and the root's own last bits;
            // below a power of 0.01 the root is too sensitive to b's last bit to compare.
            if (t.power != 1 && std::fabs(t.power) >= 0.01 && ratio > 0 && std::isfinite(root) && s.values[0] > 0 &&
                !(std::fabs(s.values[0] - root) <= 0.5 * std::pow(10.0, -s.decimals[0]) + 1e-12 * root))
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
