// Polynomial through points: whatever the grid holds, only CalcError escapes;
// a solved polynomial has one term per point, powers falling to 0, plain
// coefficient texts and the equation its coefficients spell; every other
// outcome shows nothing.
#include "MathGridFuzz.h"
#include "tools/math/PolynomialEquationsCalc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const std::vector<MathTextRow> rows = fuzz::Rows(in);
    bool halfRow = false;
    for (const MathTextRow& row : rows) halfRow = halfRow || row[0].empty() != row[1].empty();
    fuzz::OnlyCalcError([&] {
        const PolynomialResult r = CalculatePolynomial(rows);
        if (halfRow != (r.outcome == PolynomialResult::IncompleteRows)) fuzz::Fail("incomplete rows", "");
        if (r.outcome != PolynomialResult::Solved) {
            if (!r.terms.empty() || !r.equationText.empty()) fuzz::Fail("results without a polynomial", r.equationText);
            return;
        }
        const std::size_t n = r.terms.size();
        if (n < 2 || n > rows.size()) fuzz::Fail("term count", r.equationText);
        std::vector<double> coefficients;
        for (std::size_t i = 0; i < n; ++i) {
            const PolynomialTerm& t = r.terms[i];
            if (t.power != static_cast<int>(n - 1 - i) || t.powerText != "X" + std::to_string(t.power) + "=")
                fuzz::Fail("power", t.powerText);
            fuzz::CheckShown(t.coefficient, "coefficient");
            fuzz::CheckShownText(t.valueText, "coefficient text");
            coefficients.push_back(t.coefficient);
        }
        if (r.equationText.rfind("Y =  ", 0) != 0 || r.equationText != PolynomialEquationText(coefficients))
            fuzz::Fail("equation", r.equationText);
    });
    return 0;
}
