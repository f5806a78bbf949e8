// In-grid row solving with the relations the windows solve in their grids:
// the weir, the orifice (centre and tailwater given beside the row) and the
// sewer pipe. The cell to solve is the one blank cell of three filled ones; a
// solve either throws CalcError, refuses with the relation's own text and
// writes nothing, or writes the relation's own answer into the solved cell,
// every written figure plain and no larger than 1e12.
#include "FuzzSupport.h"
#include "frame/core/InGridRowSolver.h"
#include "frame/core/NumberText.h"
#include "tools/channels/OrificesCalc.h"
#include "tools/channels/SewerPipeCalc.h"
#include "tools/channels/WeirsCalc.h"

#include <cmath>
#include <string>

namespace {

using namespace velmora;

// Flow, area, coefficient and headwater in the grid; the orifice's centre and
// tailwater elevations come from beside it, as the window's entries give them.
InGridRowInstance OrificeRowInstance(const std::string& centre, const std::string& tailwater) {
    InGridRowInstance instance;
    instance.relation = [centre, tailwater](int column, const RowNumbers& row, MeasurementSystem system) {
        OrificeTexts texts;
        for (int c = 0; c < 4; ++c) texts[static_cast<size_t>(c)] = c == column ? "" : FullText(row[static_cast<size_t>(c)]);
        texts[OrCentre] = centre;
        texts[OrTailwater] = tailwater;
        return SolveOrifice(column, texts, system).value;
    };
    instance.cellFormat = OrificeCellFormat;
    instance.refusal = [](int column, const RowNumbers& row) {
        return OrificeRefusal(column, FullText(row[OrCoefficient]));
    };
    return instance;
}

InGridRowInstance SewerRowInstance() {
    InGridRowInstance instance;
    instance.relation = [](int column, const RowNumbers& row, MeasurementSystem system) {
        return SolveSewerPipe(column, row, system);
    };
    instance.cellFormat = SewerCellFormat;
    instance.refusal = SewerPipeRefusal;
    return instance;
}

}  // namespace

// Seeds are text, one entry a line: the relation (0 weir, 1 orifice, 2 sewer
// pipe), the system, the column to solve, whether every cell is rewritten,
// the four cells, then the orifice's centre and tailwater.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Lines in(data, size);
    const int relation = in.Choice(0, 2);
    const MeasurementSystem system = in.Choice(1, 2);
    const int column = in.Choice(0, 3);
    const bool writesAll = in.Choice(0, 1) == 1;
    RowCells cells;
    for (auto& cell : cells) cell = in.Next().substr(0, 40);
    const std::string centre = in.Next().substr(0, 40), tailwater = in.Next().substr(0, 40);

    if (const auto blank = CellToSolve(cells)) {
        if (!cells[static_cast<size_t>(*blank)].empty()) fuzz::Fail("the solved cell is the blank one", "");
    }
    InGridRowInstance instance = relation == 0   ? WeirRowInstance()
                                 : relation == 1 ? OrificeRowInstance(centre, tailwater)
                                                 : SewerRowInstance();
    // The weir writes its solved cell alone; the others are tried both ways.
    if (relation != 0) instance.writesAllCells = writesAll;
    const RowNumbers numbers = ReadRowNumbers(cells);
    fuzz::OnlyCalcError([&] {
        const RowSolveOutcome out = SolveRowCells(instance, cells, column, system);
        if (out.refusal) {
            if (*out.refusal != WeirHeadRefusal && *out.refusal != OrificeCoefficientRefusal &&
                *out.refusal != SewerRoughnessRefusal)
                fuzz::Fail("refusal text", *out.refusal);
            for (const auto& write : out.writes)
                if (write) fuzz::Fail("a refused solve wrote", write->value);
            return;
        }
        const auto& solved = out.writes[static_cast<size_t>(column)];
        if (!solved) fuzz::Fail("the solved cell is not written", cells[static_cast<size_t>(column)]);
        for (int c = 0; c < RowSolverColumns; ++c) {
            const auto& write = out.writes[static_cast<size_t>(c)];
            if (!write) {
                if (instance.writesAllCells) fuzz::Fail("a cell left unwritten", cells[static_cast<size_t>(c)]);
                continue;
            }
            if (!instance.writesAllCells && c != column) fuzz::Fail("only the solved cell is written", write->value);
            // Kept at full precision: a tiny figure's plain text is long.
            fuzz::CheckShownText(write->value, "cell value", 400);
            fuzz::CheckShownText(write->text, "cell text", fuzz::ShownTextLength);
            if (!ReadNumericText(write->value)) fuzz::Fail("cell value reads back", write->value);
        }
        // The written answer is the relation's own.
        const double written = *ReadNumericText(solved->value);
        const double direct = instance.relation(column, numbers, system);
        if (std::fabs(written - direct) > 1e-14 * std::fabs(direct)) fuzz::Fail("not the relation's answer", solved->value);
    });
    return 0;
}
