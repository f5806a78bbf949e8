// Horizontal sight distance: any two cell texts give a row whose texts are
// plain and bounded, or a status; a cell converted to the other system and
// back keeps its value.
#include "FuzzSupport.h"
#include "tools/horizontal/HorizontalSightDistanceCalc.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines in(data, size);
    const std::string radius = in.Next(), distance = in.Next();
    // The row in either system's format.
    for (int system : {1, 2}) {
        HorizontalSightResult r;
        fuzz::OnlyCalcError([&] { r = RequestHorizontalSightRow(radius, distance, system); });
        if (r.outcome == HorizontalSightResult::Outcome::Solved) {
            for (const std::string* t : {&r.radiusText, &r.distanceText, &r.arcText, &r.chordText})
                fuzz::CheckShownText(*t, "sight row text", fuzz::ShownTextLength);
            fuzz::CheckShown(r.arc, "arc");
            fuzz::CheckShown(r.chord, "chord");
        }
    }
    if (const auto v = ReadNumericText(radius); v && std::fabs(*v) <= 1e12) {
        fuzz::OnlyCalcError([&] {
            const SightCellValue metric = ConvertHorizontalSightCell(*v, 2);
            fuzz::CheckShownText(metric.text, "converted cell", fuzz::ShownTextLength);
            const SightCellValue english = ConvertHorizontalSightCell(metric.value, 1);
            if (std::fabs(english.value - *v) > 1e-9 * std::max(1.0, std::fabs(*v)))
                fuzz::Fail("a cell does not come back from the other system", radius);
        });
    }
    return 0;
}
