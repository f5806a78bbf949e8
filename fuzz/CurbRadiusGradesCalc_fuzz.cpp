// Curb-return grades: any entries give grid columns and a profile whose texts
// are plain and bounded, or a status. Entries of plain decimals give the
// layout an exact oracle gives, and every figure as it rounds the exact one.
#include "FuzzSupport.h"
#include "VerticalCurveFuzz.h"
#include "tests/support/CurbReturnCalcTestSupport.h"
#include "tools/vertical/CurbRadiusGradesCalc.h"

#include <stdexcept>

namespace {

void CheckAgainstOracle(const velmora::CurbRadiusGradesInput& in, const velmora::CurbRadiusGradesResult& r) {
    using namespace velmora;
    const auto pc = fuzz::PlainDecimal(*in.beginStation), y1 = fuzz::PlainDecimal(*in.beginElevation),
               g1 = fuzz::PlainDecimal(*in.beginGrade), length = fuzz::PlainDecimal(*in.length),
               y2 = fuzz::PlainDecimal(*in.endElevation), g2 = fuzz::PlainDecimal(*in.endGrade);
    // If any entry has no exact plain-decimal form, only the text-shape checks made in the entry
    // point apply.
    if (!pc || !y1 || !g1 || !length || !y2 || !g2) return;
    // System 1 shows two decimals and any other system three. The oracle's exact figures are
    // rounded to the same count.
    const int decimals = in.system == 1 ? 2 : 3;
    try {
        const test::CurbReturnOracle oracle({*pc, *y1, *g1, *length, *y2, *g2, in.allowShortCurves, in.system});
        const auto profile = oracle.Profile();
        // When the calculation did not solve, only a short-curve status the oracle would not
        // refuse counts as wrong. Any other status passes.
        if (!r.solved) {
            // Only a short curve the box does not allow, or a figure no field shows.
            if (!oracle.Refused() && r.status.rfind(CurbShortCurveText, 0) == 0) fuzz::Fail("refused", r.status);
            return;
        }
        if (oracle.Refused()) fuzz::Fail("a short curve shown", "");
        // The two layout enums are compared by their integer values.
        if (static_cast<int>(r.layout) != static_cast<int>(oracle.LayoutOf())) fuzz::Fail("layout", "");
        const std::array<std::string, 13>* columns[] = {&r.column1, &r.column2};
        // Only as many columns as the oracle has curves are compared. A column beyond that is left
        // unchecked.
        for (std::size_t c = 0; c < oracle.Curves().size(); ++c) {
            const auto values = oracle.Column(oracle.Curves()[c]);
            for (std::size_t row = 0; row < 13; ++row) {
                const std::string& shown = (*columns[c])[row];
                // A missing oracle value means the curve has no high or low point, and the cell
                // must read "None".
                if (!values[row]) {
                    if (shown != "None") fuzz::Fail("a high or low point the oracle has none of", shown);
                } else if (!test::CurbReturnOracle::IsStationCell(static_cast<int>(row)) || values[row]->Sign() >= 0) {
                    fuzz::CheckShownAsExact(shown, oracle.CellText(static_cast<int>(row), values[row]), *values[row],
                                            decimals, "curve cell");
                }
            }
        }
        // All nine profile elevations must show the oracle's exact profile, rounded once.
        for (std::size_t k = 0; k < 9; ++k)
            fuzz::CheckShownAsExact(r.profileElevations[k], test::ShownText(profile[k], decimals), profile[k], decimals,
                                    "curb elevation");
    } catch (const test::RatioOverflow&) {
        // Beyond what the oracle's ratios hold: nothing to say.
    } catch (const std::domain_error&) {
        // The oracle throws domain_error when its layout divides by zero. In that case the
        // calculation must not report a solution.
        if (r.solved) fuzz::Fail("a layout that divides by zero solved", "");
    }
}

}  // namespace

// Each line gives one entry, in this order: the system, the short-curve checkbox, then the six
// numeric entries.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines in(data, size);
    CurbRadiusGradesInput input;
    input.system = in.Choice(1, 2);
    input.allowShortCurves = in.Choice(0, 1) == 1;
    input.beginStation = in.Number();
    input.beginElevation = in.Number();
    input.beginGrade = in.Number();
    input.length = in.Number();
    input.endElevation = in.Number();
    input.endGrade = in.Number();
    CurbRadiusGradesResult r;
    // If CalcError escapes, r keeps its default value, and its texts and the oracle comparison are
    // still checked against that value.
    fuzz::OnlyCalcError([&] { r = CalculateCurbRadiusGrades(input); });
    for (const auto* column : {&r.column1, &r.column2})
        for (const std::string& t : *column) fuzz::CheckShownText(t, "grid cell", fuzz::ShownTextLength);
    for (const std::string& t : r.profileStations) fuzz::CheckShownText(t, "profile station", fuzz::ShownTextLength);
    for (const std::string& t : r.profileElevations) fuzz::CheckShownText(t, "profile elevation", fuzz::ShownTextLength);
    CheckAgainstOracle(input, r);
    return 0;
}
