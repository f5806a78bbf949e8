#include "tools/math/InterpolationCalc.h"

#include "frame/core/TypedLine.h"

#include <optional>

namespace velmora {

namespace {

std::string CellText(double value) { return FormatPattern(MathShown(value), InterpolationCellPattern); }

// Fills one row from its held column; both texts are made before either is written.
void FillRow(const InterpolationPoints& p, InterpolationColumn held, const std::string& noSolution, MathTextRow& row) {
    // Points beyond what the entries can show give no line to trust.
    for (double point : {p.x1, p.y1, p.x2, p.y2}) MathShown(point);
    const bool fromX = held == InterpolationColumn::X;
    const int h = fromX ? 0 : 1, o = fromX ? 1 : 0;
    const double v = ReadMathNumber(row[h]);
    const double a1 = fromX ? p.x1 : p.y1, a2 = fromX ? p.x2 : p.y2;
    const double b1 = fromX ? p.y1 : p.x1, b2 = fromX ? p.y2 : p.x2;
    const std::string heldText = CellText(v);
    // The line's value at a typed coordinate, on the decimals: none when the
    // two points share the held coordinate.
    const std::optional<double> other = DecimalLineValue(a1, b1, a2, b2, v);
    const std::string otherText = other ? CellText(*other) : noSolution;
    row[o] = otherText;
    row[h] = heldText;
}

}  // namespace

InterpolationPoints ReadInterpolationPoints(const std::array<std::string, 4>& texts) {
    return {ReadMathNumber(texts[0]), ReadMathNumber(texts[1]), ReadMathNumber(texts[2]), ReadMathNumber(texts[3])};
}

bool SolveInterpolationRow(const InterpolationPoints& points, InterpolationColumn typed, MathTextRow& row) {
    if (row[static_cast<int>(typed)].empty()) return false;
    FillRow(points, typed, InterpolationRowNoSolution, row);
    return true;
}

void RecalculateInterpolationRows(const InterpolationPoints& points, PointChangeRule rule,
                                  std::vector<MathTextRow>& rows, std::vector<bool>* rewritten) {
    if (rewritten) rewritten->assign(rows.size(), false);
    if (rule == PointChangeRule::ClearTable) return;
    const InterpolationColumn held = rule == PointChangeRule::HoldX ? InterpolationColumn::X : InterpolationColumn::Y;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (!IsNumericText(rows[r][static_cast<int>(held)])) continue;
        FillRow(points, held, InterpolationTableNoSolution, rows[r]);
        if (rewritten) (*rewritten)[r] = true;
    }
}

}  // namespace velmora
