// A pipe row's cells as typed or pasted: read whole as four finite numbers or
// refused with CalcError; a figure to show is finite and at most 1e12.
#include "FuzzSupport.h"
#include "tools/pipes/PipeRowsCalc.h"

#include <array>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    std::array<std::string, 4> cells;
    for (auto& cell : cells) cell = in.Text(30);
    fuzz::OnlyCalcError([&] {
        const PipeEntry p = ReadPipeCells(cells);
        for (double v : {p.diameter, p.length, p.n, p.k}) fuzz::CheckFinite(v, "ReadPipeCells");
    });
    const double figure = in.AnyDouble();
    fuzz::OnlyCalcError([&] {
        const double shown = ShownPipeFigure(figure);
        if (!(std::fabs(shown) <= LargestShownValue)) fuzz::Fail("ShownPipeFigure let through", "large");
    });
    return 0;
}
