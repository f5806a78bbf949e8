#include "frame/core/GradeLines.h"

#include "frame/core/Checked.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

Decimal D(double typed) { return Decimal::Of(typed); }

}  // namespace

// The crossing of a back line leaving the beginning point and an ahead line
// through the end point (dx, dy from it): runs from both ends come from the
// exact numerators, so an end point on a line is the crossing and a crossing
// at a decimal half stays on it.
TEST(GradeLineCrossing, RunsFromEitherEnd) {
    struct Row {
        Decimal dx, dy, g1, g2;
        bool meets;
        double run, runToEnd, rise;
    };
    const Row rows[] = {
        {D(100), D(1), D(0.04), D(0), true, 25, 75, 1},
        // The elevations' difference taken on their decimals (0.75, where
        // binary gives 0.75000000000000568), at survey size too.
        {D(10), D(100.07) - D(99.32), D(0.25), D(-0.25), true, 6.5, 3.5, 1.625},
        {D(5000010) - D(5000000), D(5000000.82) - D(5000000.07), D(0.25), D(-0.25), true, 6.5, 3.5, 1.625},
        // The beginning point on the ahead line, the end point on the back line.
        {D(50), D(-1.5), D(0.02), D(-0.03), true, 0, 50, 0},
        {D(50), D(1), D(0.02), D(-0.03), true, 50, 0, 1},
        // Equal grades on one line: the beginning point.
        {D(20), D(0.4), D(0.02), D(0.02), true, 0, 20, 0},
        // The chord above both grades, below both: the lines part between the points.
        {D(10), D(1), D(0.02), D(0.05), false, 0, 0, 0},
        {D(10), D(-1), D(0.02), D(0.05), false, 0, 0, 0},
    };
    for (const Row& r : rows) {
        const auto c = GradeLineCrossing(r.dx, r.dy, r.g1, r.g2);
        ASSERT_EQ(c.has_value(), r.meets) << r.dx.Text() << " " << r.dy.Text();
        if (!c) continue;
        EXPECT_EQ(c->run, r.run) << r.dx.Text() << " " << r.dy.Text();
        EXPECT_EQ(c->runToEnd, r.runToEnd) << r.dx.Text() << " " << r.dy.Text();
        EXPECT_EQ(c->rise, r.rise) << r.dx.Text() << " " << r.dy.Text();
    }
    EXPECT_THROW(GradeLineCrossing(D(0), D(1), D(0.02), D(-0.03)), CalcError);
}

// On a grade line or a hair off it, at survey stations: a run of 200,000 on a
// grade of 2% rises 4000 exactly, and an elevation typed 0.0001 higher or
// lower is off the line (its chord grade is 5e-10 off, inside any binary
// tolerance of the grades), so the lines cross just past the point or part.
TEST(GradeLineCrossing, OnALineIsDecidedOnTheDecimals) {
    const Decimal run = D(5200000) - D(5000000);
    const Decimal back = D(0.03), ahead = D(0.02);
    struct Row {
        const char* what;
        double endElevation;  // from 1234.5678 at the beginning
        bool meets;
        double fromBeginning, toEnd, rise;
    };
    const Row rows[] = {
        {"the beginning point on the ahead line", 5234.5678, true, 0, 200000, 0},
        {"a hair above the ahead line", 5234.5679, true, 0.01, 199999.99, 0.0003},
        {"a hair below both", 5234.5677, false, 0, 0, 0},
        {"the end point on the back line", 7234.5678, true, 200000, 0, 6000},
        {"a hair below the back line", 7234.5677, true, 199999.99, 0.01, 5999.9997},
        {"a hair above both", 7234.5679, false, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const Decimal rise = D(r.endElevation) - D(1234.5678);
        const auto c = GradeLineCrossing(run, rise, back, ahead);
        ASSERT_EQ(c.has_value(), r.meets);
        if (!c) continue;
        EXPECT_DOUBLE_EQ(c->run, r.fromBeginning);
        EXPECT_DOUBLE_EQ(c->runToEnd, r.toEnd);
        EXPECT_DOUBLE_EQ(c->rise, r.rise);
    }
    // Equal grades: a point on their line is the beginning point; a hair off, no crossing.
    ASSERT_TRUE(GradeLineCrossing(run, D(4000), ahead, ahead).has_value());
    EXPECT_FALSE(GradeLineCrossing(run, D(5234.5679) - D(1234.5678), ahead, ahead).has_value());
}
