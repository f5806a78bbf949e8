// Triangle solution: whatever three texts are typed or pasted in whatever
// mode, only CalcError escapes, and a solved triangle shows plain numbers,
// angles from 0 to 180 degrees that make 180 together, and a second triangle
// only when it differs.
#include "FuzzSupport.h"
#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "tools/math/TriangleSolutionCalc.h"

namespace {

// One entry: a length byte (0 to 31) and that many raw bytes.
std::string Entry(velmora::fuzz::Input& in) {
    const std::size_t n = in.Byte() % 32;
    std::string s;
    for (std::size_t i = 0; i < n && !in.Empty(); ++i) s.push_back(static_cast<char>(in.Byte()));
    return s;
}

void CheckColumn(const velmora::TriangleColumnTexts& column) {
    using namespace velmora;
    for (std::size_t r = 0; r < column.size(); ++r) {
        const std::string& cell = column[r];
        if (cell.empty()) fuzz::Fail("empty result cell", cell);
        fuzz::CheckShownText(cell, "triangle cell");
        const double leading = LeadingNumber(cell);
        fuzz::CheckFinite(leading, "triangle cell");
        const bool angle = r == 1 || r == 3 || r == 5;
        if (angle && cell.find("\xC2\xB0") == std::string::npos) fuzz::Fail("angle without degree sign", cell);
        if (angle && !(leading >= 0 && leading <= 180)) fuzz::Fail("angle outside 0 to 180", cell);
        if (!angle && !(leading >= 0 && leading <= 1e12)) fuzz::Fail("side or area outside 0 to 1e12", cell);
    }
}

// A shown angle d°mm'ss" in whole seconds.
long ShownSeconds(const std::string& text) {
    const std::size_t degree = text.find("\xC2\xB0");
    if (degree == std::string::npos || text.size() != degree + 8) velmora::fuzz::Fail("angle text", text);
    const auto two = [&text](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    return static_cast<long>(velmora::LeadingNumber(text)) * 3600 + two(degree + 2) * 60 + two(degree + 5);
}

// Each angle is shown to the nearest second, so the three shown make 180
// degrees within a second: an angle that lost its digits (a needle's, or one
// from an arc-cosine of a number near 1) shows here.
void CheckAngleSum(const velmora::TriangleColumnTexts& column) {
    const long sum = ShownSeconds(column[1]) + ShownSeconds(column[3]) + ShownSeconds(column[5]);
    if (sum < 648000 - 1 || sum > 648000 + 1) velmora::fuzz::Fail("angles not 180 degrees", column[5]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const auto mode = static_cast<TriangleMode>(in.Byte() % TriangleModeCount);
    std::array<std::string, 3> entries;
    for (auto& e : entries) e = Entry(in);
    fuzz::OnlyCalcError([&] {
        const TriangleResult result = SolveTriangle(mode, entries);
        // An angle that is no number ("." "4..5") is never read, as 0 or as anything else.
        const TriangleModeInfo& info = TriangleModes()[static_cast<std::size_t>(mode)];
        for (std::size_t i = 0; i < 3; ++i)
            if (std::string_view(info.entries[i].kind) == "PositiveAngle" && IsMalformedNumber(entries[i]) &&
                result.outcome != TriangleResult::AngleUnreadable)
                fuzz::Fail("a malformed angle read", entries[i]);
        if (result.outcome != TriangleResult::Solved) {
            if (result.second) fuzz::Fail("second triangle without a first", entries[0]);
            return;
        }
        CheckColumn(result.first);
        CheckAngleSum(result.first);
        if (result.second) {
            CheckColumn(*result.second);
            CheckAngleSum(*result.second);
            if ((*result.second)[4] == result.first[4]) fuzz::Fail("the same triangle twice", result.first[4]);
        }
    });
    return 0;
}
