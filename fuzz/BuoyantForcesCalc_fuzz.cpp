// Buoyant forces: only CalcError escapes; solved figures are finite, at most
// 1e12 and shown plain; unit conversions give plain texts.
#include "FuzzSupport.h"
#include "tools/pipes/BuoyantForcesCalc.h"

#include <vector>

// The input is read in a fixed order: the gamma text, the two count bytes, the box cells, the
// cylinder cells, then the conversion value. Reordering these reads changes what every seed means.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const std::string gamma = fuzz::RawText(in, 24);
    // The two count bytes are read in declaration order, the first for boxes and the second for
    // cylinders. Each gives 0 to 7 rows.
    std::vector<std::vector<std::string>> boxes(in.Byte() % 8), cylinders(in.Byte() % 8);
    for (auto& row : boxes)
        for (int c = 0; c < BuoyantBoxCells; ++c) row.push_back(fuzz::RawText(in, 16));
    for (auto& row : cylinders)
        for (int c = 0; c < BuoyantCylinderCells; ++c) row.push_back(fuzz::RawText(in, 16));
    fuzz::OnlyCalcError([&] {
        const BuoyantResult r = CalculateBuoyancy(gamma, boxes, cylinders);
        // This shape-count check runs before the outcome test, so it holds for results that did
        // not solve too.
        if (r.boxes > static_cast<int>(boxes.size()) || r.cylinders > static_cast<int>(cylinders.size()))
            fuzz::Fail("more shapes than rows", gamma);
        if (r.outcome != BuoyantResult::Outcome::Solved) return;
        // A solved result's figures must be finite and within ±1e12, the same bound the shown
        // texts keep.
        for (double v : {r.weight, r.buoyantForce, r.factorOfSafety}) {
            fuzz::CheckFinite(v, "buoyant figure");
            if (v < -1e12 || v > 1e12) fuzz::Fail("buoyant figure beyond 1e12", gamma);
        }
        for (const std::string* s : {&r.weightText, &r.buoyantText, &r.factorText})
            fuzz::CheckShownText(*s, "buoyant text");
    });
    // The value is read from whatever bytes remain after the cells. Each conversion, for each of
    // the three shape quantities and the fluid weight, runs in both directions, with each text
    // limited to 400 characters.
    const std::string value = fuzz::RawText(in, 24);
    for (bool towardsMetric : {true, false}) {
        for (ShapeQuantity q : {ShapeQuantity::Length, ShapeQuantity::WeightPerArea, ShapeQuantity::AddedWeight})
            fuzz::CheckShownText(ConvertShapeValue(value, q, towardsMetric), "shape value", 400);
        fuzz::CheckShownText(ConvertFluidWeight(value, towardsMetric), "fluid weight", 400);
    }
    return 0;
}
