#pragma once
// The buoyancy of a submerged structure of closed boxes and cylinders: the
// weight of their walls and any added weight against the buoyant force of
// the fluid they displace, and the factor of safety against flotation.
// Units are consistent per system: feet, psf, pounds and pcf give pounds;
// metres, kg/sm, kilograms and kg/cu m give kilograms.
#include "frame/core/Units.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr int BuoyantRowsAtLoad = 100;
inline constexpr int BuoyantBoxCells = 5;       // length, width, height, weight per area, added weight
inline constexpr int BuoyantCylinderCells = 4;  // radius, height, weight per area, added weight
inline constexpr const char* BuoyantZeroSumText =
    "Solution can not be determined.  Net weight or volume equals zero.";
inline constexpr double PoundsPerKilogram = 2.20462262185;
inline constexpr double PsfPerKgPerSquareMetre = 0.2048161436228204;

struct BuoyantResult {
    enum class Outcome {
        Solved,
        NoShape,  // no complete row in either table
        ZeroSum   // the shapes' volume or weight adds up to exactly 0
    } outcome = Outcome::NoShape;
    int boxes = 0;
    int cylinders = 0;
    double volume = 0;
    double weight = 0;
    double buoyantForce = 0;
    double factorOfSafety = 0;
    // "Standard" texts of the weight, the buoyant force and the factor of safety.
    std::string weightText;
    std::string buoyantText;
    std::string factorText;
};

// Rows of cells as typed; a row is a shape when all its cells (five for a
// box, four for a cylinder) hold numbers. The fluid's weight per volume is read as the
// entry reads it (an empty text is 0). A fluid weight that leaves no
// buoyant force, a non-finite figure or a figure beyond 1e12 throws CalcError.
BuoyantResult CalculateBuoyancy(std::string_view fluidWeightText,
                                const std::vector<std::vector<std::string>>& boxRows,
                                const std::vector<std::vector<std::string>>& cylinderRows);

// What a shape cell or shape entry holds.
enum class ShapeQuantity { Length, WeightPerArea, AddedWeight };
// The quantity of a box column (0 to 4) and of a cylinder column (0 to 3).
ShapeQuantity BoxColumnQuantity(int column);
ShapeQuantity CylinderColumnQuantity(int column);

// A shape value converted into the other system (lengths to 5 decimals,
// weight per area to 7, added weight to 5); "" for an empty or non-numeric
// text or a figure too large to show (beyond 1e12).
std::string ConvertShapeValue(std::string_view text, ShapeQuantity quantity, bool towardsMetric);

// The fluid's weight per volume converted into the other system as its full number,
// snapped to 62.4 (within 0.1) or 1000 (within 1). "" for an empty text or a
// figure too large to show (beyond 1e12).
std::string ConvertFluidWeight(std::string_view text, bool towardsMetric);

}  // namespace velmora
