// The non-linear root search and its Newton confirmation, called as the
// calculation calls them, on any system and from any estimate: only CalcError
// escapes, a search spends no negative count of steps, and a root either of
// them gives has one finite value per unknown, rounded to its decimals (0 to
// 5) where it lies within the shown range (the calculation fails a root
// beyond it as an overflow), that satisfies every equation in long double as
// closely as a root shown to those digits must.
#include "EquationFuzz.h"
#include "frame/core/Checked.h"
#include "tools/math/NonlinearSearchCalc.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace velmora;

void CheckRoot(const EquationTexts& texts, const nonlinear::Shown& root, const char* which) {
    if (static_cast<int>(root.values.size()) != texts.n || root.decimals.size() != root.values.size())
        fuzz::Fail("not one value and one decimal count per unknown", which);
    for (std::size_t j = 0; j < root.values.size(); ++j) {
        if (!std::isfinite(root.values[j])) fuzz::Fail("a root that is no number", which);
        if (root.decimals[j] < 0 || root.decimals[j] > 5 ||
            (std::fabs(root.values[j]) <= LargestShownValue &&
             RoundHalfEven(root.values[j], root.decimals[j]) != root.values[j]))
            fuzz::Fail("a root not rounded to its decimals", which);
    }
    fuzz::CheckShownValuesSatisfyTheEquations(texts, root.values, root.decimals);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const EquationTexts texts = fuzz::Equations(in);
    if (texts.n < 1 || texts.n > MaxUnknowns) return 0;
    // The iteration's last estimate is always a finite one.
    std::vector<double> estimate;
    for (int j = 0; j < texts.n; ++j) {
        const double x = in.Number();
        estimate.push_back(std::isfinite(x) ? x : 0.0);
    }
    fuzz::OnlyCalcError([&] {
        const int n = texts.n;
        std::vector<EquationTerm> terms;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) terms.push_back(ReadEquationTerm(texts.Coefficient(i, j)));
        std::vector<double> rightSides;
        for (const std::string& b : texts.rightSides) rightSides.push_back(ReadEquationNumber(b));

        std::vector<double> x = estimate;
        if (const auto confirmed = nonlinear::Confirm(n, terms, rightSides, x)) CheckRoot(texts, *confirmed, "Confirm");
        int steps = 0;
        bool beyond = false;
        const auto found = nonlinear::SearchForRoot(n, terms, rightSides, estimate, steps, beyond);
        if (steps < 0) fuzz::Fail("a search that spent fewer than no steps", std::to_string(steps));
        if (found) CheckRoot(texts, *found, "SearchForRoot");
    });
    return 0;
}
