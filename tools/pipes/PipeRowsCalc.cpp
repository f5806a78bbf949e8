/*
 * Reads a pipe row's four cells into a PipeEntry, throwing CalcError on a non-numeric or
 * unshowably large cell, and provides the shown-figure check used by all the pipe calculators.
 */
#include "tools/pipes/PipeRowsCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"

#include <cmath>

namespace velmora {

PipeEntry ReadPipeCells(const std::array<std::string, 4>& cells) {
    double values[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> v = ReadNumericText(cells[static_cast<size_t>(i)]);
        if (!v) throw CalcError("a pipe cell holds no number");
        // Typed values pass the same check as results, so an oversized entry fails before any
        // calculation uses it.
        values[i] = ShownPipeFigure(*v);
    }
    return {values[0], values[1], values[2], values[3]};
}

double ShownPipeFigure(double value) { return CheckedShown(value); }

}  // namespace velmora
