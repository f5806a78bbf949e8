// Number texts: whatever is typed or pasted, the numeric test and the readings
// agree, and a value is rendered back without exponent, inf or nan.
#include "FuzzSupport.h"
#include "frame/core/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const std::string text = in.Text(40);
    const auto value = ReadNumericText(text);
    if (IsNumericText(text) != value.has_value()) fuzz::Fail("IsNumericText and ReadNumericText disagree", text);
    if (value) {
        fuzz::CheckFinite(*value, "ReadNumericText");
        fuzz::CheckPlainText(FormatPattern(*value, "#,##0.00"), "FormatPattern", 450);  // 309 digits, 102 commas
    }
    // A text that is not a number comes back as it is; a number is rendered plainly.
    const std::string rendered = FormatPattern(text, "0.000");
    if (rendered != text) fuzz::CheckPlainText(rendered, "FormatPattern of a text", 400);
    return 0;
}
