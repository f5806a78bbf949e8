/*
 * Tests FullPipeManning, which is built for the English or metric system and turns pipe size,
 * length, Manning roughness and a minor-loss coefficient into head losses, velocity and a
 * resistance r with head = r·Q². The first test sums two pipes in series and checks each value
 * against five-place figures. Later tests check the inverses against the forward formulas:
 * equivalent diameter from resistance, flow from head, and each Manning quantity from the other
 * three. They also check zero flow, the CalcError thrown on bad input, and a pipe built with its
 * own value of pi.
 */
#include "frame/core/FullPipeManning.h"

#include "frame/core/Checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velmora {
namespace {

// Rounds to five decimals so a computed value can be compared exactly with the five-place figures
// in the case table.
double Round5(double v) { return std::round(v * 1e5) / 1e5; }

TEST(FullPipeManning, TwoPipesAtOneCfsGiveTheirLossesVelocitiesAndEquivalentDiameter) {
    const FullPipeManning pipe(EnglishSystem);
    // The flow is given as 448.8 in the small flow unit and divided by the pipe's ratio to get the
    // base unit the methods take.
    const double Q = 448.8 / pipe.SmallFlowPerFlow();
    struct Case {
        double D, L, n, K, hf, hm, V;
    };
    const Case cases[] = {{6, 100, 0.013, 0.5, 3.17621, 0.20138, 5.09296}, {8, 200, 0.012, 1, 1.16701, 0.12744, 2.86479}};
    double total = 0;
    double r = 0;
    for (const Case& c : cases) {
        // Case diameters are in the small length unit, so each is turned into the base length
        // before any formula uses it.
        const double D = c.D / pipe.SmallLengthPerLength();
        const double hf = pipe.FrictionHeadLoss(Q, D, c.L, c.n);
        const double V = pipe.PipeVelocity(Q, D);
        const double hm = pipe.MinorHeadLoss(V, c.K);
        EXPECT_DOUBLE_EQ(Round5(hf), c.hf);
        EXPECT_DOUBLE_EQ(Round5(hm), c.hm);
        EXPECT_DOUBLE_EQ(Round5(V), c.V);
        // The resistance carries both losses: h = r·Q².
        const double resistance = pipe.PipeResistance(D, c.L, c.n, c.K);
        EXPECT_NEAR(resistance * Q * Q, hf + hm, 1e-12);
        total += hf + hm;
        // Resistances in series add, so the summed r times Q² must give the summed losses, as
        // checked below.
        r += resistance;
    }
    EXPECT_DOUBLE_EQ(Round5(total), 4.67204);
    EXPECT_NEAR(r * Q * Q, total, 1e-12);
    // The equivalent diameter is scaled by 12, as the case diameters were, and rounded to
    // hundredths.
    EXPECT_EQ(std::round(pipe.EquivalentPipeDiameter(r) * 12 * 100) / 100, 7.79);
}

TEST(FullPipeManning, TheEquivalentOfTheEquivalentPipeIsItselfInBothSystems) {
    const FullPipeManning english(EnglishSystem);
    // A pipe with no minor loss goes to its resistance and back to its diameter of 1, checked here
    // in the small unit of each system.
    EXPECT_NEAR(english.EquivalentPipeDiameter(english.PipeResistance(1, 1000, 0.010, 0)) * 12, 12, 1e-9);
    const FullPipeManning metric(MetricSystem);
    EXPECT_NEAR(metric.EquivalentPipeDiameter(metric.PipeResistance(1, 1000, 0.010, 0)) * 1000, 1000, 1e-9);
    // Its flow under a head is the square root of head over resistance.
    const double r = english.PipeResistance(0.5, 300, 0.013, 2);
    EXPECT_NEAR(english.EquivalentPipeFlow(r, 9), std::sqrt(9 / r), 1e-9);
}

TEST(FullPipeManning, ManningUnderASlopeSolvesEachQuantityFromTheOtherThree) {
    for (MeasurementSystem system : {EnglishSystem, MetricSystem}) {
        const FullPipeManning pipe(system);
        const double D = 1.5, n = 0.013, S = 0.004;
        // The flow found from D, n and S must give back each input when solved the other way.
        const double Q = pipe.ManningFlow(D, n, S);
        EXPECT_NEAR(pipe.ManningDiameter(Q, n, S), D, 1e-12);
        EXPECT_NEAR(pipe.ManningRoughness(Q, D, S), n, 1e-15);
        EXPECT_NEAR(pipe.ManningSlope(Q, D, n), S, 1e-15);
        // A minor loss as a length of the same pipe loses the same head.
        const double Le = pipe.MinorLossEquivalentLength(2, D, n);
        EXPECT_NEAR(pipe.FrictionResistance(D, Le, n), pipe.MinorResistance(D, 2), 1e-15);
    }
}

TEST(FullPipeManning, ZeroFlowLosesNothingWhileResistanceStays) {
    const FullPipeManning pipe(EnglishSystem);
    // With no flow there is no loss or velocity, but resistance depends only on the pipe and stays
    // positive.
    EXPECT_EQ(pipe.FrictionHeadLoss(0, 0.5, 100, 0.013), 0);
    EXPECT_EQ(pipe.PipeVelocity(0, 0.5), 0);
    EXPECT_EQ(pipe.MinorHeadLoss(0, 0.5), 0);
    EXPECT_GT(pipe.PipeResistance(0.5, 100, 0.013, 0.5), 0);
}

TEST(FullPipeManning, EveryDivisionByZeroDomainErrorAndOverflowThrows) {
    const FullPipeManning pipe(EnglishSystem);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(pipe.FrictionHeadLoss(1, 0, 100, 0.013), CalcError);     // zero diameter
    EXPECT_THROW(pipe.PipeVelocity(1, 0), CalcError);
    EXPECT_THROW(pipe.PipeResistance(0, 100, 0.013, 0.5), CalcError);
    EXPECT_THROW(pipe.EquivalentPipeDiameter(0), CalcError);                // zero resistance
    // Zero roughness and zero K give a zero resistance, so the equivalent diameter divides by
    // zero.
    EXPECT_THROW(pipe.EquivalentPipeDiameter(pipe.PipeResistance(0.5, 100, 0, 0)), CalcError);
    EXPECT_THROW(pipe.ManningFlow(0.5, 0, 0.01), CalcError);
    EXPECT_THROW(pipe.ManningDiameter(1, 0.013, -0.01), CalcError);         // negative slope
    EXPECT_THROW(pipe.ManningRoughness(0, 0.5, 0.01), CalcError);
    EXPECT_THROW(pipe.MinorLossEquivalentLength(1, 0.5, 0), CalcError);
    EXPECT_THROW(pipe.FrictionHeadLoss(1, -0.5, 100, 0.013), CalcError);    // negative base under 2/3
    EXPECT_THROW(pipe.EquivalentPipeFlow(1, -5), CalcError);
    EXPECT_THROW(pipe.FrictionHeadLoss(1e300, 0.5, 1e300, 1), CalcError);   // overflow
    EXPECT_THROW(pipe.PipeArea(inf), CalcError);
    EXPECT_THROW(pipe.PipeResistance(0.5, nan, 0.013, 0), CalcError);
    // A system value of 3 is neither system, so the constructor throws.
    EXPECT_THROW(FullPipeManning(3), CalcError);
}

TEST(FullPipeManning, TheCulvertsShorterPiAgreesToTheShownDigits) {
    const FullPipeManning shared(EnglishSystem);
    // A pipe built with a pi cut to nine decimals gives a resistance within 1e-9 relative of the
    // shared one, though its area differs.
    const FullPipeManning culvert(EnglishSystem, 3.141592654);
    const double r = shared.PipeResistance(3, 80, 0.012, 0.5);
    EXPECT_NEAR(culvert.PipeResistance(3, 80, 0.012, 0.5), r, r * 1e-9);
    EXPECT_NE(culvert.PipeArea(3), shared.PipeArea(3));
}

}  // namespace
}  // namespace velmora
