// Equivalent lengths, in the entries and solved row by row: only CalcError
// escapes, every solved figure is finite and at most 1e12, every written
// cell text plain, the kept values at full precision and readable.
#include "FuzzSupport.h"
#include "frame/core/InGridRowSolver.h"
#include "frame/core/NumberText.h"
#include "tools/pipes/EquivalentLengthCalc.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const MeasurementSystem system = static_cast<MeasurementSystem>(in.Int(1, 2));
    const int quantity = static_cast<int>(in.Int(0, 3));
    const RowNumbers values{in.Number(), in.Number(), in.Number(), in.Number()};
    fuzz::OnlyCalcError([&] {
        const double v = SolveEquivalentLength(quantity, values, system);
        fuzz::CheckFinite(v, "solved quantity");
        if (std::abs(v) > 1e12) fuzz::Fail("solved quantity beyond 1e12", ShortestText(v));
        fuzz::CheckShownText(FormatPattern(v, EquivalentLengthSolvedFormat(quantity, system)), "solved text");
    });
    RowCells cells;
    for (auto& cell : cells) cell = in.Text();
    fuzz::OnlyCalcError([&] {
        const RowSolveOutcome out = SolveRowCells(EquivalentLengthRowInstance(), cells, quantity, system);
        for (const auto& write : out.writes) {
            if (!write) fuzz::Fail("every cell is written", "");
            // The value is kept at full precision (a tiny figure's plain
            // text runs to some 340 characters) and must read back; only
            // the shown text is short.
            fuzz::CheckShownText(write->value, "cell value", 400);
            if (!ReadNumericText(write->value)) fuzz::Fail("cell value reads back", write->value);
            fuzz::CheckShownText(write->text, "cell text");
        }
    });
    if (const auto row = ConvertEquivalentLengthRow(cells[0], cells[3], system)) {
        fuzz::CheckShownText(row->diameterText, "converted diameter", 400);
        if (row->lengthText) fuzz::CheckShownText(*row->lengthText, "converted length", 400);
    }
    return 0;
}
