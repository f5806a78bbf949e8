#include "tools/horizontal/SpiralElementsCalc.h"

#include "frame/core/AngleText.h"
#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/core/SurveyGeometry.h"

#include <cmath>
#include <utility>

namespace velmora {

namespace {

// Below this many degrees the circular arc between the spirals counts as none.
constexpr double NoArcDegrees = 0.0003;

// Ends the run with the guard text, or a text that says why.
struct Refusal {
    std::string_view status = SpiralStatusAwaiting;
};

struct EmptyDelta {};  // ends the run with only the smallest delta shown

struct Spiral {
    double length = 0;
    double angleDeg = 0;  // spiral angle
    ClothoidOffsets offsets;
};

double Read(const std::string& text) { return Finite(ParseNumber(text)); }

// Beyond the shared bound a value has no meaningful digit left at the shown
// precision: such a run fails rather than show a number only rounding made.
double Shown(double v) { return CheckedShown(v); }

Spiral MakeSpiral(double length, double degreeOfCurve, double radius) {
    Spiral s;
    s.length = length;
    s.angleDeg = Finite(degreeOfCurve * length / 200.0);
    if (!SpiralAngleInRange(s.angleDeg)) throw Refusal{SpiralAngleTooLargeText};
    s.offsets = ClothoidSeries(length, s.angleDeg * Pi / 180.0, radius, ClothoidLengthTest::None);
    Finite(s.offsets.X);
    Finite(s.offsets.Y);
    Finite(s.offsets.P);
    Finite(s.offsets.Q);
    return s;
}

double DegreeOfCurveOf(double radius) { return CheckedDiv(18000.0, radius * Pi); }

struct Arc {
    double deltaDeg = 0;  // 0 when no arc is left between the spirals
    double length = 0;
    double tangent = 0;
    double chord = 0;
};

Arc MakeArc(double radius, double totalDeg, double spiralsDeg) {
    Arc a;
    a.deltaDeg = totalDeg - spiralsDeg;
    if (a.deltaDeg < NoArcDegrees) a.deltaDeg = 0.0;
    a.length = Finite(Pi * radius * a.deltaDeg / 180.0);
    // A half turn's tangent is infinite: such an arc fails, as one beyond the shown bound does.
    a.tangent = Finite(radius * CheckedTanOfHalfDegrees(a.deltaDeg));
    a.chord = Finite(2.0 * radius * ComponentsOfDegrees(a.deltaDeg / 2.0).Sin);
    return a;
}

class GridWriter {
public:
    GridWriter(SpiralGrid& grid, std::int32_t system) : grid_(grid), system_(system) {}
    void Text(int row, int col, std::string_view text) { grid_[row][col] = std::string(text); }
    void Length(int row, int col, double v) { grid_[row][col] = FormatLength(system_, Shown(v)); }
    void Angle(int row, int col, double deg) { grid_[row][col] = DegreesToDmsDisplay(Shown(deg)); }

    // Labels and values of one spiral in columns col and col + 1, rows 0 to 5.
    void SpiralColumns(int col, const Spiral& s) {
        static constexpr const char* labels[] = {"L", "S", "X", "Y", "P", "Q"};
        for (int row = 0; row < 6; ++row) Text(row, col, labels[row]);
        Length(0, col + 1, s.length);
        Angle(1, col + 1, s.angleDeg);
        Length(2, col + 1, s.offsets.X);
        Length(3, col + 1, s.offsets.Y);
        Length(4, col + 1, s.offsets.P);
        Length(5, col + 1, s.offsets.Q);
    }

    // The circular arc in columns 2 and 3, rows 0 to 4; "NO" "CURVE" when
    // the spirals leave no arc.
    void ArcColumns(double radius, const Arc& arc) {
        if (arc.deltaDeg == 0.0) {
            Text(1, 2, "NO");
            Text(2, 2, "CURVE");
            return;
        }
        Text(0, 2, "Radius");
        Length(0, 3, radius);
        Text(1, 2, "Delta");
        Angle(1, 3, arc.deltaDeg);
        Text(2, 2, "Length");
        Length(2, 3, arc.length);
        Text(3, 2, "Tangent");
        Length(3, 3, arc.tangent);
        Text(4, 2, "Chord");
        Length(4, 3, arc.chord);
    }

    void LengthOrInfinite(int row, int col, const std::optional<double>& v) {
        if (v) Length(row, col, *v);
        else Text(row, col, "Infinite");
    }

private:
    SpiralGrid& grid_;
    std::int32_t system_;
};

// The Total Delta in degrees. Empty text: EmptyDelta; a text the angle
// reading refuses, or a delta below the smallest the spirals allow: Refusal.
double ReadTotalDelta(const std::string& text, double smallestDeg, SpiralElementsResult& res) {
    res.deltaWarning = std::string(SpiralDeltaWarningPrefix) + DegreesToDmsDisplay(Shown(smallestDeg));
    if (text.empty()) throw EmptyDelta{};
    const auto deg = DmsEntryToDegrees(StripDmsMarks(text));
    if (!deg) throw Refusal{};
    if (*deg < smallestDeg) throw Refusal{};
    return *deg;
}

// The tangent of the whole curve is infinite at half a turn; in the modes
// that also divide by the sine or tangent of the whole delta, at a full turn too.
bool HalfTurn(double deltaDeg) { return deltaDeg == 180.0; }
bool DividesByZeroTurn(double deltaDeg) { return deltaDeg == 180.0 || deltaDeg == 360.0; }

}  // namespace

SpiralElementsResult CalculateSpiralElements(const SpiralElementsInput& in) {
    SpiralElementsResult res;
    res.status = SpiralStatusAwaiting;
    const bool unequal = in.mode == SpiralMode::TwoUnequalSpirals;
    if (IsEntryEmpty(in.radius) || IsEntryEmpty(in.firstLength) || (unequal && IsEntryEmpty(in.secondLength))) {
        res.printEnabled = false;
        return res;
    }

    SpiralGrid grid;
    GridWriter w(grid, in.system);
    try {
        switch (in.mode) {
        case SpiralMode::SingleSpiral:
        case SpiralMode::TwoEqualSpirals:
        case SpiralMode::SpiralAtOneEnd: {
            const double ls = Read(in.firstLength);
            const double R = Read(in.radius);
            if (R == 0.0 || ls == 0.0) throw Refusal{};
            const Spiral s = MakeSpiral(ls, DegreeOfCurveOf(R), R);
            w.SpiralColumns(0, s);
            if (in.mode == SpiralMode::SingleSpiral) {
                res.spiralDataCaptions = true;
                break;
            }
            const bool oneEnd = in.mode == SpiralMode::SpiralAtOneEnd;
            const double spiralsDeg = oneEnd ? s.angleDeg : 2.0 * s.angleDeg;
            const double delta = ReadTotalDelta(in.totalDelta, spiralsDeg, res);
            const Arc arc = MakeArc(R, delta, spiralsDeg);
            const double P = s.offsets.P;
            const double Q = s.offsets.Q;
            w.ArcColumns(R, arc);
            if (!oneEnd) {
                std::optional<double> T;
                if (!HalfTurn(delta)) T = (R + P) * CheckedTanOfHalfDegrees(delta) + Q;
                w.Text(7, 2, "Total Delta");
                w.Angle(7, 3, delta);
                w.Text(8, 2, "Total Tangent");
                w.LengthOrInfinite(8, 3, T);
            } else {
                std::optional<double> T1, T2;
                if (!DividesByZeroTurn(delta)) {
                    // By quadrant: a quarter turn's cosine is exactly 0.
                    const DirectionComponents turn = ComponentsOfDegrees(delta);
                    T1 = CheckedDiv(R - (R + P) * turn.Cos, turn.Sin) + Q;
                    T2 = CheckedDiv((R + P) - R * turn.Cos, turn.Sin);
                }
                w.Text(7, 0, "Tan1");
                w.LengthOrInfinite(7, 1, T1);
                if (arc.deltaDeg != 0.0) {
                    w.Text(7, 2, "Tan2");
                    w.LengthOrInfinite(7, 3, T2);
                }
                w.Text(8, 2, "Total Delta");
                w.Angle(8, 3, delta);
            }
            break;
        }
        case SpiralMode::TwoUnequalSpirals: {
            double ls1 = Read(in.firstLength);
            double ls2 = Read(in.secondLength);
            if (ls1 == 0.0 || ls2 == 0.0) throw Refusal{};
            const double R = Read(in.radius);
            if (R == 0.0) throw Refusal{};
            const double D = DegreeOfCurveOf(R);
            // The longer spiral is always the first.
            if (ls1 <= ls2) std::swap(ls1, ls2);
            const Spiral s1 = MakeSpiral(ls1, D, R);
            const Spiral s2 = MakeSpiral(ls2, D, R);
            const double spiralsDeg = s1.angleDeg + s2.angleDeg;
            const double delta = ReadTotalDelta(in.totalDelta, spiralsDeg, res);
            const Arc arc = MakeArc(R, delta, spiralsDeg);
            const double P1 = s1.offsets.P, P2 = s2.offsets.P;
            std::optional<double> T1, T2;
            if (!DividesByZeroTurn(delta)) {
                const double common = (R + P2) * CheckedTanOfHalfDegrees(delta);
                // (P1 - P2) / tan as (P1 - P2) cos / sin, by quadrant: nothing at a quarter turn.
                const DirectionComponents turn = ComponentsOfDegrees(delta);
                T1 = common + s1.offsets.Q - CheckedDiv((P1 - P2) * turn.Cos, turn.Sin);
                T2 = common + s2.offsets.Q + CheckedDiv(P1 - P2, turn.Sin);
            }
            w.SpiralColumns(0, s1);
            w.SpiralColumns(4, s2);
            w.ArcColumns(R, arc);
            w.Text(6, 0, "Tan");
            w.LengthOrInfinite(6, 1, T1);
            w.Text(6, 4, "Tan");
            w.LengthOrInfinite(6, 5, T2);
            w.Text(7, 2, "Total Delta");
            w.Angle(7, 3, delta);
            break;
        }
        default:
            throw Refusal{};
        }
        res.grid = grid;
        res.printEnabled = true;
        res.succeeded = true;
        res.status = SpiralStatusOk;
    } catch (const EmptyDelta&) {
        res.succeeded = true;
        res.status = SpiralStatusOk;
    } catch (const Refusal& refusal) {
        res.status = refusal.status;
        res.printEnabled = false;
        res.spiralDataCaptions = false;
    } catch (const CalcError&) {
        res.printEnabled = false;
        res.spiralDataCaptions = false;
    }
    return res;
}

}  // namespace velmora
