/*
 * Checks the orifice solver on its own, with no window. SolveOrifice takes the quantity sought,
 * the six entry texts and a unit system. The texts are flow, area, coefficient, headwater, centre
 * and tailwater, in the order Example gives them. It returns the solved value and the tailwater it
 * used, or throws CalcError. OrificeRefusal vets the coefficient before a solve, and
 * ConvertOrificeCell and OrificeCellFormat move one grid cell between unit systems. Each test
 * starts from a copy of Example and changes only the entries it needs.
 */
#include "tools/channels/OrificesCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora::orifices_calc_test {
namespace {

// C 0.6, A 1, HW 10, centre 2, tailwater 5.
OrificeTexts Example() { return {"", "1", "0.6", "10", "2", "5"}; }

// The head is the headwater less the higher of centre and tailwater. With tailwater 5 the head is
// 10 − 5 = 5, and 0.6·1·√(2·32.2·5) = 10.7666. With tailwater 0 the centre 2 governs, the head is
// 8 and 0.6·√515.2 = 13.62. The other three solves take the flow of the first solve and must give
// back 10, 1 and 0.6.
TEST(OrificesCalc, TheWorkedOrificeSolvesEachWay) {
    const OrificeSolution flow = SolveOrifice(OrFlow, Example(), EnglishSystem);
    EXPECT_NEAR(flow.value, 10.766615, 5e-7);
    EXPECT_EQ(FormatPattern(flow.value, "#0.00"), "10.77");
    EXPECT_EQ(flow.tailwater, 5);
    OrificeTexts t = Example();
    t[OrTailwater] = "0";
    const OrificeSolution low = SolveOrifice(OrFlow, t, EnglishSystem);
    EXPECT_EQ(FormatPattern(low.value, "#0.00"), "13.62");
    EXPECT_EQ(low.tailwater, 2);  // the centre governs

    // The worked flow as text, so each reverse solve starts from the number the forward solve
    // gives.
    const std::string q = ShortestText(0.6 * std::sqrt(2 * 32.2 * 5));
    t = Example();
    t[OrFlow] = q;
    t[OrHeadwater] = "";
    EXPECT_EQ(FormatPattern(SolveOrifice(OrHeadwater, t, EnglishSystem).value, "###0.00"), "10.00");
    t = Example();
    t[OrFlow] = q;
    t[OrArea] = "";
    EXPECT_NEAR(SolveOrifice(OrArea, t, EnglishSystem).value, 1, 1e-12);
    t = Example();
    t[OrFlow] = q;
    t[OrCoefficient] = "";
    EXPECT_NEAR(SolveOrifice(OrCoefficient, t, EnglishSystem).value, 0.6, 1e-12);
}

// The tailwater 10 is above the centre 9.5, so it governs and is returned. Compared as text, "10"
// would sort below "9.5".
TEST(OrificesCalc, ElevationsCompareAsNumbers) {
    OrificeTexts t = Example();
    t[OrCentre] = "9.5";
    t[OrTailwater] = "10";
    t[OrHeadwater] = "12";
    EXPECT_EQ(SolveOrifice(OrFlow, t, EnglishSystem).tailwater, 10);
}

// Zero, negative, empty and unreadable coefficients are all refused when the flow is sought. None
// is refused when the coefficient itself is the unknown. The call sees only the sought quantity
// and the coefficient text, so a headwater solve with 0.6 passes.
TEST(OrificesCalc, TheCoefficientMustBePositiveUnlessSought) {
    for (const char* c : {"0", "-0.6", "", "abc"}) {
        EXPECT_EQ(OrificeRefusal(OrFlow, c), OrificeCoefficientRefusal) << c;
        EXPECT_FALSE(OrificeRefusal(OrCoefficient, c)) << c;
    }
    EXPECT_FALSE(OrificeRefusal(OrHeadwater, "0.6"));
}

// Each copy breaks one thing: a negative head, or a zero head under the root that the area solve
// divides by. Others give unreadable or empty elevations, or an area of 1e308, whose flow would
// pass the largest double (about 1.8e308). The last is a zero area in the headwater solve.
TEST(OrificesCalc, FailuresThrow) {
    OrificeTexts below = Example();
    below[OrHeadwater] = "4";  // below the tailwater
    EXPECT_THROW(SolveOrifice(OrFlow, below, EnglishSystem), CalcError);
    OrificeTexts level = Example();
    level[OrFlow] = "3";
    level[OrHeadwater] = "5";  // no head: divides by zero
    EXPECT_THROW(SolveOrifice(OrArea, level, EnglishSystem), CalcError);
    OrificeTexts word = Example();
    word[OrTailwater] = "abc";
    EXPECT_THROW(SolveOrifice(OrFlow, word, EnglishSystem), CalcError);
    OrificeTexts empty = Example();
    empty[OrCentre] = "";
    EXPECT_THROW(SolveOrifice(OrFlow, empty, EnglishSystem), CalcError);
    OrificeTexts huge = Example();
    huge[OrArea] = "1e308";
    EXPECT_THROW(SolveOrifice(OrFlow, huge, EnglishSystem), CalcError);
    OrificeTexts noArea = Example();
    noArea[OrFlow] = "3";
    noArea[OrArea] = "0";
    EXPECT_THROW(SolveOrifice(OrHeadwater, noArea, EnglishSystem), CalcError);
}

// The metric texts follow each column's format, and the coefficient, having no units, converts to
// nothing. The way back converts m->value, not m->text, and must give the original number within a
// few units in the last place. So the value keeps more precision than its three-decimal text.
TEST(OrificesCalc, CellsConvertToMetricAndBack) {
    const char* row[] = {"10.77", "1.00", "0.600", "10.00", "2.000", "5.00"};
    const char* metric[] = {"0.305", "0.093", "", "3.048", "0.610", "1.524"};
    const char* english[] = {"10.77", "1.00", "", "10.00", "2.000", "5.00"};
    for (int c = 0; c < 6; ++c) {
        const auto m = ConvertOrificeCell(c, row[c], MetricSystem);
        if (c == OrCoefficient) {
            EXPECT_FALSE(m);
            continue;
        }
        ASSERT_TRUE(m) << c;
        EXPECT_EQ(m->text, metric[c]) << c;
        const auto e = ConvertOrificeCell(c, m->value, EnglishSystem);
        ASSERT_TRUE(e) << c;
        EXPECT_EQ(e->text, english[c]) << c;
        EXPECT_DOUBLE_EQ(*ReadNumericText(e->value), *ReadNumericText(row[c])) << c;
    }
    // Unreadable or empty text converts to nothing, not to zero.
    EXPECT_FALSE(ConvertOrificeCell(OrFlow, "abc", MetricSystem));
    EXPECT_FALSE(ConvertOrificeCell(OrFlow, "", MetricSystem));
    EXPECT_EQ(OrificeCellFormat(OrCentre, EnglishSystem), "#0.000");
    EXPECT_EQ(OrificeCellFormat(OrTailwater, MetricSystem), "###0.000");
}

}  // namespace
}  // namespace velmora::orifices_calc_test
