#include "tools/math/InterpolationCalc.h"

#include "frame/core/Checked.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

using Rows = std::vector<MathTextRow>;
const InterpolationPoints kLine{0, 0, 10, 100};

struct RowCase {
    InterpolationPoints points;
    InterpolationColumn typed;
    MathTextRow row;
    MathTextRow expected;
};

TEST(InterpolationCalc, ARowSolvesFromTheTypedCoordinate) {
    const auto X = InterpolationColumn::X, Y = InterpolationColumn::Y;
    const std::vector<RowCase> cases = {
        {kLine, X, {"2.5", ""}, {"2.50000", "25.00000"}},
        {kLine, Y, {"", "25"}, {"2.50000", "25.00000"}},
        // The typed cell wins over what the other one held.
        {kLine, X, {"-1", "999"}, {"-1.00000", "-10.00000"}},
        // A vertical line gives no Y; its X is read from any Y.
        {{1, 5, 1, 9}, X, {"3", ""}, {"3.00000", "No solution"}},
        {{1, 5, 1, 9}, Y, {"", "7"}, {"1.00000", "7.00000"}},
        {{0, 4, 10, 4}, Y, {"", "4"}, {"No solution", "4.00000"}},
        // Cells read as the entries are: a numeric text whole, other texts by their digits.
        {kLine, X, {"1E1", ""}, {"10.00000", "100.00000"}},
        {kLine, X, {"1-2", ""}, {"1.00000", "10.00000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row[0] + "|" + c.row[1]);
        MathTextRow row = c.row;
        EXPECT_TRUE(SolveInterpolationRow(c.points, c.typed, row));
        EXPECT_EQ(row, c.expected);
    }
    MathTextRow untouched{"", "5"};
    EXPECT_FALSE(SolveInterpolationRow(kLine, X, untouched));
    EXPECT_EQ(untouched, (MathTextRow{"", "5"}));
}

TEST(InterpolationCalc, PointsReadEmptyAsZeroAndExponentsWhole) {
    const InterpolationPoints p = ReadInterpolationPoints({"", "1E2", "-2.5", "3,000"});
    EXPECT_EQ(p.x1, 0);
    EXPECT_EQ(p.y1, 100);
    EXPECT_EQ(p.x2, -2.5);
    EXPECT_EQ(p.y2, 3000);
}

TEST(InterpolationCalc, TheTableIsRecomputedFromTheHeldColumn) {
    Rows rows = {{"2.5", "25"}, {"", ""}, {"No solution", "7"}, {"4", "abc"}};
    RecalculateInterpolationRows({0, 0, 10, 200}, PointChangeRule::HoldX, rows);
    EXPECT_EQ(rows, (Rows{{"2.50000", "50.00000"}, {"", ""}, {"No solution", "7"}, {"4.00000", "80.00000"}}));

    RecalculateInterpolationRows({0, 0, 20, 200}, PointChangeRule::HoldY, rows);
    EXPECT_EQ(rows, (Rows{{"5.00000", "50.00000"}, {"", ""}, {"0.70000", "7.00000"}, {"8.00000", "80.00000"}}));

    RecalculateInterpolationRows({3, 0, 3, 200}, PointChangeRule::HoldX, rows);
    EXPECT_EQ(rows[0], (MathTextRow{"5.00000", "no solution"}));

    Rows kept = rows;
    RecalculateInterpolationRows({0, 0, 1, 1}, PointChangeRule::ClearTable, rows);
    EXPECT_EQ(rows, kept);
}

TEST(InterpolationCalc, OutOfRangeValuesFailAndKeepTheRowsBefore) {
    MathTextRow row{"1E+300", ""};
    EXPECT_THROW(SolveInterpolationRow(kLine, InterpolationColumn::X, row), CalcError);
    EXPECT_EQ(row, (MathTextRow{"1E+300", ""}));
    row = {std::string(400, '9'), ""};
    EXPECT_THROW(SolveInterpolationRow(kLine, InterpolationColumn::X, row), CalcError);
    // A steep line: the Y of a modest X passes 1e12.
    row = {"5", ""};
    EXPECT_THROW(SolveInterpolationRow({0, 0, 1E-6, 1E+9}, InterpolationColumn::X, row), CalcError);
    // A point past what an entry shows.
    row = {"5", ""};
    EXPECT_THROW(SolveInterpolationRow({0, 0, 1E+300, 1E+300}, InterpolationColumn::X, row), CalcError);

    Rows rows = {{"", "7"}, {"1", ""}, {"1E+20", ""}, {"3", ""}};
    std::vector<bool> rewritten;
    EXPECT_THROW(RecalculateInterpolationRows(kLine, PointChangeRule::HoldX, rows, &rewritten), CalcError);
    EXPECT_EQ(rows, (Rows{{"", "7"}, {"1.00000", "10.00000"}, {"1E+20", ""}, {"3", ""}}));
    // Only the row worked before the failure is named: the window empties the others' figures.
    EXPECT_EQ(rewritten, (std::vector<bool>{false, true, false, false}));
}

}  // namespace
}  // namespace velmora
