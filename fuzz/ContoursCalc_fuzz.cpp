// Contours: whatever the four entries hold, nothing escapes, a failure lists
// no row, and a list holds at most the limit's rows, every text a plain
// number no larger than 1e12, elevations and distances never going down.
// Between the ends every row is a multiple of a plain interval, shown as the
// exact multiple rounds.
#include "FuzzSupport.h"
#include "VerticalCurveFuzz.h"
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

// The inner rows against the multiples of the interval: a multiple is told
// from its shown text where the interval is at least two and a half shown
// units, so that the rounding cannot make one look like its neighbour.
void CheckMultiples(const ContourSolution& s, const ContourEntries& e, int system) {
    const auto typed = ReadNumericText(e.interval);
    if (!typed) return;
    const auto interval = fuzz::PlainDecimal(*typed);
    const int decimals = system == 1 ? 2 : 3;
    if (!interval || *interval < test::Ratio::Decimal(25, decimals + 1)) return;
    try {
        for (std::size_t i = 1; i + 1 < s.rows.size(); ++i) {
            const auto shown = fuzz::PlainDecimal(*ReadNumericText(s.rows[i][0]));
            if (!shown) return;
            const test::Ratio k = *shown / *interval + test::Ratio(1, 2);
            const test::Ratio multiple = test::Ratio(k.Floor()) * *interval;
            fuzz::CheckShownAsExact(s.rows[i][0], test::ShownText(multiple, decimals), multiple, decimals, "contour");
        }
    } catch (const test::RatioOverflow&) {
        // Beyond what the oracle's ratios hold: nothing to say.
    }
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
    fuzz::OnlyCalcError([&] {
        const ContourSolution s = CalculateContours(e, system);
        Check(s);
        if (s.outcome == ContourOutcome::Listed) CheckMultiples(s, e, system);
    });
    return 0;
}
