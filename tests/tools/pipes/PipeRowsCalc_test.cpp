/*
 * Checks ReadPipeCells, which reads a row's four cell texts into a PipeEntry's diameter, length, n
 * and k, and ShownPipeFigure, which refuses any figure whose magnitude exceeds 1e12.
 */
#include "tools/pipes/PipeRowsCalc.h"

#include "frame/core/Checked.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(PipeRowsCalc, FourNumericCellsMakeAPipeAndAnyOtherCellFails) {
    // A leading dot, as in ".013", reads as 0.013.
    const PipeEntry p = ReadPipeCells({"6", "100", ".013", "0.5"});
    EXPECT_EQ(p.diameter, 6);
    EXPECT_EQ(p.length, 100);
    EXPECT_EQ(p.n, 0.013);
    EXPECT_EQ(p.k, 0.5);
    // Any one bad cell throws: empty, a lone dot, two dots, a value out of double range, or
    // letters.
    for (const char* bad : {"", ".", "1.2.3", "1e999", "x"})
        EXPECT_THROW(ReadPipeCells({"6", "100", bad, "0.5"}), CalcError) << bad;
}

TEST(PipeRowsCalc, FiguresBeyondATrillionAreNotShown) {
    // Exactly -1e12 comes back unchanged; the bound applies to magnitude, so both signs beyond it
    // throw.
    EXPECT_EQ(ShownPipeFigure(-1e12), -1e12);
    EXPECT_THROW(ShownPipeFigure(1.0000001e12), CalcError);
    EXPECT_THROW(ShownPipeFigure(-2e12), CalcError);
}

}  // namespace
}  // namespace velmora
