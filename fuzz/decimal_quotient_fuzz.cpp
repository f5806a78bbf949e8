// The quotient of exact decimals: of two doubles' exact decimals, each scaled
// by the same power of ten (so either may lie far beyond the doubles), it is
// IEEE division of the doubles, bit for bit, subnormals and signed zeros
// included; where that division overflows, a refusal. Their ratio, held
// exact, rounds to the same double and gives the dividend back. The general
// text of the exact quotient is a general text within a unit of its last
// digit of that double, and its own where the division was exact.
#include "FuzzSupport.h"
#include "frame/core/DecimalQuotient.h"
#include "frame/core/NumberText.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const double a = in.AnyDouble(), b = in.AnyDouble();
    const int scale = static_cast<int>(in.Int(-400, 400));
    if (!std::isfinite(a) || !std::isfinite(b) || b == 0) return 0;
    const Decimal exactA = ExactDecimalOf(a), exactB = ExactDecimalOf(b);
    if (exactA.ToDouble() != a) fuzz::Fail("a double's exact decimal reads back otherwise", "");
    const Decimal power = Decimal::Exact(1, scale);
    // A decimal zero has no sign: a zero dividend is +0 whatever its double's sign bit.
    const double ieee = a == 0 ? 0.0 : a / b;
    double q = 0;
    bool refused = false;
    try {
        q = NearestQuotient(exactA * power, exactB * power);
    } catch (const CalcError&) {
        refused = true;
    }
    if (std::isinf(ieee)) {
        if (!refused) fuzz::Fail("a quotient beyond the doubles not refused", "");
        return 0;
    }
    if (refused) fuzz::Fail("a quotient within the doubles refused", "");
    if (std::bit_cast<std::uint64_t>(q) != std::bit_cast<std::uint64_t>(ieee)) fuzz::Fail("not IEEE division", "");
    const DecimalRatio ratio(exactA * power, exactB * power);
    if (std::bit_cast<std::uint64_t>(ratio.ToDouble()) != std::bit_cast<std::uint64_t>(q))
        fuzz::Fail("a ratio rounds otherwise than its quotient", "");
    if (ratio * DecimalRatio(exactB) != DecimalRatio(exactA)) fuzz::Fail("a ratio times its divisor is not its dividend", "");
    if (ratio + ratio != DecimalRatio(exactA * Decimal::Exact(2), exactB)) fuzz::Fail("a ratio's double is not twice it", "");
    // (Next to the largest double its fifteen digits round beyond the doubles.)
    if (std::fabs(q) >= 0x1p-1022 && std::fabs(q) <= 1e308) {
        const std::string text = GeneralQuotientText(exactA * power, exactB * power);
        const std::optional<double> back = ReadNumericText(text);
        if (!back || GeneralText(*back) != text) fuzz::Fail("a quotient's text is no general text", text);
        if (std::fabs(*back - q) > std::fabs(q) * 1e-14) fuzz::Fail("a quotient's text names another value", text);
        if (ExactDecimalOf(q) * exactB == exactA && text != GeneralText(q))
            fuzz::Fail("an exact quotient's text is not its double's", text);
    }
    return 0;
}
