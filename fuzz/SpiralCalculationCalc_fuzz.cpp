// The spiral calculator's layout rules: any mode and window size give a
// layout of non-negative widths, and the report layout keeps its cells in
// order; the spiral elements it shows are fuzzed with them, every grid cell
// a plain number no larger than 1e12.
#include "FuzzSupport.h"
#include "tools/horizontal/SpiralCalculationCalc.h"
#include "tools/horizontal/SpiralElementsCalc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const auto mode = static_cast<SpiralMode>(in.Int(0, 5));
    const int gridWidth = static_cast<int>(in.Int(-100000, 1000000));
    fuzz::OnlyCalcError([&] {
        const SpiralModeLayout layout = LayoutForMode(mode, gridWidth);
        for (double w : layout.columnWidths) fuzz::CheckFinite(w, "column width");
        SpiralGridSizeFor(static_cast<int>(in.Int(-100000, 1000000)), static_cast<int>(in.Int(-100000, 1000000)),
                          static_cast<int>(in.Int(0, 1000000)), gridWidth, {gridWidth, 6675});

        SpiralElementsInput input;
        input.mode = mode;
        input.system = static_cast<int>(in.Int(1, 2));
        input.radius = in.Text();
        input.firstLength = in.Text();
        input.secondLength = in.Text();
        input.totalDelta = in.Text();
        const SpiralElementsResult r = CalculateSpiralElements(input);
        const SpiralReportLayout report = LayoutSpiralReport(r.grid, {"Spiral", "Curve", "Spiral 2"}, layout.bandVisible);
        for (const auto& row : report.rows)
            for (const SpiralReportCell& cell : row)
                if (cell.right < cell.left) fuzz::Fail("a report cell ends before it starts", cell.text);
        for (const auto& row : r.grid)
            for (const std::string& cell : row) fuzz::CheckShownText(cell, "spiral grid cell", fuzz::ShownTextLength);
    });
    return 0;
}
