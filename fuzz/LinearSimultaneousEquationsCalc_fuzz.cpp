// Linear simultaneous equations: whatever the grid's cells hold, only
// CalcError escapes; a solution has one finite, shown-sized unknown per
// equation written as its general text, and every zero cell listed is a zero.
#include "EquationFuzz.h"
#include "tools/math/LinearSimultaneousEquationsCalc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const EquationTexts texts = fuzz::Equations(in);
    fuzz::OnlyCalcError([&] {
        const EquationSolution s = SolveLinearEquations(texts);
        fuzz::CheckEquationSolution(texts, s);
        if (s.passes != 0) fuzz::Fail("passes in a linear solve", "");
        for (const auto& [row, column] : s.zeroCells) {
            const std::string& cell = column == texts.n ? texts.rightSides[static_cast<std::size_t>(row)]
                                                        : texts.Coefficient(row, column);
            if (ReadNumericText(cell) != 0.0) fuzz::Fail("a zero cell that is no zero", cell);
        }
    });
    return 0;
}
