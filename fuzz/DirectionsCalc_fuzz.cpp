// Directions: whatever course, angle and current azimuth come in, only
// CalcError escapes, every new azimuth lies within one turn, and a direction
// is written as a known code and a plain angle text.
#include "FuzzSupport.h"
#include "frame/core/Constants.h"
#include "tools/cogo/DirectionsCalc.h"

namespace {

void CheckDirectionTexts(double azimuth, bool bearings) {
    using namespace velmora;
    const DirectionTexts t = DirectionText(azimuth, bearings);
    const std::string_view codes = bearings ? "NE SE SW NW" : "AZ";
    if (t.code.size() != 2 || codes.find(t.code) == std::string_view::npos) fuzz::Fail("direction code", t.code);
    // At most 360 degrees: the text stays short.
    fuzz::CheckShownText(t.angle, "direction angle", 12);
    fuzz::CheckShownText(DirectionLabel(azimuth, bearings), "direction label", 30);
}

void CheckInTurn(double azimuth, const char* what) {
    velmora::fuzz::CheckFinite(azimuth, what);
    if (azimuth < 0 || azimuth >= 2 * velmora::Pi) velmora::fuzz::Fail(what, "outside one turn");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const bool bearings = in.Bool();
    const int course = static_cast<int>(in.Int(0, 10));
    const double angle = in.Number();
    const double current = in.Bool() ? NoDirection : in.AnyDouble();
    fuzz::OnlyCalcError([&] {
        const CourseAzimuthResult r = CourseAzimuth(course, angle, current);
        if (r.Refused()) {
            if (r.refusal != InputErrorText && r.refusal != QuadrantLimitText) fuzz::Fail("refusal", r.refusal);
            return;
        }
        CheckInTurn(r.azimuth, "CourseAzimuth");
        CheckDirectionTexts(r.azimuth, bearings);
    });
    const double raw = in.AnyDouble();
    fuzz::OnlyCalcError([&] {
        const double a = NormalizeAzimuth(raw);
        CheckInTurn(a, "NormalizeAzimuth");
        CheckDirectionTexts(a, bearings);
    });
    if (DirectionLabel(NoDirection, bearings) != NoBearingText) fuzz::Fail("no direction label", "");
    return 0;
}
