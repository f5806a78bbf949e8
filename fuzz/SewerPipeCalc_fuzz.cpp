// The sewer pipe: only CalcError escapes, every solved figure and velocity is
// finite and shown plainly within 1e12, and converted rows are plain texts.
#include "FuzzSupport.h"
#include "frame/core/NumberText.h"
#include "tools/channels/SewerPipeCalc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines in(data, size);
    const MeasurementSystem system = in.Choice(1, 2);
    // The quantity, 0 to 3, chooses which of the four row values is solved from the others.
    const int quantity = in.Choice(0, 3);
    RowCells texts;
    RowNumbers values{};
    for (int i = 0; i < 4; ++i) {
        texts[static_cast<size_t>(i)] = in.Next();
        // The numbers are read from the same texts, so the refusal check and the solver see the
        // entries as typed.
        values[static_cast<size_t>(i)] = SewerEntryNumber(texts[static_cast<size_t>(i)]);
    }
    // Indexed by quantity, so the order must follow the quantity numbers: 0 gives the flow's
    // format and 3 the positive percent's.
    const char* kinds[] = {"Flow", "SmallLength", "Friction", "PositivePercent"};
    fuzz::OnlyCalcError([&] {
        // Combinations the calculator refuses are skipped before solving.
        if (SewerPipeRefusal(quantity, values)) return;
        const double v = SolveSewerPipe(quantity, values, system);
        fuzz::CheckShown(v, "solved quantity");
        fuzz::CheckShownText(FormatPattern(v, DisplayFormatFor(system, kinds[quantity])), "solved text",
                             fuzz::ShownTextLength);
        // The solved value replaces the entry at its quantity, so the velocity is worked from the
        // completed row: solving quantity 0 replaces the flow.
        RowNumbers solved = values;
        solved[static_cast<size_t>(quantity)] = v;
        const double velocity = SewerPipeVelocity(solved[SpFlow], solved[SpDiameter], system);
        fuzz::CheckShown(velocity, "velocity");
        fuzz::CheckShownText(SewerVelocityText(velocity), "velocity text", fuzz::ShownTextLength);
    });
    fuzz::OnlyCalcError([&] {
        // Only the first, second and fourth texts go into the row conversion; the third is not
        // passed.
        const auto row = ConvertSewerRow(texts[0], texts[1], texts[3], system);
        if (!row) return;
        // Each of the three cells may be absent; only present ones are checked.
        for (const std::optional<ConvertedCell>* cell : {&row->flow, &row->diameter, &row->velocity}) {
            if (!*cell) continue;
            fuzz::CheckShownText((*cell)->text, "converted text", fuzz::ShownTextLength);
            fuzz::CheckShownText((*cell)->value, "converted value", 400);
        }
    });
    return 0;
}
