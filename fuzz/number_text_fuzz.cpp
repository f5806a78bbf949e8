// Number texts: whatever is typed or pasted, the numeric test and the readings
// agree, and a value is rendered back without exponent, inf or nan.
#include "FuzzSupport.h"
#include "frame/core/NumberText.h"

#include <algorithm>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const std::string text = in.Text(40);
    const auto value = ReadNumericText(text);
    if (IsNumericText(text) != value.has_value()) fuzz::Fail("IsNumericText and ReadNumericText disagree", text);
    if (value) {
        fuzz::CheckFinite(*value, "ReadNumericText");
        const std::string grouped = FormatPattern(*value, "#,##0.00");
        fuzz::CheckPlainText(grouped, "FormatPattern", 450);  // 309 digits, 102 commas
        // A value a field can show reads back from its text within the rounding.
        if (std::fabs(*value) <= 1e12) {
            std::string plain = grouped;
            plain.erase(std::remove(plain.begin(), plain.end(), ','), plain.end());
            const auto back = ReadNumericText(plain);
            if (!back || std::fabs(*back - *value) > 0.005 + std::fabs(*value) * 1e-14)
                fuzz::Fail("a formatted value reads back to another value", grouped);
            const auto shortest = ReadNumericText(ShortestText(*value));
            if (!shortest || std::fabs(*shortest - *value) > std::fabs(*value) * 1e-14)
                fuzz::Fail("the shortest text reads back to another value", ShortestText(*value));
        }
    }
    // A text that is not a number comes back as it is; a number is rendered plainly.
    const std::string rendered = FormatPattern(text, "0.000");
    if (rendered != text) fuzz::CheckPlainText(rendered, "FormatPattern of a text", 400);
    return 0;
}
