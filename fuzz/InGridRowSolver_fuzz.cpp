// In-grid row solving on any row texts: the cell to solve is the one blank
// cell of three filled ones, and a solve either throws CalcError or writes
// finite, plain figures no larger than 1e12.
#include "FuzzSupport.h"
#include "frame/core/Checked.h"
#include "frame/core/InGridRowSolver.h"
#include "frame/core/NumberText.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    RowCells cells;
    for (auto& cell : cells) cell = in.Text();
    if (const auto column = CellToSolve(cells)) {
        if (!cells[static_cast<size_t>(*column)].empty()) fuzz::Fail("the solved cell is the blank one", "");
    }
    // Q = C·L·H^1.5, solved for any of its four quantities.
    InGridRowInstance weir;
    weir.relation = [](int column, const RowNumbers& v, MeasurementSystem) {
        const double h15 = CheckedPow(v[3], 1.5);
        switch (column) {
        case 0: return h15 * (v[2] * v[1]);
        case 1: return CheckedDiv(v[0], h15 * v[2]);
        case 2: return CheckedDiv(v[0], h15 * v[1]);
        default: return CheckedPow(CheckedDiv(v[0], v[1] * v[2]), 2.0 / 3.0);
        }
    };
    weir.cellFormat = [](int, MeasurementSystem system) { return DisplayFormatFor(system, "Length"); };
    weir.writesAllCells = in.Bool();
    const int column = static_cast<int>(in.Int(0, 3));
    fuzz::OnlyCalcError([&] {
        const RowSolveOutcome out = SolveRowCells(weir, cells, column, static_cast<MeasurementSystem>(in.Int(1, 2)));
        for (const auto& write : out.writes) {
            if (!write) continue;
            // Kept at full precision: a tiny figure's plain text is long.
            fuzz::CheckPlainText(write->value, "cell value", 400);
            fuzz::CheckPlainText(write->text, "cell text");
            const auto v = ReadNumericText(write->value);
            if (!v || std::abs(*v) > 1e12) fuzz::Fail("written value beyond 1e12", write->value);
        }
    });
    return 0;
}
