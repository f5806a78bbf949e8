/*
 * Checks the buoyancy calculation without a window. CalculateBuoyancy takes the fluid's specific
 * weight as text, box rows (length, width, height, weight per area, added weight) and cylinder
 * rows (radius, height, weight per area, added weight). It returns the formatted weight force,
 * buoyant force and factor of safety, together with an outcome and counts of the boxes and
 * cylinders used. ConvertFluidWeight and ConvertShapeValue move entries between English and metric
 * units, and both return an empty string when the result cannot be shown.
 */
#include "tools/pipes/BuoyantForcesCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using Rows = std::vector<std::vector<std::string>>;
using Outcome = BuoyantResult::Outcome;

std::vector<std::string> Shown(const BuoyantResult& r) { return {r.weightText, r.buoyantText, r.factorText}; }

TEST(BuoyantForcesCalc, WorkedExamples) {
    // The box's volume is 1000 cu ft, so its buoyant force is 62.4 * 1000 = 62,400. Its surface is
    // 6 * 100 = 600 sq ft at 150 psf, giving a weight of 90,000. The factor is 90,000 / 62,400 =
    // 1.44.
    const BuoyantResult box = CalculateBuoyancy("62.4", {{"10", "10", "10", "150", "0"}}, {});
    EXPECT_EQ(box.outcome, Outcome::Solved);
    EXPECT_EQ(Shown(box), (std::vector<std::string>{"90,000.00", "62,400.00", "1.44"}));
    const BuoyantResult both =
        CalculateBuoyancy("62.4", {{"10", "10", "10", "150", "0"}}, {{"2", "10", "100", "500"}});
    // The cylinder adds a volume of pi * 4 * 10 = 125.66, or 7,841.42 of buoyancy. Its surface is
    // 8pi + 40pi = 150.80, which at 100 psf plus the 500 added gives 15,579.64 of weight.
    EXPECT_EQ(Shown(both), (std::vector<std::string>{"105,579.64", "70,241.42", "1.50"}));
    EXPECT_EQ(both.boxes, 1);
    EXPECT_EQ(both.cylinders, 1);
    const BuoyantResult metric = CalculateBuoyancy("1000", {{"3", "3", "3", "700", "0"}}, {});
    EXPECT_EQ(Shown(metric), (std::vector<std::string>{"37,800.00", "27,000.00", "1.40"}));
}

TEST(BuoyantForcesCalc, IncompleteRowsAreSkippedAndTheRowsAfterThemCount) {
    // Only the fourth box is used: the first lacks a width, the second is empty and the third's
    // added weight is "x". The three-cell cylinder is skipped as well.
    const Rows boxes = {{"10", "", "10", "150", "0"}, {}, {"10", "10", "10", "150", "x"}, {"10", "10", "10", "150", "0"}};
    const BuoyantResult r = CalculateBuoyancy("62.4", boxes, {{"2", "10", "100"}});
    EXPECT_EQ(r.boxes, 1);
    EXPECT_EQ(r.cylinders, 0);
    EXPECT_EQ(r.weightText, "90,000.00");
    // A lone "." is no number, so no shape is complete and the outcome is NoShape.
    EXPECT_EQ(CalculateBuoyancy("62.4", {{"", "", "", "", ""}}, {{".", "1", "1", "1"}}).outcome, Outcome::NoShape);
}

TEST(BuoyantForcesCalc, ZeroSumsAndNoFluid) {
    EXPECT_EQ(CalculateBuoyancy("62.4", {{"10", "10", "0", "150", "0"}}, {}).outcome, Outcome::ZeroSum);
    EXPECT_EQ(CalculateBuoyancy("62.4", {{"10", "10", "10", "0", "0"}}, {}).outcome, Outcome::ZeroSum);
    // An added weight that cancels the walls' weight.
    EXPECT_EQ(CalculateBuoyancy("62.4", {{"10", "10", "10", "1", "-600"}}, {}).outcome, Outcome::ZeroSum);
    for (const char* gamma : {"", "0", ".", "-"})
        EXPECT_THROW(CalculateBuoyancy(gamma, {{"10", "10", "10", "150", "0"}}, {}), CalcError) << gamma;
    EXPECT_THROW(CalculateBuoyancy("62.4", {{"1e7", "1e7", "1e7", "150", "0"}}, {}), CalcError);
    EXPECT_THROW(CalculateBuoyancy("62.4", {{"1e300", "1e300", "10", "150", "0"}}, {}), CalcError);
    EXPECT_THROW(CalculateBuoyancy(std::string(400, '9'), {{"10", "10", "10", "150", "0"}}, {}), CalcError);
}

TEST(BuoyantForcesCalc, FluidWeightSnapsToWaterOnASwitch) {
    const struct {
        const char* text;
        bool towardsMetric;
        const char* shown;  // in the entry's format for the new system
    } cases[] = {
        {"62.4", true, "1000.000"}, {"64", true, "1025.182"}, {"62.5", true, "1001.154"},
        {"1000", false, "62.40"},   {"1025", false, "63.99"}, {"", true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatPattern(ConvertFluidWeight(c.text, c.towardsMetric), c.towardsMetric ? "###0.000" : "###0.00"),
                  c.shown)
            << c.text;
    // Unformatted, water converts to exactly "1000" and back to exactly "62.4".
    EXPECT_EQ(ConvertFluidWeight("62.4", true), "1000");
    EXPECT_EQ(ConvertFluidWeight("1000", false), "62.4");
    // A weight too large to show in the new system fails like an overflow.
    EXPECT_EQ(ConvertFluidWeight("10000000000", true), "160184633739.512");
    EXPECT_EQ(ConvertFluidWeight("100000000000", true), "");
}

TEST(BuoyantForcesCalc, ShapeValuesConvertByTheirQuantity) {
    const std::vector<std::string> row = {"10", "10", "10", "150", "500"};
    std::vector<std::string> metric, back;
    for (int c = 0; c < 5; ++c) {
        const std::string m = ConvertShapeValue(row[static_cast<size_t>(c)], BoxColumnQuantity(c), true);
        metric.push_back(FormatPattern(m, "###0.000"));
        back.push_back(FormatPattern(ConvertShapeValue(m, BoxColumnQuantity(c), false), "###0.00"));
    }
    // 10 ft is 3.048 m, 150 psf is 732.364 kg per sq m and 500 lbs is 226.796 kg. The round trip
    // restores the original values to two decimals.
    EXPECT_EQ(metric, (std::vector<std::string>{"3.048", "3.048", "3.048", "732.364", "226.796"}));
    EXPECT_EQ(back, (std::vector<std::string>{"10.00", "10.00", "10.00", "150.00", "500.00"}));
    EXPECT_EQ(CylinderColumnQuantity(2), ShapeQuantity::WeightPerArea);
    EXPECT_EQ(CylinderColumnQuantity(3), ShapeQuantity::AddedWeight);
    EXPECT_EQ(ConvertShapeValue("", ShapeQuantity::Length, true), "");
    EXPECT_EQ(ConvertShapeValue("n/a", ShapeQuantity::Length, true), "");
    EXPECT_EQ(ConvertShapeValue("-500", ShapeQuantity::AddedWeight, true), "-226.796184999874");  // full precision
    EXPECT_EQ(ConvertShapeValue("1e308", ShapeQuantity::AddedWeight, false), "");
    EXPECT_EQ(ConvertShapeValue("300000000000", ShapeQuantity::Length, false), "984251968503.937");
    EXPECT_EQ(ConvertShapeValue("400000000000", ShapeQuantity::Length, false), "");
}

}  // namespace
}  // namespace velmora
