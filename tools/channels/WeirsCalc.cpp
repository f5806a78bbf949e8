/*
 * Implements the weir relation for both the entries and the in-grid row solver. WeirRefusal is
 * asked before SolveWeir, so a solve with a bad head never reaches the arithmetic. WeirCellFormat
 * and ConvertWeirCell give one format per column, whichever path writes or converts the cell.
 */
#include "tools/channels/WeirsCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"

namespace velmora {

std::optional<std::string> WeirRefusal(int quantity, const RowNumbers& values) {
    // !(x > 0) refuses zero, negatives and NaN alike; when the head itself is sought, its slot is
    // not checked.
    if (quantity != WrHead && !(values[WrHead] > 0)) return std::string(WeirHeadRefusal);
    return std::nullopt;
}

double SolveWeir(int quantity, const RowNumbers& known) {
    if (quantity < 0 || quantity >= RowSolverColumns) throw CalcError("no such quantity");
    // The sought quantity's own cell plays no part.
    RowNumbers values = known;
    // Zeroed so the four Finite reads below never see the sought slot's old content.
    values[static_cast<size_t>(quantity)] = 0.0;
    const double Q = Finite(values[WrFlow]);
    const double L = Finite(values[WrLength]);
    const double C = Finite(values[WrCoefficient]);
    const double H = Finite(values[WrHead]);
    double result = 0.0;
    switch (quantity) {
    // Example: C = 3.33, L = 10, H = 4 gives H^1.5 = 8 and Q = 266.4.
    case WrFlow: result = Finite(CheckedPow(H, 1.5) * Finite(C * L)); break;
    case WrLength: result = CheckedDiv(Q, Finite(CheckedPow(H, 1.5) * C)); break;
    case WrCoefficient: result = CheckedDiv(Q, Finite(CheckedPow(H, 1.5) * L)); break;
    // Reversing that example: 266.4 / 33.3 = 8, and 8^(2/3) = 4.
    case WrHead: result = CheckedPow(CheckedDiv(Q, Finite(C * L)), 2.0 / 3.0); break;
    default: throw CalcError("no such quantity");
    }
    return CheckedShown(result);
}

// Any column outside 0 to 3 gets an empty format.
std::string WeirCellFormat(int column, MeasurementSystem system) {
    switch (column) {
    case WrFlow: return DisplayFormatFor(system, "Flow");
    case WrLength:
    case WrHead: return DisplayFormatFor(system, "Length");
    case WrCoefficient: return DisplayFormatFor(system, "Friction");
    default: return {};
    }
}

InGridRowInstance WeirRowInstance() {
    InGridRowInstance instance;
    // The system argument is ignored: the relation has the same form in both systems because C is
    // itself converted.
    instance.relation = [](int column, const RowNumbers& row, MeasurementSystem) { return SolveWeir(column, row); };
    instance.cellFormat = WeirCellFormat;
    instance.writesAllCells = false;
    instance.refusal = WeirRefusal;
    instance.rowCheckEnablesPrint = false;
    instance.rowCopySuppressedWhileAdding = true;
    return instance;
}

// Columns outside 0 to 3 give no conversion.
std::optional<ConvertedCell> ConvertWeirCell(int column, std::string_view text, MeasurementSystem towards) {
    switch (column) {
    case WrFlow: return ConvertNumericCell(text, FlowFactor, towards, DisplayFormatFor(towards, "Flow"));
    case WrLength:
    case WrHead: return ConvertNumericCell(text, LengthFactor, towards, DisplayFormatFor(towards, "Length"));
    case WrCoefficient: return ConvertNumericCell(text, WeirCoefficientFactor, towards, "#0.000");
    default: return std::nullopt;
    }
}

}  // namespace velmora
