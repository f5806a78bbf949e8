/*
 * Checks SolveEquivalentLength, which solves one of diameter, Manning's n, minor loss K and
 * equivalent length from the other three, along with each row's display formats and the unit
 * conversion of a grid row. One worked English example is solved for its length and then back for
 * every other slot. The metric case is compared with the formula written out, and zero, negative
 * and too-large inputs must throw CalcError or give zero. ConvertEquivalentLengthRow is traced
 * both ways and at the edge of the largest showable value.
 */
#include "tools/pipes/EquivalentLengthCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

TEST(EquivalentLengthCalc, TheWorkedExampleAndItsThreeInverses) {
    // Slots are diameter, n, K and length; the length slot is left 0 because it is the one being
    // solved.
    const RowNumbers given{12, 0.013, 0.5, 0};
    const double le = SolveEquivalentLength(ElLength, given, EnglishSystem);
    EXPECT_EQ(FormatPattern(le, "0.000000"), "15.976748");
    const RowNumbers full{12, 0.013, 0.5, le};
    // Each slot solved back from the other three must return the value it held, within 1e-12
    // relative (absolute below 1).
    for (int q = 0; q < 4; ++q) {
        RowNumbers others = full;
        others[static_cast<size_t>(q)] = 12345;  // the solved slot is never read
        EXPECT_NEAR(SolveEquivalentLength(q, others, EnglishSystem), full[static_cast<size_t>(q)],
                    1e-12 * std::max(1.0, full[static_cast<size_t>(q)]))
            << q;
    }
    // Le is proportional to K: a quarter of 0.5 gives a quarter of 15.976748, which is 3.994187.
    EXPECT_EQ(FormatPattern(SolveEquivalentLength(ElLength, {12, 0.013, 0.125, 0}, EnglishSystem), "0.000000"),
              "3.994187");
}

TEST(EquivalentLengthCalc, MetricUsesItsOwnConstants) {
    // 300 mm, R 0.075 m: Le = K·R^(4/3) / (2g·n²).
    const double le = SolveEquivalentLength(ElLength, {300, 0.013, 0.5, 0}, MetricSystem);
    // D of 300 mm is 0.3 m, so R = D/4 = 0.075 m, and g is 9.81.
    EXPECT_NEAR(le, 0.5 * std::pow(0.075, 4.0 / 3.0) / (2 * 9.81 * 0.013 * 0.013), 1e-12);
}

TEST(EquivalentLengthCalc, ZeroDenominatorsFailAndZeroNumeratorsGiveZero) {
    // The empty entry of each Solve reads 0.
    EXPECT_THROW(SolveEquivalentLength(ElDiameter, {0, 0.013, 0, 16}, EnglishSystem), CalcError);
    EXPECT_THROW(SolveEquivalentLength(ElRoughness, {12, 0, 0.5, 0}, EnglishSystem), CalcError);
    EXPECT_THROW(SolveEquivalentLength(ElMinorLoss, {0, 0.013, 0, 16}, EnglishSystem), CalcError);
    EXPECT_THROW(SolveEquivalentLength(ElLength, {12, 0, 0.5, 0}, EnglishSystem), CalcError);
    // A zero numerator instead gives 0: n when solving D, and K when solving Le.
    EXPECT_EQ(SolveEquivalentLength(ElDiameter, {0, 0, 0.5, 16}, EnglishSystem), 0.0);
    EXPECT_EQ(SolveEquivalentLength(ElLength, {12, 0.013, 0, 0}, EnglishSystem), 0.0);
    // A negative diameter has no hydraulic radius to a fractional power; huge results are not shown.
    EXPECT_THROW(SolveEquivalentLength(ElLength, {-12, 0.013, 0.5, 0}, EnglishSystem), CalcError);
    // With n = 1e-9, n² is tiny and Le grows too large to show, so it throws; a system value of 3
    // is refused.
    EXPECT_THROW(SolveEquivalentLength(ElLength, {12, 1e-9, 0.5, 0}, EnglishSystem), CalcError);
    EXPECT_THROW(SolveEquivalentLength(ElLength, {12, 0.013, 0.5, 0}, 3), CalcError);
}

TEST(EquivalentLengthCalc, RowFormatsAndConversion) {
    EXPECT_EQ(EquivalentLengthSolvedFormat(ElRoughness, EnglishSystem), "####0.00000");
    EXPECT_EQ(EquivalentLengthSolvedFormat(ElMinorLoss, MetricSystem), "###0.000");
    EXPECT_EQ(EquivalentLengthAddedFormat(ElMinorLoss, EnglishSystem), "#0.000");
    EXPECT_EQ(EquivalentLengthAddedFormat(ElDiameter, EnglishSystem), "###0.00");

    // 8 in is 203.2 mm and 10 ft is 3.048 m.
    const auto metric = ConvertEquivalentLengthRow("8", "10", MetricSystem);
    ASSERT_TRUE(metric);
    EXPECT_EQ(metric->diameterText, "203.200");
    EXPECT_EQ(*metric->lengthText, "3.048");
    // The converted values, not the texts, are fed back, so the round trip returns exactly 8.00
    // and 10.00.
    const auto back = ConvertEquivalentLengthRow(metric->diameterValue, *metric->lengthValue, EnglishSystem);
    EXPECT_EQ(back->diameterText, "8.00");
    EXPECT_EQ(*back->lengthText, "10.00");
    // A blank or non-numeric length stays; a non-numeric diameter leaves the row alone.
    EXPECT_FALSE(ConvertEquivalentLengthRow("8", "", MetricSystem)->lengthValue);
    EXPECT_FALSE(ConvertEquivalentLengthRow("abc", "10", MetricSystem));
    EXPECT_FALSE(ConvertEquivalentLengthRow("8", "10", 3));
    EXPECT_FALSE(metric->unshowable);
    // A cell too large to show in the new system is emptied, never kept in the old unit.
    const auto wide = ConvertEquivalentLengthRow("100000000000", "10", MetricSystem);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->diameterText, "");
    EXPECT_EQ(*wide->lengthText, "3.048");
    EXPECT_TRUE(wide->unshowable);
    const auto large = ConvertEquivalentLengthRow("8", "400000000000", EnglishSystem);
    ASSERT_TRUE(large);
    // 4e11 m is about 1.31e12 ft, too large to show; the length value is an empty string, not an
    // absent one.
    EXPECT_EQ(large->lengthValue, "");
    EXPECT_TRUE(large->unshowable);
    const auto longest = ConvertEquivalentLengthRow("8", "300000000000", EnglishSystem);
    // 3e11 m is 984251968503.94 ft and still shows, so the limit falls between these two lengths.
    EXPECT_EQ(*longest->lengthText, "984251968503.94");
    EXPECT_FALSE(longest->unshowable);
}

}  // namespace
}  // namespace velmora
