// Polygon area: whatever the corners, only CalcError escapes; a sum that comes
// back is finite and changes sign when the corners are walked the other way;
// the area texts are plain numbers with their unit words; the traverse
// rounding shows the tenth the displays show.
#include "FuzzSupport.h"
#include "frame/core/NumberText.h"
#include "tools/cogo/PolygonAreaCalc.h"

#include <cmath>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const int system = in.Bool() ? 2 : 1;
    const std::size_t count = in.Byte() % 16;
    std::vector<AreaCorner> corners;
    for (std::size_t i = 0; i < count && !in.Empty(); ++i) {
        AreaCorner c;
        fuzz::OnlyCalcError([&] {
            c.north = ReadEntryNumber(fuzz::RawText(in, 24));
            c.east = ReadEntryNumber(fuzz::RawText(in, 24));
        });
        corners.push_back(c);
    }
    fuzz::OnlyCalcError([&] {
        const double sum = ShoelaceSum(corners);
        fuzz::CheckFinite(sum, "shoelace sum");
        std::vector<AreaCorner> reversed(corners.rbegin(), corners.rend());
        double back = 0;
        fuzz::OnlyCalcError([&] { back = ShoelaceSum(reversed); });
        double scale = 1;
        for (const AreaCorner& c : corners) scale = std::fmax(scale, std::fabs(c.north) + std::fabs(c.east));
        if (std::isfinite(back) && back != 0 && std::fabs(sum + back) > 1e-9 * scale * scale)
            fuzz::Fail("the reversed walk does not negate the sum", std::to_string(sum));
        const AreaTexts t = AreaResultTexts(std::fabs(sum) / 2, system);
        fuzz::CheckShownText(t.area, "area text", 24);
        fuzz::CheckShownText(t.large, "large area text", 24);
        const bool english = system == 1;
        if (t.area.substr(t.area.size() - 3) != (english ? " sf" : " sm")) fuzz::Fail("area word", t.area);
    });
    fuzz::OnlyCalcError([&] {
        const double radius = ReadEntryNumber(fuzz::RawText(in, 24));
        const double delta = ReadEntryNumber(fuzz::RawText(in, 24));
        const double segment = ArcSegmentArea(radius, delta);
        fuzz::CheckFinite(segment, "segment");
        if (delta >= 0 && radius != 0 && segment != 0 && (segment > 0) != (radius > 0))
            fuzz::Fail("segment sign", std::to_string(segment));
        const double rounded = RoundTraverseArea(std::fabs(segment));
        fuzz::CheckFinite(rounded, "rounded area");
        // The traverse rounding is the displays' rule: a tenth shown of the
        // rounded area is the tenth shown of the area itself.
        if (std::fabs(segment) <= 1e12 && FormatPattern(rounded, "0.0") != FormatPattern(std::fabs(segment), "0.0"))
            fuzz::Fail("traverse rounding strays from the displays' rule", std::to_string(segment));
    });
    return 0;
}
