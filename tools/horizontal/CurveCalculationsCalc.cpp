#include "tools/horizontal/CurveCalculationsCalc.h"

#include "frame/core/AngleText.h"
#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/core/SurveyGeometry.h"
#include "frame/core/Units.h"

#include <cmath>
#include <optional>

namespace velmora {

namespace {

constexpr std::string_view Infinite = "INFINITE";

bool IsSecondKnownRow(int row) { return row >= CurveLength && row <= CurveExternal; }

constexpr std::string_view ElementFormat = "####0.000";

std::string Fixed3(double v) { return FormatPattern(CheckedShown(v), ElementFormat); }

// A refusal that ends the calculation with its own status text.
struct Refusal {
    std::string_view status;
    bool beep;
};

}  // namespace

CurveTickState CurveTickRules(const CurveTicks& ticked) {
    int count = 0;
    bool secondTicked = false;
    for (int i = 0; i < CurveRowCount; ++i) {
        if (ticked[i]) {
            ++count;
            if (IsSecondKnownRow(i)) secondTicked = true;
        }
    }
    CurveTickState s;
    for (int i = 0; i < CurveRowCount; ++i) {
        s.entryEnabled[i] = ticked[i];
        s.boxEnabled[i] = true;
        if (count >= 2 || (secondTicked && IsSecondKnownRow(i))) s.boxEnabled[i] = ticked[i];
    }
    return s;
}

std::string CurveElementFormat(int row, std::int32_t system) {
    if (row == CurveExternal) return DisplayFormatFor(system, "Length");
    if (row == CurveRadius || row == CurveLength || row == CurveTangent || row == CurveChord)
        return std::string(ElementFormat);
    return {};
}

bool CurveDeltaEntryTooLarge(std::string_view deltaText) { return LeadingNumber(deltaText) >= 180.0; }

CurveCalcResult CalculateCurve(const CurveTicks& ticked, const CurveEntryTexts& entries,
                               std::int32_t system) {
    CurveCalcResult r;
    r.status = CurveStatusAwaiting;
    r.entries = entries;

    int knowns = 0;
    for (int i = 0; i < CurveRowCount; ++i) {
        if (!ticked[i])
            r.entries[i].clear();
        else if (!IsEntryEmpty(entries[i]))
            ++knowns;
    }
    if (knowns < 2) return r;

    try {
        std::string first;
        std::string second;
        const double radiusIn = Finite(ParseNumber(r.entries[CurveRadius]));
        if (ticked[CurveRadius]) first = "RADIUS";

        double deltaDeg = 0.0;
        if (ticked[CurveDelta]) {
            const std::string text = NormalizeAngleText(r.entries[CurveDelta]);
            if (!text.empty()) {
                // A text the angle reading refuses (minutes of 60, five
                // decimals) is no angle at all, never 0 degrees.
                const auto deg = DmsEntryToDegrees(text);
                if (!deg) throw Refusal{CurveStatusAwaiting, false};
                deltaDeg = *deg;
            }
            if (deltaDeg > 180.0) throw Refusal{CurveStatusDeltaTooLarge, false};
            (first.empty() ? first : second) = "DELTA";
        }

        double length = 0, tangent = 0, chord = 0, external = 0;
        if (ticked[CurveRadius] != ticked[CurveDelta]) {
            static constexpr std::array<std::pair<int, const char*>, 4> rows = {
                {{CurveLength, "LENGTH"}, {CurveTangent, "TANGENT"}, {CurveChord, "CHORD"}, {CurveExternal, "EXTERNAL"}}};
            for (const auto& [row, word] : rows) {
                if (!ticked[row]) continue;
                const double v = Finite(ParseNumber(r.entries[row]));
                if (row == CurveLength) length = v;
                else if (row == CurveTangent) tangent = v;
                else if (row == CurveChord) chord = v;
                else external = v;
                second = word;
                break;
            }
        }

        double R = radiusIn;
        double delta = 0.0;  // radians
        if (R != 0.0) {
            if (deltaDeg != 0.0) {
                delta = deltaDeg * Pi / 180.0;
            } else if (length != 0.0) {
                delta = CheckedDiv(length, R);
            } else if (tangent != 0.0) {
                delta = 2.0 * std::atan(CheckedDiv(tangent, R));
            } else if (chord != 0.0) {
                // A chord longer than the diameter is no curve: it is refused,
                // never shortened to the diameter.
                if (chord > 2.0 * R) throw Refusal{CurveStatusAwaiting, false};
                delta = 2.0 * ClampedArcSin(CheckedDiv(chord, 2.0 * R));
            } else {
                const double cosHalf = CheckedDiv(R, R + external);
                // cos(delta/2) = R/(R+E) lies near 1 for a small external, and its
                // arc cosine would lose the angle; the half angle's tangent,
                // sqrt(E*(2R+E))/R, keeps it.
                delta = R > 0 && external > 0 ? 2.0 * std::atan2(std::sqrt(external * (2.0 * R + external)), R)
                                              : 2.0 * ClampedArcCos(cosHalf);
            }
        } else {
            delta = deltaDeg * Pi / 180.0;
            // At a half turn the tangent and the external are infinite: no
            // radius follows from them (the tangent of the rounded quarter
            // turn would give a radius of 1.6e-13).
            const bool halfTurn = deltaDeg == 180.0;
            if (length != 0.0) {
                R = CheckedDiv(length, delta);
            } else if (tangent != 0.0) {
                if (halfTurn) throw CalcError("tangent of a half turn");
                R = CheckedDiv(tangent, CheckedTanOfHalfDirection(delta));
            } else if (chord != 0.0) {
                R = CheckedDiv(chord, 2.0 * SinOfDirection(delta / 2.0));
            } else {
                if (halfTurn) throw CalcError("external of a half turn");
                R = CheckedDiv(external, CheckedTanOfHalfDirection(delta) * CheckedTanOfHalfDirection(delta / 2.0));
            }
        }
        const double degreeOfCurve = CheckedDiv(18000.0, Pi * R);
        Finite(delta);

        // Beyond a half turn either way (a negative radius or length can make
        // delta negative) there is no such curve.
        if (std::fabs(delta) > Pi) throw Refusal{CurveStatusDeltaExceeds, true};

        CurveEntryTexts out = r.entries;
        out[CurveRadius] = Fixed3(R);
        out[CurveDegree] = DegreesToDmsDisplay(CheckedShown(degreeOfCurve));  // a tiny radius gives a huge degree
        out[CurveDelta] = DegreesToDmsDisplay(Finite(delta * 180.0 / Pi));
        const double L = Finite(delta * R);
        out[CurveLength] = Fixed3(L);

        // A half turn has no tangent: parallel tangents, shown as INFINITE.
        const std::optional<double> halfTangent = TanOfHalfDirection(delta);
        const double T = halfTangent ? Finite(R * *halfTangent) : 0.0;
        const bool noTangent = T == 0.0;
        const std::string zeroWord = delta > 0.0 ? std::string(Infinite) : std::string("0");
        out[CurveTangent] = noTangent ? zeroWord : Fixed3(std::fabs(T));

        const double C = Finite(2.0 * R * SinOfDirection(delta / 2.0));
        out[CurveChord] = Fixed3(std::fabs(C));

        double E = external;
        if (noTangent) {
            out[CurveExternal] = zeroWord;
        } else {
            E = Finite(T * CheckedTanOfHalfDirection(delta / 2.0));
            out[CurveExternal] = FormatLength(system, std::fabs(CheckedShown(E)));
        }
        const double M = Finite(R * (1.0 - CosOfDirection(delta / 2.0)));
        const double S = Finite(R * R * delta / 2.0);
        const double G = Finite(S - (R - M) * C / 2.0);

        // A known length keeps the value the user gave and is only shown
        // through its element's format: written back at display precision it
        // would move the curve on every units switch. A word ("0" for a tangent
        // of nothing), a text that is not wholly a number and a negative one
        // (refused at its entry) are written as the calculation writes them.
        for (int row : {CurveRadius, CurveLength, CurveTangent, CurveChord, CurveExternal}) {
            if (!ticked[row] || ((row == CurveTangent || row == CurveExternal) && noTangent)) continue;
            const std::optional<double> given = ReadNumericText(r.entries[row]);
            if (!given || !(*given >= 0.0)) continue;
            const double shown = CheckedShown(*given);
            r.kept[row] = true;
            r.keptFormat[row] = CurveElementFormat(row, system);
            out[row] = r.keptFormat[row].empty() ? ShortestText(shown) : FormatPattern(shown, r.keptFormat[row]);
        }
        r.entries = out;
        r.middleOrdinate = FormatLength(system, std::fabs(CheckedShown(M)));
        r.sectionArea = FormatLength(system, std::fabs(CheckedShown(S)));
        r.segmentArea = FormatLength(system, std::fabs(CheckedShown(G)));
        if (noTangent) {
            r.filletArea = zeroWord;
        } else {
            const double F = Finite((M + E) * C / 2.0 - G);
            r.filletArea = FormatLength(system, std::fabs(CheckedShown(F)));
        }
        r.knownValues = first + " and " + second;
        r.solved = true;
        r.status = CurveStatusOk;
    } catch (const Refusal& refusal) {
        r.status = refusal.status;
        r.beep = refusal.beep;
    } catch (const CalcError&) {
        r.status = CurveStatusAwaiting;
    }
    return r;
}

}  // namespace velmora
