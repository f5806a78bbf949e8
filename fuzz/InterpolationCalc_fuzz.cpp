// Interpolation: whatever the points and cells hold, only CalcError escapes;
// a solved row holds plain "0.00000" numbers or a no-solution text; the
// table's recalculation leaves rows without a number in the held column as
// they were, and names as worked exactly the rows it rewrote before any failure.
#include "MathGridFuzz.h"
#include "tools/math/InterpolationCalc.h"

namespace {

void CheckCell(const std::string& cell, const std::string& before) {
    using namespace velmora;
    if (cell == before || cell == InterpolationRowNoSolution || cell == InterpolationTableNoSolution) return;
    fuzz::CheckShownText(cell, "cell");
    const std::size_t point = cell.find('.');
    if (point == std::string::npos || cell.size() - point != 6) fuzz::Fail("not five decimals", cell);
    if (std::fabs(LeadingNumber(cell)) > LargestShownValue + 1) fuzz::Fail("past the shown range", cell);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    std::array<std::string, 4> texts;
    for (auto& t : texts) t = fuzz::Cell(in);
    const InterpolationPoints points = ReadInterpolationPoints(texts);
    const auto rule = static_cast<PointChangeRule>(in.Byte() % 3);
    const std::vector<MathTextRow> rows = fuzz::Rows(in);

    for (const MathTextRow& original : rows) {
        for (auto typed : {InterpolationColumn::X, InterpolationColumn::Y}) {
            MathTextRow row = original;
            bool solved = false;
            fuzz::OnlyCalcError([&] { solved = SolveInterpolationRow(points, typed, row); });
            if (!solved) {
                if (row != original) fuzz::Fail("a row changed without a solution", original[0]);
                continue;
            }
            for (int c = 0; c < 2; ++c) CheckCell(row[static_cast<size_t>(c)], std::string("\x01"));
            MathTextRow swapped = original;
            const InterpolationPoints other{points.x2, points.y2, points.x1, points.y1};
            fuzz::OnlyCalcError([&] { SolveInterpolationRow(other, typed, swapped); });
            if (swapped != row) fuzz::Fail("the row depends on the order of the points", swapped[0] + "|" + swapped[1]);
        }
    }
    std::vector<MathTextRow> table = rows;
    std::vector<bool> rewritten;
    bool finished = false;
    fuzz::OnlyCalcError([&] {
        RecalculateInterpolationRows(points, rule, table, &rewritten);
        finished = true;
    });
    const bool failed = !finished;
    if (rewritten.size() != rows.size()) fuzz::Fail("rewritten rows not sized to the table", "");
    // The rows it names as worked are exactly those it changed or may have: a
    // row it did not work (after a failure, or without a held number) is as it was.
    bool past = false;
    for (std::size_t r = 0; r < table.size(); ++r) {
        const int held = rule == PointChangeRule::HoldY ? 1 : 0;
        const bool heldNumber = rule != PointChangeRule::ClearTable && IsNumericText(rows[r][static_cast<size_t>(held)]);
        if (rewritten[r] && (!heldNumber || past)) fuzz::Fail("a row named worked that was not", rows[r][0]);
        if (!rewritten[r] && table[r] != rows[r]) fuzz::Fail("a row not named worked changed", rows[r][0]);
        if (heldNumber && !rewritten[r]) {
            if (!failed) fuzz::Fail("a held number left unworked by a run that ended well", rows[r][0]);
            past = true;
        }
    }
    for (std::size_t r = 0; r < table.size(); ++r) {
        const int held = rule == PointChangeRule::HoldY ? 1 : 0;
        if (rule == PointChangeRule::ClearTable || !IsNumericText(rows[r][static_cast<size_t>(held)])) {
            if (table[r] != rows[r]) {
                // Rows after a failure keep their texts; rows before it are rewritten. Only held numbers change.
                fuzz::Fail("a row without a held number changed", rows[r][0]);
            }
            continue;
        }
        for (int c = 0; c < 2; ++c) CheckCell(table[r][static_cast<size_t>(c)], rows[r][static_cast<size_t>(c)]);
    }
    return 0;
}
