#pragma once
// The spiral calculator's window rules that are plain arithmetic: what each
// mode shows (bands, column widths, which entries are open), how the grid
// follows the window's size, and where the report draws the banded grid.
#include "tools/horizontal/SpiralElementsCalc.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr int SpiralBandCount = 3;

// The option captions, mode 1 to 4; an unknown mode gives "".
std::string_view SpiralModeCaption(SpiralMode mode);

inline constexpr std::string_view SpiralDeltaWarningBlank = "Delta must be greater than _________";
inline constexpr std::string_view SpiralSecondLengthNotApplicable = "n/a";

// What a mode switch sets. The switch also empties the four entries and
// the grid and disables Print; it does not calculate.
struct SpiralModeLayout {
    std::string band0Caption;                          // "Spiral Data" or "First Spiral Data"
    std::array<bool, SpiralBandCount> bandVisible{};   // band 0 always
    std::array<double, SpiralGridColumns> columnWidths{}; // twips; 0 for the columns of hidden bands
    std::string secondLengthText;                      // "" in mode 3, "n/a" otherwise
    bool secondLengthEnabled = false;                  // label and entry
    bool totalDeltaEnabled = false;                    // label and entry
    bool warningVisible = false;
    std::string warningCaption;                        // SpiralDeltaWarningBlank
    std::string modeCaption;                           // the hidden "Mode" text box
};
// gridWidth is the grid's width in twips.
SpiralModeLayout LayoutForMode(SpiralMode mode, int gridWidth);

// Band of a column: 0 for columns 0 and 1, 1 for 2 and 3, 2 for 4 and 5.
constexpr int BandOfColumn(int column) { return column / 2; }

// Grid size after a resize, in twips. The width follows the window while
// the window is wider than the grid was at load; the height only while the
// window is taller than 6675. A size that does not change stays as it was.
struct SpiralGridSize {
    int width;
    int height;
};
SpiralGridSize SpiralGridSizeFor(int windowWidth, int windowHeight, int loadWindowWidth, int loadGridWidth,
                                 SpiralGridSize current);

// The banded grid as the report draws it, in page units.
inline constexpr std::array<int, SpiralGridColumns> SpiralReportColumnWidths = {100, 70, 100, 70, 100, 70};
inline constexpr int SpiralReportLeft = 10;

struct SpiralReportCell {
    int left;
    int right;
    std::string text;  // drawn right-aligned
};
struct SpiralReportLayout {
    std::vector<SpiralReportCell> bandCaptions;     // one per visible band
    int ruleLength = 0;                             // 170 per visible band
    std::vector<std::vector<SpiralReportCell>> rows; // all ten rows, visible columns only
};
SpiralReportLayout LayoutSpiralReport(const SpiralGrid& grid, const std::array<std::string, SpiralBandCount>& bandCaptions,
                                      const std::array<bool, SpiralBandCount>& bandVisible);

}  // namespace velmora
