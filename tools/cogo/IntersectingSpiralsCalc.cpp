#include "tools/cogo/IntersectingSpiralsCalc.h"

#include "frame/core/AngleText.h"
#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/core/SettleRoot.h"
#include "frame/core/SurveyGeometry.h"
#include "frame/core/TypedDecimal.h"
#include "frame/core/Units.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

namespace {

// The search's own stop tests.
constexpr double kDistanceStop = 0.001;
constexpr double kAzimuthStop = 0.000003;
// The refinement of the found length: secant steps, then a sign change of the
// miss looked for this near (relative to the length) and halved.
constexpr int kRefineSteps = 20;
constexpr double kRefineSettled = 1e-8;
constexpr double kRefineFirstStep = 0.001;
constexpr double kSettleReach = 1e-6;
// The look over the whole spiral when the search misses: sample intervals,
// and the width at which the golden-section search of a dip between samples
// stops, with its passes.
constexpr int kScanIntervals = 4096;
constexpr double kScanSettled = 1e-9;
constexpr int kScanGoldenSteps = 80;

double Length(std::string_view text) { return Finite(ReadEntryNumber(text)); }

// The offset is converted whole: a text that is no number ends the run.
double OffsetNumber(std::string_view text) {
    const auto v = ReadNumericText(text);
    if (!v) throw CalcError("offset is not a number");
    return Finite(*v);
}

// A direction as shown, within one turn.
std::string DmsText(double radians) { return DirectionToDmsDisplay(Finite(radians * 180 / Pi)); }

struct Spiral {
    double n0 = 0, e0 = 0, azT = 0, a = 0, o = 0, nx = 0, ex = 0;
    SpiralPoint At(double l) const { return SpiralPointOffset(n0, e0, azT, a, l, o); }
};

class Run {
public:
    explicit Run(const SpiralIntersectionInput& in) : in_(in) {}

    SpiralIntersectionResult Result() {
        try {
            Steps();
        } catch (const CalcError&) {
            End(SpiralIntersectOutcome::Failed, SpiralIntersectWaitingText);
        }
        return r_;
    }

private:
    const std::string& Entry(int i) const { return in_.entries[static_cast<size_t>(i)]; }
    bool Distance() const { return in_.mode == SpiralSearchMode::Distance; }

    // Every failure clears what the run wrote, but the side text stays.
    void End(SpiralIntersectOutcome outcome, const char* status) {
        const std::string side = r_.side;
        const int passes = r_.passes;
        const double searched = r_.searchLength;
        r_ = {};
        r_.outcome = outcome;
        r_.status = status;
        r_.side = side;
        r_.passes = passes;
        r_.searchLength = searched;
    }

    SpiralIntersectValue Shown(double v) const {
        CheckedShown(v);
        return {ShortestText(v), FormatPattern(v, DisplayFormatFor(in_.system, "Length"))};
    }
    static SpiralIntersectValue Written(const std::string& text) { return {text, text}; }

    // A course from a first point to a second, both relative to the spiral's
    // start: azimuth, length, and the second point where it really lies.
    SpiralIntersectRow CourseRow(const std::string& label, double n1, double e1, double n2, double e2) const {
        const Course c = InverseCourse(n2 - n1, e2 - e1);
        return {Written(label), Written(DmsText(c.Azimuth)), Shown(c.Distance), Shown(startN_ + n2),
                Shown(startE_ + e2)};
    }
    // The same to the external point, which shows as typed.
    SpiralIntersectRow CourseToExternal(const std::string& label, double n1, double e1) const {
        SpiralIntersectRow row = CourseRow(label, n1, e1, s_.nx, s_.ex);
        row[3] = Shown(externalN_);
        row[4] = Shown(externalE_);
        return row;
    }

    // How far the point at l misses the condition, as a smooth signed
    // quantity: the distance error, or the point's offset from the external line.
    double Miss(double l) const {
        const SpiralPoint p = s_.At(l);
        const double dn = p.North - s_.nx;
        const double de = p.East - s_.ex;
        if (Distance()) return Finite(std::hypot(dn, de) - d_);
        const DirectionComponents x = ComponentsOfDirection(azX_);
        return Finite(dn * x.Sin - de * x.Cos);
    }

    // Whether the point at l meets the search's own stop test.
    bool Meets(double l) const {
        const SpiralPoint p = s_.At(l);
        const Course c = InverseCourse(p.North - s_.nx, p.East - s_.ex);
        if (Distance()) return std::fabs(c.Distance - d_) < kDistanceStop;
        return std::fabs(SinOfDirection(c.Azimuth - azX_)) < kAzimuthStop;
    }

    // The miss where it has a value; NaN where the arithmetic fails.
    double MissOrNaN(double l) const {
        try {
            return Miss(l);
        } catch (const CalcError&) {
            return std::numeric_limits<double>::quiet_NaN();
        }
    }

    // The search's stop tests leave the last shown digits unsettled; secant
    // steps on the same condition come close to the root, and halving the
    // sign change beside them settles it to neighbouring doubles.
    double Refine(double found) const {
        const double stepped = Secant(found);
        if (stepped == found) return found;
        const double settled = SettleNear(
            stepped, kSettleReach * std::max(1.0, stepped), [&](double l) { return MissOrNaN(l); }, 0.0);
        if (settled == stepped) return stepped;
        try {
            return Meets(settled) ? settled : stepped;
        } catch (const CalcError&) {
            return stepped;
        }
    }

    // Secant steps from the found length; it stays when they do not settle,
    // leave the stop test or leave the spiral's start.
    double Secant(double found) const {
        try {
            double x0 = found;
            double x1 = found + kRefineFirstStep;
            double f0 = Miss(x0);
            if (f0 == 0) return found;
            double f1 = Miss(x1);
            for (int k = 0; k < kRefineSteps; ++k) {
                if (f1 == f0) return found;
                const double x2 = Finite(x1 - f1 * (x1 - x0) / (f1 - f0));
                if (!(x2 >= 0)) return found;
                if (std::fabs(x2 - x1) <= kRefineSettled) return Meets(x2) ? x2 : found;
                x0 = x1;
                f0 = f1;
                x1 = x2;
                f1 = Miss(x1);
                if (f1 == 0) return Meets(x1) ? x1 : found;
            }
        } catch (const CalcError&) {
        }
        return found;
    }

    // Where Miss changes sign inside [lo, hi]: halved until the bracket's
    // ends are neighbouring doubles. None where no midpoint could be worked:
    // the point is there, but not where it lies.
    std::optional<double> Bisect(double lo, double flo, double hi) const {
        const SettledBracket b = SettleBracket(lo, hi, [&](double mid) -> std::optional<RootSide> {
            const double fm = Miss(mid);
            if (fm == 0) return RootSide::At;
            return (fm < 0) == (flo < 0) ? RootSide::Below : RootSide::Above;
        });
        if (!b.bracketed || !b.answered) return std::nullopt;
        return b.last;
    }

    // The point of [lo, hi] where sign * Miss is least (golden section).
    double Least(double lo, double hi, double sign) const {
        const double g = (std::sqrt(5.0) - 1) / 2;
        double a = lo, b = hi;
        double c = b - g * (b - a), d = a + g * (b - a);
        double fc = sign * Miss(c), fd = sign * Miss(d);
        for (int k = 0; k < kScanGoldenSteps && b - a > kScanSettled * std::max(1.0, std::fabs(b)); ++k) {
            if (fc < fd) {
                b = d;
                d = c;
                fd = fc;
                c = b - g * (b - a);
                fc = sign * Miss(c);
            } else {
                a = c;
                c = d;
                fc = fd;
                d = a + g * (b - a);
                fd = sign * Miss(d);
            }
        }
        return fc < fd ? c : d;
    }

    // The search misses points that exist; this looks over the whole spiral
    // from 0 to ls and gives the point only when it is the one point there.
    // Each sign change between samples is a point. A dip of the miss toward
    // zero between samples with no sign change beside it may hide two points
    // (or touch zero at one): its least value decides, so that no point
    // hidden there lets another pass as the only one.
    std::optional<double> OnlyPoint(double ls) const {
        if (!(ls > 0)) return std::nullopt;
        try {
            std::vector<double> x(kScanIntervals + 1), f(kScanIntervals + 1);
            for (int i = 0; i <= kScanIntervals; ++i) {
                x[static_cast<size_t>(i)] = i == kScanIntervals ? ls : ls * i / kScanIntervals;
                f[static_cast<size_t>(i)] = Miss(x[static_cast<size_t>(i)]);
            }
            int count = 0;
            double point = 0;
            const auto add = [&](double l, int n) {
                count += n;
                point = l;
            };
            const auto at = [&](int i) { return f[static_cast<size_t>(i)]; };
            for (int i = 0; i <= kScanIntervals; ++i) {
                const double fi = at(i);
                if (fi == 0) {
                    add(x[static_cast<size_t>(i)], 1);
                    continue;
                }
                if (i < kScanIntervals && at(i + 1) != 0 && (fi < 0) != (at(i + 1) < 0)) {
                    const std::optional<double> crossing =
                        Bisect(x[static_cast<size_t>(i)], fi, x[static_cast<size_t>(i + 1)]);
                    if (!crossing) return std::nullopt;
                    add(*crossing, 1);
                }
                // A least |miss| among the samples, with no sign change beside it.
                const int lo = std::max(i - 1, 0), hi = std::min(i + 1, kScanIntervals);
                bool dip = true;
                for (int j = lo; j <= hi && dip; ++j) {
                    if (j == i) continue;
                    dip = at(j) != 0 && (at(j) < 0) == (fi < 0) && std::fabs(at(j)) > std::fabs(fi);
                }
                if (!dip) continue;
                const double sign = fi < 0 ? -1 : 1;
                const double l = Least(x[static_cast<size_t>(lo)], x[static_cast<size_t>(hi)], sign);
                const double least = sign * Miss(l);
                if (least == 0) {
                    add(l, 1);
                } else if (least < 0) {
                    add(l, 2);
                }
            }
            // Far beyond the series' range the miss jumps between samples: a
            // sign change there is no point unless the point meets the test.
            if (count == 1 && Meets(point)) return point;
        } catch (const CalcError&) {
        }
        return std::nullopt;
    }

    void Steps() {
        for (int i = 0; i < 9; ++i) {
            if (IsEntryEmpty(Entry(i))) return End(SpiralIntersectOutcome::Missing, SpiralIntersectWaitingText);
        }
        // The spiral is worked with its start at the origin and the external
        // point relative to it: far from the origin (survey coordinates) the
        // spiral's offsets near its start are below the coordinates' rounding.
        startN_ = Length(Entry(0));
        startE_ = Length(Entry(1));
        s_.azT = AngleEntryRadians(Entry(2));
        const double radius = Length(Entry(3));
        const double ls = Length(Entry(4));
        s_.o = OffsetNumber(Entry(5));
        externalN_ = Length(Entry(6));
        externalE_ = Length(Entry(7));
        // Two typed points: their difference on the decimals carries no binary
        // noise into the search or the courses to the external point.
        s_.nx = DecimalDifference(externalN_, startN_);
        s_.ex = DecimalDifference(externalE_, startE_);
        if (Distance()) {
            d_ = Length(Entry(8));
        } else {
            azX_ = AngleEntryRadians(Entry(8));
        }
        s_.a = SpiralRateFromRadius(radius, ls);

        // The search decides whether a point is found, and which.
        double l = 0;
        double sign = 1;
        bool found = false;
        for (int n = 1; n <= SpiralSearchPasses; ++n) {
            l = std::fabs(l);
            r_.passes = n;
            r_.searchLength = l;
            const SpiralPoint p = s_.At(l);
            const Course c = InverseCourse(p.North - s_.nx, p.East - s_.ex);
            if (Distance()) {
                const double e = std::fabs(c.Distance - d_);
                if (e < kDistanceStop) {
                    found = true;
                    break;
                }
                l = Finite(l + sign * e);
                sign = -sign;
            } else {
                if (std::fabs(SinOfDirection(c.Azimuth - azX_)) < kAzimuthStop) {
                    found = true;
                    break;
                }
                l = Finite(l + std::fabs((c.Distance - std::fabs(s_.o)) * SinOfDirection(azX_ - c.Azimuth)));
            }
        }
        // A search that stopped on its first point (at the spiral's start) is
        // left as it is: its chord has no length, which fails below.
        double length = found ? (l > 0 ? Refine(l) : l) : 0;
        // Beyond the spiral's end the series describes no point of it.
        if (!found || length > ls) {
            const std::optional<double> only = OnlyPoint(ls);
            if (!only) return End(SpiralIntersectOutcome::Unsuccessful, SpiralUnsuccessfulText);
            length = *only;
            r_.scanned = true;
        }
        r_.length = length;

        const SpiralPoint p = s_.At(length);
        r_.rows[0] = {SpiralIntersectValue{}, Written(DmsText(s_.azT)), SpiralIntersectValue{}, Shown(startN_), Shown(startE_)};
        r_.fields = {Shown(length), Shown(radius), Written(DegreesToDmsDisplay(Finite(p.T * 180 / Pi))), Shown(p.X),
                     Shown(p.Y)};
        r_.side = s_.a > 0 ? "Right" : "Left";
        r_.rows[1] = CourseRow("", s_.n0, s_.e0, p.SpiralNorth, p.SpiralEast);
        if (s_.o == 0) {
            r_.rows[2] = CourseToExternal("Centerline to Ext Pt", p.North, p.East);
        } else {
            r_.rows[2] = CourseRow(std::string("C/L To Offset ") + (s_.o < 0 ? "Left" : "Right"), p.SpiralNorth,
                                   p.SpiralEast, p.North, p.East);
            r_.rows[3] = CourseToExternal("Offset to External Pt", p.North, p.East);
        }
        r_.outcome = SpiralIntersectOutcome::Found;
        r_.status = SpiralIntersectOkText;
    }

    const SpiralIntersectionInput& in_;
    SpiralIntersectionResult r_;
    Spiral s_;
    double d_ = 0;
    double azX_ = 0;
    double startN_ = 0, startE_ = 0;        // the spiral's start as typed
    double externalN_ = 0, externalE_ = 0;  // the external point as typed
};

}  // namespace

SpiralIntersectionResult CalculateSpiralIntersection(const SpiralIntersectionInput& in) { return Run(in).Result(); }

}  // namespace velmora
