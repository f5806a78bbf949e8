// Contours: whatever the four entries hold, nothing escapes, a failure lists
// no row, and a list holds at most the limit's rows, every text a plain
// number no larger than 1e12, elevations and distances never going down.
#include "FuzzSupport.h"
#include "frame/core/NumberText.h"
#include "tools/earthwork/ContoursCalc.h"

#include <cmath>
#include <string>

namespace {

using namespace velmora;

std::string Field(fuzz::Input& in) {
    if (in.Byte() % 4 == 0) return in.Text(12);
    return ShortestText(in.Number());
}

double Shown(const std::string& text) {
    fuzz::CheckShownText(text, "contour text", 20);
    const auto v = ReadNumericText(text);
    if (!v) fuzz::Fail("contour text is not a number", text);
    if (std::fabs(*v) > LargestShownValue) fuzz::Fail("contour number beyond 1e12", text);
    return *v;
}

void Check(const ContourSolution& s) {
    if (s.outcome != ContourOutcome::Listed) {
        if (!s.rows.empty()) fuzz::Fail("rows listed on a failure", ContourStatusText(s.outcome));
        return;
    }
    if (s.rows.empty() || s.rows.size() > 1003) fuzz::Fail("row count", "");
    double elevation = -INFINITY, distance = -INFINITY;
    for (const auto& row : s.rows) {
        const double e = Shown(row[0]), d = Shown(row[1]);
        if (e < elevation || d < distance) fuzz::Fail("contours going down", row[0]);
        elevation = e;
        distance = d;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const int system = in.Byte() % 2 + 1;
    ContourEntries e;
    e.low = Field(in);
    e.high = Field(in);
    e.distance = Field(in);
    e.interval = Field(in);
    fuzz::OnlyCalcError([&] { Check(CalculateContours(e, system)); });
    return 0;
}
