// The weir, in the entries and row by row: only CalcError escapes, every
// solved figure is finite and at most 1e12, every written or converted cell
// text plain, and a refused head writes nothing.
#include "FuzzSupport.h"
#include "frame/core/NumberText.h"
#include "tools/channels/WeirsCalc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines in(data, size);
    const MeasurementSystem system = in.Choice(1, 2);
    const int quantity = in.Choice(0, 3);
    RowCells cells;
    for (std::string& c : cells) c = in.Next();
    const RowNumbers values = ReadRowNumbers(cells);
    fuzz::OnlyCalcError([&] {
        if (WeirRefusal(quantity, values)) return;
        const double v = SolveWeir(quantity, values);
        fuzz::CheckShown(v, "solved quantity");
        fuzz::CheckShownText(FormatPattern(v, "####0.000"), "solved text", fuzz::ShownTextLength);
    });
    fuzz::OnlyCalcError([&] {
        const RowSolveOutcome out = SolveRowCells(WeirRowInstance(), cells, quantity, system);
        for (int c = 0; c < 4; ++c) {
            const auto& write = out.writes[static_cast<size_t>(c)];
            if (write && (c != quantity || out.refusal)) fuzz::Fail("only the solved cell is written", write->value);
            if (!write) continue;
            fuzz::CheckShownText(write->value, "cell value", 400);
            fuzz::CheckShownText(write->text, "cell text", fuzz::ShownTextLength);
        }
    });
    for (int c = 0; c < 4; ++c) {
        if (const auto cell = ConvertWeirCell(c, cells[static_cast<size_t>(c)], system)) {
            fuzz::CheckShownText(cell->text, "converted text", fuzz::ShownTextLength);
            fuzz::CheckShownText(cell->value, "converted value", 400);
        }
    }
    return 0;
}
