/*
 * Checks SolveEquivalentDiameters directly, without the window. For one pipe diameter it must give
 * the area, perimeter and hydraulic radius, and for each of three methods the diameters of one to
 * ten pipes that replace it. The results are compared as formatted text, then the zero diameter
 * and the refused inputs are checked.
 */
#include "tools/pipes/EquivalentDiametersCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace velmora {
namespace {

// Joins one method's ten diameters into a space-separated string, each formatted by FormatLength,
// so a whole row compares as one line.
std::string Row(const EquivalentDiametersResult& r, int method) {
    std::string out;
    for (double d : r.diameters[static_cast<size_t>(method)]) out += (out.empty() ? "" : " ") + FormatLength(1, d);
    return out;
}

TEST(EquivalentDiametersCalc, TwelveInchesByTheThreeMeasures) {
    const EquivalentDiametersResult r = SolveEquivalentDiameters(12, EnglishSystem);
    // 12 in is 1 ft, so the area is π/4 ≈ 0.785, the perimeter is π, and the hydraulic radius is
    // their ratio, 0.25.
    EXPECT_EQ(FormatPattern(r.area, "#0.00"), "0.79");
    EXPECT_EQ(FormatLength(1, r.perimeter), "3.14");
    EXPECT_EQ(FormatLength(1, r.radius), "0.25");
    // Row 0 is 12/N for N pipes, row 1 is 12/√N (12/√2 = 8.49) and row 2 is 12/N^(3/8) (12/2^0.375
    // = 9.25).
    EXPECT_EQ(Row(r, 0), "12.00 6.00 4.00 3.00 2.40 2.00 1.71 1.50 1.33 1.20");
    EXPECT_EQ(Row(r, 1), "12.00 8.49 6.93 6.00 5.37 4.90 4.54 4.24 4.00 3.79");
    EXPECT_EQ(Row(r, 2), "12.00 9.25 7.95 7.14 6.56 6.13 5.78 5.50 5.26 5.06");
}

TEST(EquivalentDiametersCalc, ThreeHundredMillimetresAndZero) {
    const EquivalentDiametersResult m = SolveEquivalentDiameters(300, MetricSystem);
    EXPECT_EQ(FormatPattern(m.area, "#0.000") + " " + FormatLength(2, m.perimeter) + " " + FormatLength(2, m.radius),
              "0.071 0.942 0.075");
    // With one pipe, every method gives back the diameter itself.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(m.diameters[static_cast<size_t>(k)][0], 300, 1e-9);
    const EquivalentDiametersResult z = SolveEquivalentDiameters(0, EnglishSystem);
    EXPECT_EQ(z.area, 0.0);
    for (const auto& method : z.diameters)
        for (double d : method) EXPECT_EQ(d, 0.0);
}

TEST(EquivalentDiametersCalc, FiguresBeyondTheShownRangeFail) {
    // The accepted limit lies between 1e6 and 1e10; an infinite diameter and a system value of 0
    // are refused too.
    EXPECT_THROW(SolveEquivalentDiameters(1e10, EnglishSystem), CalcError);
    EXPECT_THROW(SolveEquivalentDiameters(std::numeric_limits<double>::infinity(), EnglishSystem), CalcError);
    EXPECT_THROW(SolveEquivalentDiameters(12, 0), CalcError);
    EXPECT_NO_THROW(SolveEquivalentDiameters(1e6, EnglishSystem));
}

}  // namespace
}  // namespace velmora
