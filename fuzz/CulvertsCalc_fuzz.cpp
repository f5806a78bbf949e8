// The culvert table: only CalcError escapes; always sixteen rows, headwaters
// never falling (a tiny increment repeats one), every figure finite and shown
// as plain text.
#include "FuzzSupport.h"
#include "tools/channels/CulvertsCalc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const MeasurementSystem system = static_cast<MeasurementSystem>(in.Int(1, 2));
    CulvertInput c;
    for (double* v : {&c.diameter, &c.length, &c.roughness, &c.lossCoefficient, &c.inletCoefficient, &c.invertOut,
                      &c.invertIn, &c.tailwater, &c.increment})
        *v = in.Number();
    fuzz::OnlyCalcError([&] {
        const std::vector<CulvertRow> rows = CulvertTable(c, system);
        if (rows.size() != static_cast<std::size_t>(CulvertRows)) fuzz::Fail("sixteen rows", "");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i > 0 && rows[i].headwater < rows[i - 1].headwater) fuzz::Fail("headwaters not ascending", "");
            fuzz::CheckFinite(rows[i].headwater, "headwater");
            fuzz::CheckFinite(rows[i].flow, "flow");
            for (const std::string& text : CulvertRowTexts(rows[i], system)) fuzz::CheckShownText(text, "table text");
        }
    });
    return 0;
}
