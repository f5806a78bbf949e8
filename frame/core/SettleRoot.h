#pragma once
// Settling a root found by halving. A search's own stop test (a flow within
// 0.1 % or 0.005, a head within 0.005) decides that a root exists and which
// one, but it leaves the root only that close: the figures worked from it can
// still miss their last shown digit. Halving the search's bracket on the same
// equation until its ends are neighbouring doubles leaves no digit to change.
// Settling refines a root the search has bracketed and never invents one: a
// stop test can accept a value that is no root (a coarse tolerance beside
// small figures at the end of the range), so the bracket's ends are checked
// for a sign change first.
#include "frame/core/Checked.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

namespace velmora {

// Where a trial value lies with respect to the root.
enum class RootSide { Below, Above, At };

// Enough halvings to bring any finite bracket down to neighbouring doubles.
inline constexpr int SettlePasses = 2200;

struct SettledBracket {
    double low = 0, high = 0;  // the bracket as the halving left it
    // The last midpoint the side test answered for, or the end it answered At
    // for (the bracket's midpoint when none).
    double last = 0;
    bool exact = false;  // the side test answered At for `last`
    bool answered = false;  // the side test placed `last`: a midpoint, or an end that is the root
    // The bracket held a root: neither end answered on the wrong side (low
    // Above, high Below), and an end without an answer was confirmed by a
    // trial on its side or approached to the end. Without it the caller fails.
    bool bracketed = true;
    // The settled root: the last midpoint placed, or the search's own value
    // where no midpoint was (the bracket was already as narrow as doubles go).
    double RootOr(double found) const { return answered ? last : found; }
};

// A side test's answer, none where it has none or its arithmetic fails
// (CalcError): every search treats a trial it cannot work the same way.
template <class Side>
std::optional<RootSide> SideAt(Side& side, double x) {
    try {
        return side(x);
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

// Halves [low, high] (low < high, the root between them) until its ends are
// neighbouring doubles, the side test finds the root itself, or the side test
// has no answer for a midpoint (nullopt or CalcError), where the bracket stops
// as it is. The ends are tested first. An end that is the root is the answer,
// with nothing halved: halving towards a root of 0 would take a thousand
// trials. Where low lies above the root or high below it, the bracket holds no
// sign change and nothing is halved (`bracketed` false). An end with no
// answer, nor at its neighbouring double, is the limit of the range, where the
// quantity has no value: a root there is reached by halving all the way to it,
// so the bracket holds a root only where some trial answered on that side or
// the halving was never stopped by a midpoint without an answer. A search
// whose root can lie at such a limit (where the figures worked from it have no
// value) bounds the halvings with `passes`.
template <class Side>
SettledBracket SettleBracket(double low, double high, Side&& side, int passes = SettlePasses) {
    SettledBracket out{low, high, std::midpoint(low, high), false, false, true};
    // An end without an answer is judged by its inward neighbour where that
    // has one: the limit itself (a depth of 0 without width) can have no
    // value while the figure just beside it does.
    const auto endSide = [&](double end, double inward) -> std::optional<RootSide> {
        std::optional<RootSide> where = SideAt(side, end);
        if (!where) {
            end = std::nextafter(end, inward);
            where = SideAt(side, end);
        }
        if (where == RootSide::At) {
            out.last = end;
            out.exact = out.answered = true;
        }
        return where;
    };
    const std::optional<RootSide> lowSide = endSide(low, high);
    if (out.exact) return out;
    const std::optional<RootSide> highSide = endSide(high, low);
    if (out.exact) return out;
    if ((lowSide && *lowSide == RootSide::Above) || (highSide && *highSide == RootSide::Below)) {
        out.bracketed = false;
        return out;
    }
    bool lowSeen = lowSide.has_value(), highSeen = highSide.has_value();
    bool stopped = false;  // by a midpoint without an answer
    for (int pass = 0; pass < passes; ++pass) {
        const double mid = std::midpoint(out.low, out.high);
        if (!(mid > out.low && mid < out.high)) break;
        const std::optional<RootSide> where = SideAt(side, mid);
        if (!where) {
            stopped = true;
            break;
        }
        out.last = mid;
        out.answered = true;
        if (*where == RootSide::At) {
            out.exact = true;
            return out;
        }
        (*where == RootSide::Below ? lowSeen : highSeen) = true;
        (*where == RootSide::Below ? out.low : out.high) = mid;
    }
    if (stopped && !(lowSeen && highSeen)) out.bracketed = false;
    return out;
}

// A search's bracket as far as it has gone.
struct RootBracket {
    double low = 0, high = 0;
};

// A search stops when its value is within a tolerance of the target, and the
// end of its range is never tested: a value accepted just inside that end can
// have its root just beyond it. While the high end lies below the root, the
// bracket moves up by steps that double from its width, at most `passes`
// times; it stays where a trial has no answer (nullopt or CalcError) or the
// step no longer moves it.
template <class Side>
RootBracket WidenAbove(RootBracket b, Side&& side, int passes = 64) {
    double step = b.high - b.low;
    for (int pass = 0; pass < passes && step > 0; ++pass) {
        const std::optional<RootSide> where = SideAt(side, b.high);
        if (!where || *where != RootSide::Below) break;
        const double next = b.high + step;
        if (!std::isfinite(next) || !(next > b.high)) break;
        b.low = b.high;
        b.high = next;
        step *= 2;
    }
    return b;
}

// A root that faster steps (a secant) brought close to a sign change of f but
// not onto it: the nearest sign change within `reach` of x is bracketed by
// steps that double from the spacing of doubles at x, never below `floor`,
// and the bracket is halved to neighbouring doubles. f gives a signed
// quantity that is 0 at the root, NaN where it has no value. x stays when f
// is 0 or NaN there, when no sign change lies within reach (a touch, not a
// crossing) or when a trial step has no value.
template <class F>
double SettleNear(double x, double reach, F&& f, double floor = -std::numeric_limits<double>::infinity()) {
    const double fx = f(x);
    if (fx == 0 || std::isnan(fx)) return x;
    const bool negative = fx < 0;
    double h = std::numeric_limits<double>::epsilon() * std::max(std::fabs(x), 1.0);
    for (int pass = 0; pass < SettlePasses && h <= reach; ++pass, h *= 2) {
        for (const double end : {x - h, x + h}) {
            if (end < floor) continue;
            const double v = f(end);
            if (std::isnan(v)) return x;
            if (v == 0) return end;
            if ((v < 0) == negative) continue;
            const double low = std::min(x, end), high = std::max(x, end);
            const bool lowNegative = low == x ? negative : v < 0;
            const SettledBracket b = SettleBracket(low, high, [&](double trial) -> std::optional<RootSide> {
                const double at = f(trial);
                if (std::isnan(at)) return std::nullopt;
                if (at == 0) return RootSide::At;
                return (at < 0) == lowNegative ? RootSide::Below : RootSide::Above;
            });
            return b.bracketed ? b.RootOr(x) : x;
        }
    }
    return x;
}

// The side of a value whose computed quantity rises through the target at the
// root; none for a quantity that is not a number.
inline std::optional<RootSide> SideOfRising(double computed, double target) {
    if (computed < target) return RootSide::Below;
    if (computed > target) return RootSide::Above;
    if (computed == target) return RootSide::At;
    return std::nullopt;
}

}  // namespace velmora
