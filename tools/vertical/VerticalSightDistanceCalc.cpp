#include "tools/vertical/VerticalSightDistanceCalc.h"

#include "frame/core/AngleText.h"
#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/DecimalQuotient.h"
#include "frame/core/NumberText.h"
#include "frame/core/TypedDecimal.h"

#include <cmath>
#include <optional>

namespace velmora {

SightDefaults VerticalSightDefaults(SightCurveMode mode, int system) {
    const bool english = system == 1;
    if (mode == SightCurveMode::Crest) return english ? SightDefaults{"3.50", "0.50"} : SightDefaults{"1.07", "0.15"};
    return english ? SightDefaults{"2.00", "1.00"} : SightDefaults{"0.61", "1.00"};
}

SightLock LockSightGrades(const SightLockInput& in) {
    SightLock out;
    out.backGrade = in.backGrade.value_or(0.0);
    if (!in.backGrade) out.backGradeRewrite = "0";
    out.aheadGrade = in.aheadGrade.value_or(0.0);
    if (!in.aheadGrade) out.aheadGradeRewrite = "0";
    const double g1 = out.backGrade, g2 = out.aheadGrade;
    const bool english = in.system == 1;
    if (g1 > g2) {
        out.heightValue = english ? 3.5 : 1.07;
        out.objectOrAngleValue = english ? 0.5 : 0.15;
    } else {
        out.heightValue = english ? 2.0 : 0.61;
        out.objectOrAngleValue = 1.0;
    }
    if (!(g1 >= -25.0 && g1 <= 25.0) || !(g2 >= -25.0 && g2 <= 25.0)) {
        out.status = SightGradeRangeText;
        return out;
    }
    out.locked = true;
    // On the typed decimals: two close grades subtracted in binary leave
    // their error in the difference, and the lengths are worked from it.
    out.difference = std::fabs(DecimalDifference(g2, g1));
    out.sign = g2 > g1 ? 1 : g2 < g1 ? -1 : 0;
    out.mode = out.sign >= 0 ? SightCurveMode::Sag : SightCurveMode::Crest;
    if (out.mode == SightCurveMode::Sag) {
        out.heightCaption = "Height of Headlight";
        out.objectCaption = "Angle of Headlight";
        out.objectKind = "Angle";
        out.objectUnitIsAngle = true;
    } else {
        out.heightCaption = "Height of Driver's Eye";
        out.objectCaption = "Height of Object";
        out.objectKind = "Length";
    }
    out.defaults = VerticalSightDefaults(out.mode, in.system);
    out.status = SightWaitingText;
    return out;
}

namespace {

// Reads a height; a zero (or a text without a number) takes the default,
// which is written back into the entry.
double ReadHeight(const std::string& text, const std::string& fallback, std::optional<std::string>& rewrite) {
    double h = ParseNumber(text);
    if (h == 0.0) {
        rewrite = fallback;
        h = ParseNumber(fallback);
    }
    return h;
}

bool Within(double v, double low, double high) { return v >= low && v <= high; }

// K of a curve where it is a ratio of the typed decimals: a sag's level beam
// rises only by the headlight's height; a crest's (sqrt h1 + sqrt h2)^2 is
// h1 + h2 + 2 sqrt(h1 h2), a decimal where h1 h2 is the square of one (the
// root's double then reads as that decimal).
std::optional<Decimal> ExactSightConstant(bool sag, double beam, double h1, double h2) {
    if (sag) {
        if (beam != 0.0) return std::nullopt;
        return Decimal::Of(h1);
    }
    const Decimal eye = Decimal::Of(h1), object = Decimal::Of(h2);
    const Decimal root = Decimal::Of(CheckedSqrt(h1 * h2));
    if (!(root * root == eye * object)) return std::nullopt;
    return eye + object + root * Decimal::Exact(2);
}

// The length for sight distance s from K and the grades' difference A (> 0):
// A s^2 / 200 K while that is above s, else 2 s - 200 K / A, each one quotient
// of exact decimals.
double ExactSightLength(const Decimal& k, const Decimal& a, const Decimal& s) {
    const Decimal over = Decimal::Exact(200) * k;
    const Decimal across = a * s * s;
    if (s * over >= across) return Finite(NearestQuotient(s * a * Decimal::Exact(2) - over, a));
    return Finite(NearestQuotient(across, over));
}

}  // namespace

VerticalSightResult CalculateVerticalSight(const VerticalSightInput& in) {
    VerticalSightResult out;
    out.status = SightWaitingText;
    if (in.heightText.empty() || in.objectOrAngleText.empty()) return out;

    const bool sag = in.sign > 0;
    double beam = 0.0;
    if (!sag) {
        out.eyeOrHeadlight = ReadHeight(in.heightText, in.defaults.height, out.heightRewrite);
        if (!Within(out.eyeOrHeadlight, 0.0, 15.0)) {
            out.status = SightEyeRangeText;
            return out;
        }
        out.objectHeight = ReadHeight(NormalizeAngleText(in.objectOrAngleText), in.defaults.objectOrAngle,
                                      out.objectOrAngleRewrite);
        if (!Within(out.objectHeight, 0.0, 10.0)) {
            out.status = SightObjectRangeText;
            return out;
        }
    } else {
        out.eyeOrHeadlight = ReadHeight(in.heightText, in.defaults.height, out.heightRewrite);
        if (!Within(out.eyeOrHeadlight, 0.0, 10.0)) {
            out.status = SightHeadlightRangeText;
            return out;
        }
        // The sign stays in the text, so a negative angle is refused rather
        // than read as a positive one.
        std::string angleText = StripDmsMarks(in.objectOrAngleText);
        if (angleText.empty()) angleText = in.defaults.objectOrAngle;
        const std::optional<double> degrees = DmsEntryToDegrees(angleText);
        if (!degrees) return out;
        if (*degrees > 10.0) {
            out.status = SightAngleErrorText;
            return out;
        }
        out.beamDegrees = *degrees;
        out.objectOrAngleRewrite = DegreesToDmsDisplay(*degrees);
        beam = Pi * *degrees / 180.0;
    }

    // Equal grades need no curve: every form below would divide by zero.
    const double a = in.difference;
    if (!(a > 0.0) || !std::isfinite(a)) return out;

    const bool english = in.system == 1;
    const double first = english ? 50.0 : 20.0;
    const int count = english ? 20 : 15;
    try {
        // Both forms are A s^2 / 200 K and 2 s - 200 K / A, K the rise of the
        // beam at the curve (a sag) or (sqrt h1 + sqrt h2)^2 (a crest). Where K
        // is a ratio of the typed decimals (a level beam; heights whose product
        // is a square, equal heights among them) the lengths are worked on
        // the decimals, so a length on a half of its shown unit goes away
        // from zero; elsewhere K holds a tangent or a root and no length is a
        // half.
        const std::optional<Decimal> exactK = ExactSightConstant(sag, beam, out.eyeOrHeadlight, out.objectHeight);
        const Decimal exactA = Decimal::Of(a);
        out.rows.reserve(count);
        for (int k = 1; k <= count; ++k) {
            const double s = first * k;
            double len;
            if (exactK) {
                len = ExactSightLength(*exactK, exactA, Decimal::Of(s));
            } else if (sag) {
                const double rise = Finite(out.eyeOrHeadlight + s * std::tan(beam));
                len = CheckedDiv(a * s * s, 200.0 * rise);
                if (s >= len) len = Finite(2.0 * s - CheckedDiv(2.0 * rise, 0.01 * a));
            } else {
                const double r = CheckedSqrt(2.0 * out.eyeOrHeadlight) + CheckedSqrt(2.0 * out.objectHeight);
                len = CheckedDiv(a * s * s, 100.0 * r * r);
                if (s >= len) {
                    const double q = CheckedSqrt(out.eyeOrHeadlight) + CheckedSqrt(out.objectHeight);
                    len = Finite(2.0 * s - CheckedDiv(200.0 * q * q, a));
                }
            }
            VerticalSightRow row;
            row.sightDistance = s;
            row.curveLength = len < 0.0 ? 0.0 : len;
            row.sightText = FormatLength(in.system, s);
            // A huge grade difference gives a length no field can show.
            row.lengthText = FormatLength(in.system, CheckedShown(row.curveLength));
            out.rows.push_back(std::move(row));
        }
    } catch (const CalcError&) {
        return out;
    }
    out.solved = true;
    out.printEnabled = true;
    out.status = SightOkText;
    return out;
}

}  // namespace velmora
