#pragma once
// What the pipe calculators share: a pipe row's four entry cells read as
// numbers, and the check on a figure about to be shown.
#include "frame/core/Units.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// One pipe as typed: diameter in in or mm, length in ft or m, Manning's N,
// minor-loss coefficient.
struct PipeEntry {
    double diameter = 0;
    double length = 0;
    double n = 0;
    double k = 0;
};

// The four entry cells of a pipe row (diameter, length, N, K), each read whole
// as a number; an empty or non-numeric cell, or a number beyond 1e12, throws
// CalcError.
PipeEntry ReadPipeCells(const std::array<std::string, 4>& cells);

// Gives the value back; throws CalcError when it is not finite or would be
// shown larger than LargestShownValue.
double ShownPipeFigure(double value);

}  // namespace velmora
