#include "frame/core/InGridRowSolver.h"

#include "frame/core/Checked.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(InGridRowSolver, OnlyARowWithExactlyThreeFilledCellsHasACellToSolve) {
    struct Case {
        RowCells cells;
        std::optional<int> solve;
    } cases[] = {
        {{"1", "2", "3", ""}, 3},
        {{"", "2", "3", "4"}, 0},
        {{"1", "", "3", "4"}, 1},
        // A cell of blanks counts as filled.
        {{"1", " ", "", "4"}, 2},
        {{"1", "2", "3", "4"}, std::nullopt},
        {{"1", "", "", "4"}, std::nullopt},
        {{"", "", "", ""}, std::nullopt},
        {{"1", "", "", ""}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CellToSolve(c.cells), c.solve) << c.cells[0] << c.cells[1] << c.cells[2];
}

TEST(InGridRowSolver, AnEditChangesTheRowOnlyWhenSomeCellDiffers) {
    EXPECT_FALSE(RowChanged({"1", "", "3", "4"}, {"1", "", "3", "4"}));
    EXPECT_TRUE(RowChanged({"1", "", "3", "4"}, {"1", "2", "3", "4"}));
    EXPECT_TRUE(RowChanged({"1", "", "3", "4"}, {"1", " ", "3", "4"}));
    EXPECT_TRUE(RowChanged({"", "", "", ""}, {"12", "", "", ""}));
}

// A product of the four columns' quantities, p = a·b·c, solved for any of them.
InGridRowInstance Product(bool allCells) {
    InGridRowInstance i;
    i.relation = [](int column, const RowNumbers& v, MeasurementSystem) {
        switch (column) {
        case 0: return v[1] * v[2] * v[3];
        case 1: return CheckedDiv(v[0], v[2] * v[3]);
        case 2: return CheckedDiv(v[0], v[1] * v[3]);
        default: return CheckedDiv(v[0], v[1] * v[2]);
        }
    };
    i.cellFormat = [](int column, MeasurementSystem) { return column == 1 ? std::string("0.000") : std::string("0.0"); };
    i.writesAllCells = allCells;
    return i;
}

TEST(InGridRowSolver, ASolveWritesFullValuesAndFormattedTexts) {
    const RowSolveOutcome all = SolveRowCells(Product(true), {"", "2", "0.125", " 4x"}, 0, EnglishSystem);
    ASSERT_FALSE(all.refusal);
    EXPECT_EQ(all.writes[0]->value, "1");
    EXPECT_EQ(all.writes[0]->text, "1.0");
    EXPECT_EQ(all.writes[1]->text, "2.000");
    // The shown text rounds; the value keeps every digit.
    EXPECT_EQ(all.writes[2]->value, "0.125");
    EXPECT_EQ(all.writes[2]->text, "0.1");
    EXPECT_EQ(all.writes[3]->value, "4");

    const RowSolveOutcome one = SolveRowCells(Product(false), {"6", "2", "3", "99"}, 3, EnglishSystem);
    EXPECT_EQ(one.writes[3]->value, "1");
    EXPECT_FALSE(one.writes[0] || one.writes[1] || one.writes[2]);
}

TEST(InGridRowSolver, ATinySolvedValueIsKeptWholeAndReadsBack) {
    // The kept value of a tiny figure is a long plain text (no exponent in a
    // cell) that the next solve reads back as the same number; only the
    // shown text is short.
    const RowSolveOutcome out = SolveRowCells(Product(true), {"", "1e-200", "1e-100", "2.5"}, 0, EnglishSystem);
    const std::string& kept = out.writes[0]->value;
    EXPECT_EQ(kept, "0." + std::string(299, '0') + "25");
    EXPECT_EQ(kept.find_first_of("eE"), std::string::npos);
    EXPECT_EQ(out.writes[0]->text, "0.0");
    EXPECT_DOUBLE_EQ(ReadRowNumbers({kept, "", "", ""})[0], 2.5e-300);
}

TEST(InGridRowSolver, FailuresAndRefusalsWriteNothing) {
    // A blank cell reads 0 and divides by zero.
    EXPECT_THROW(SolveRowCells(Product(true), {"6", "", "3", "9"}, 3, EnglishSystem), CalcError);
    // A result beyond 1e12 is not shown.
    EXPECT_THROW(SolveRowCells(Product(true), {"", "1000000", "1000000", "1000000.5"}, 0, EnglishSystem), CalcError);
    // A digit run beyond the range of a double.
    EXPECT_THROW(SolveRowCells(Product(true), {"", std::string(400, '9'), "1", "1"}, 0, EnglishSystem), CalcError);
    InGridRowInstance refusing = Product(false);
    refusing.refusal = [](int column, const RowNumbers& v) -> std::optional<std::string> {
        if (column != 3 && v[3] <= 0) return "Head cannot be zero or less.";
        return std::nullopt;
    };
    const RowSolveOutcome refused = SolveRowCells(refusing, {"", "2", "3", "0"}, 0, EnglishSystem);
    EXPECT_EQ(refused.refusal, "Head cannot be zero or less.");
    EXPECT_FALSE(refused.writes[0]);
}

}  // namespace
}  // namespace velmora
