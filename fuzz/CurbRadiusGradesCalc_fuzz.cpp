// Curb-return grades: any entries give grid columns and a profile whose texts
// are plain and bounded, or a status.
#include "FuzzSupport.h"
#include "tools/vertical/CurbRadiusGradesCalc.h"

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
    fuzz::OnlyCalcError([&] { r = CalculateCurbRadiusGrades(input); });
    for (const auto* column : {&r.column1, &r.column2})
        for (const std::string& t : *column) fuzz::CheckShownText(t, "grid cell", fuzz::ShownTextLength);
    for (const std::string& t : r.profileStations) fuzz::CheckShownText(t, "profile station", fuzz::ShownTextLength);
    for (const std::string& t : r.profileElevations) fuzz::CheckShownText(t, "profile elevation", fuzz::ShownTextLength);
    return 0;
}
