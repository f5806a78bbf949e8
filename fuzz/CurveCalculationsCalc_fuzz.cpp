// Curve calculations: any two ticked elements give a solved curve whose every
// text is plain and bounded, or a status; nothing else escapes.
#include "FuzzSupport.h"
#include "tools/horizontal/CurveCalculationsCalc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines in(data, size);
    const int system = in.Choice(1, 2);
    CurveTicks ticks{};
    CurveEntryTexts texts;
    // Each line: a row number (0-6) followed by the entry's text, e.g. "0 1000".
    for (int i = 0; i < 2 && !in.Empty(); ++i) {
        const std::string line = in.Next();
        if (line.empty()) continue;
        const int row = (static_cast<unsigned char>(line[0]) - '0' + 256) % CurveRowCount;
        ticks[row] = true;
        texts[row] = line.size() > 2 ? line.substr(2) : "";
    }
    CurveCalcResult r;
    fuzz::OnlyCalcError([&] { r = CalculateCurve(ticks, texts, system); });
    if (r.solved) {
        for (const std::string& t : r.entries) fuzz::CheckShownText(t, "curve element", fuzz::ShownTextLength);
        for (const std::string* t : {&r.middleOrdinate, &r.sectionArea, &r.segmentArea, &r.filletArea})
            fuzz::CheckShownText(*t, "curve result", fuzz::ShownTextLength);
    }
    return 0;
}
