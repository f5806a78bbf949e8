/*
 * Plain functions the spiral window calls for its mode captions, the per-mode layout, the grid
 * size after a resize and the report's placement of the banded grid. They keep no state; each
 * takes what it needs as arguments.
 */
#include "tools/horizontal/SpiralCalculationCalc.h"

namespace velmora {

std::string_view SpiralModeCaption(SpiralMode mode) {
    switch (mode) {
    case SpiralMode::SingleSpiral: return "Single Spiral";
    case SpiralMode::TwoEqualSpirals: return "Curve with two equal spirals";
    case SpiralMode::TwoUnequalSpirals: return "Curve with two unequal spirals";
    case SpiralMode::SpiralAtOneEnd: return "Curve with spiral at one end only";
    }
    // Reached only for values outside the four enumerators.
    return "";
}

SpiralModeLayout LayoutForMode(SpiralMode mode, int gridWidth) {
    SpiralModeLayout l;
    const bool unequal = mode == SpiralMode::TwoUnequalSpirals;
    const bool single = mode == SpiralMode::SingleSpiral;
    const double w = gridWidth;
    l.band0Caption = unequal ? "First Spiral Data" : "Spiral Data";
    l.bandVisible = {true, !single, unequal};
    if (single) {
        // For a grid 6000 wide: single mode gives 2990 and 2990; two equal spirals and one end
        // only give 1495 for each of columns 0 to 3; unequal gives 995 for all six.
        l.columnWidths = {w / 2 - 10, w / 2 - 10, 0, 0, 0, 0};
    } else if (unequal) {
        for (auto& c : l.columnWidths) c = w / 6 - 5;
    } else {
        l.columnWidths = {w / 4 - 5, w / 4 - 5, w / 4 - 5, w / 4 - 5, 0, 0};
    }
    l.secondLengthText = unequal ? "" : std::string(SpiralSecondLengthNotApplicable);
    l.secondLengthEnabled = unequal;
    l.totalDeltaEnabled = !single;
    l.warningVisible = !single;
    l.warningCaption = SpiralDeltaWarningBlank;
    l.modeCaption = SpiralModeCaption(mode);
    return l;
}

SpiralGridSize SpiralGridSizeFor(int windowWidth, int windowHeight, int loadWindowWidth, int loadGridWidth,
                                 SpiralGridSize current) {
    SpiralGridSize s = current;
    // With a load window of 9000 and a load grid of 6000, a window widened to 10000 gives a grid
    // 7000 wide. A window 7000 tall gives a grid height of 4780.
    if (windowWidth > loadGridWidth) s.width = windowWidth - loadWindowWidth + loadGridWidth;
    if (windowHeight > 6675) s.height = windowHeight - 2220;
    return s;
}

SpiralReportLayout LayoutSpiralReport(const SpiralGrid& grid, const std::array<std::string, SpiralBandCount>& bandCaptions,
                                      const std::array<bool, SpiralBandCount>& bandVisible) {
    SpiralReportLayout r;
    constexpr int bandWidth = SpiralReportColumnWidths[0] + SpiralReportColumnWidths[1];
    for (int b = 0; b < SpiralBandCount; ++b) {
        // Band 0 is always drawn; hidden bands are always the last ones.
        if (b > 0 && !bandVisible[b]) continue;
        // With bands 0 and 1 visible, the captions span 10 to 180 and 180 to 350, and ruleLength
        // ends at 340.
        const int left = SpiralReportLeft + b * bandWidth;
        r.bandCaptions.push_back({left, left + bandWidth, bandCaptions[b]});
        r.ruleLength += bandWidth;
    }
    for (const auto& gridRow : grid) {
        std::vector<SpiralReportCell> row;
        int x = SpiralReportLeft;
        for (int c = 0; c < SpiralGridColumns; ++c) {
            // x advances even past skipped columns, so each visible cell keeps its column's page
            // position: columns 0 to 3 start at 10, 110, 180 and 280.
            if (bandVisible[BandOfColumn(c)]) row.push_back({x, x + SpiralReportColumnWidths[c], gridRow[c]});
            x += SpiralReportColumnWidths[c];
        }
        r.rows.push_back(std::move(row));
    }
    return r;
}

}  // namespace velmora
