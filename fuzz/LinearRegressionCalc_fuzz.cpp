// Linear regression: whatever the grid holds, only CalcError escapes, and a
// fit shows plain numbers, non-negative deviations, |R| no larger than 1 and
// an equation of the one form. Slope and intercept are quotients of exact
// sums, so the rows in the other order give the same equation.
#include "MathGridFuzz.h"
#include "tools/math/LinearRegressionCalc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const std::vector<MathTextRow> rows = fuzz::Rows(in);
    fuzz::OnlyCalcError([&] {
        const RegressionResult r = CalculateRegression(rows);
        if (r.outcome != RegressionResult::Solved) {
            if (!r.equationText.empty()) fuzz::Fail("an equation without a fit", r.equationText);
            return;
        }
        if (r.count < 2 || r.countText != " " + std::to_string(r.count)) fuzz::Fail("count", r.countText);
        for (const std::string* t : {&r.sxText, &r.syText, &r.rText}) {
            fuzz::CheckShownText(*t, "deviation or R");
            if (LeadingNumber(*t) < 0) fuzz::Fail("negative deviation or R", *t);
        }
        if (LeadingNumber(r.rText) > 1.0) fuzz::Fail("R above 1", r.rText);
        const std::string& e = r.equationText;
        const std::size_t plus = e.find(" + ");
        if (e.rfind("Y = ", 0) != 0 || plus == std::string::npos || e.size() < 4 ||
            e.compare(e.size() - 4, 4, " * X") != 0)
            fuzz::Fail("equation form", e);
        fuzz::CheckShownText(e.substr(4, plus - 4), "intercept");
        fuzz::CheckShownText(e.substr(plus + 3, e.size() - plus - 7), "slope");
        const RegressionResult back = CalculateRegression(std::vector<MathTextRow>(rows.rbegin(), rows.rend()));
        if (back.equationText != e) fuzz::Fail("the line depends on the order of the rows", back.equationText);
    });
    return 0;
}
