// The orifice: only CalcError escapes, every solved figure and elevation is
// finite and shown plainly within 1e12, and converted cells are plain texts.
#include "FuzzSupport.h"
#include "frame/core/NumberText.h"
#include "tools/channels/OrificesCalc.h"

// Runs every check on one input, in a fixed order: the solve inside OnlyCalcError first, then the
// six cell conversions, which sit outside that wrapper so not even a CalcError from them is
// absorbed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines in(data, size);
    const MeasurementSystem system = in.Choice(1, 2);
    const int quantity = in.Choice(0, 3);
    OrificeTexts texts;
    for (std::string& t : texts) t = in.Next();
    fuzz::OnlyCalcError([&] {
        // A quantity refused for this coefficient text is skipped, so the checks below see only
        // cases SolveOrifice is asked to answer.
        if (OrificeRefusal(quantity, texts[OrCoefficient])) return;
        const OrificeSolution s = SolveOrifice(quantity, texts, system);
        for (double v : {s.value, s.centre, s.tailwater}) fuzz::CheckShown(v, "solved figure");
        // The tailwater figure stands for the governing elevation, so it may never come out below
        // the centre.
        if (s.tailwater < s.centre) fuzz::Fail("the governing elevation is the higher", texts[OrTailwater]);
        fuzz::CheckShownText(FormatPattern(s.value, OrificeCellFormat(quantity, system)), "solved text",
                             fuzz::ShownTextLength);
    });
    // Each of the six cells is offered for conversion: the coefficient cell must come back empty,
    // and any other converted cell needs a plain text and a value of at most 400 characters.
    for (int c = 0; c < 6; ++c) {
        if (const auto cell = ConvertOrificeCell(c, texts[static_cast<size_t>(c)], system)) {
            if (c == OrCoefficient) fuzz::Fail("the coefficient is never converted", cell->value);
            fuzz::CheckShownText(cell->text, "converted text", fuzz::ShownTextLength);
            fuzz::CheckShownText(cell->value, "converted value", 400);
        }
    }
    return 0;
}
