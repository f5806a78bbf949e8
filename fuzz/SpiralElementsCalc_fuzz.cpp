// Spiral elements: in every mode, any entries fill the banded grid with plain,
// bounded texts, or end on a status.
#include "FuzzSupport.h"
#include "tools/horizontal/SpiralElementsCalc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines in(data, size);
    SpiralElementsInput input;
    input.system = in.Choice(1, 2);
    input.mode = static_cast<SpiralMode>(in.Choice(1, 4));
    input.radius = in.Next();
    input.firstLength = in.Next();
    input.secondLength = in.Next();
    input.totalDelta = in.Next();

    SpiralElementsResult r;
    fuzz::OnlyCalcError([&] { r = CalculateSpiralElements(input); });
    for (const auto& row : r.grid)
        for (const std::string& cell : row) fuzz::CheckShownText(cell, "spiral grid cell", fuzz::ShownTextLength);
    if (r.deltaWarning) fuzz::CheckShownText(*r.deltaWarning, "delta warning", 60);
    return 0;
}
