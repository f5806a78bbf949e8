#include "tools/cogo/AreaByBearingsCalc.h"

#include "frame/core/AngleText.h"
#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/DecimalQuotient.h"
#include "frame/core/NumberText.h"
#include "frame/core/SurveyGeometry.h"
#include "frame/core/TypedDecimal.h"
#include "tools/cogo/DirectionsCalc.h"
#include "tools/cogo/PolygonAreaCalc.h"
#include "tools/cogo/TraverseCalc.h"

#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace velmora {

std::string modeCode(int index) {
    static const char* const codes[] = {"NW",       "NE",       "SW",       "SE",       "Azimuth",      "Curve Right",
                                        "Reset NW", "Reset NE", "Reset SW", "Reset SE", "Reset Azimuth"};
    return index >= 0 && index <= 10 ? codes[index] : "";
}

namespace {

// Both closing errors strictly below this close the traverse.
constexpr double kClosure = 0.005;

enum class RowKind { Other, Course, Curve, Reset, Closing };

struct KindInfo {
    RowKind kind = RowKind::Other;
    int course = 0;  // 1 to 5 ("NE", "SE", "SW", "NW", azimuth)
    bool left = false;
};

KindInfo KindOf(const std::string& kind) {
    static const char* const quadrants[] = {"NE", "SE", "SW", "NW", "Azimuth"};
    for (int c = 1; c <= 5; ++c) {
        if (kind == quadrants[c - 1]) return {RowKind::Course, c};
        if (kind == std::string("Reset ") + quadrants[c - 1]) return {RowKind::Reset, c};
    }
    if (kind == "Curve Right") return {RowKind::Curve, 0, false};
    if (kind == "Curve Left") return {RowKind::Curve, 0, true};
    if (kind == ClosingAzimuthKind) return {RowKind::Closing};
    return {};
}

// Thrown to end the run on a message.
struct Stop {
    BearingAreaOutcome outcome;
    const char* status;
};

double CellNumber(const std::string& text) {
    const std::optional<double> v = ReadNumericText(text);
    if (!v) throw CalcError("not a number");
    return *v;
}

double Length(double v) {
    if (!(std::fabs(Finite(v)) <= LargestShownValue)) throw CalcError("length too large to show");
    return v;
}

// The angle of a cell in decimal degrees; a text the angle reading refuses fails the run.
double CellDegrees(const std::string& text) {
    const std::optional<double> d = AngleEntryDegrees(text);
    if (!d) throw CalcError("not an angle");
    return *d;
}

void WriteLength(BearingRow& row, int column, double value, std::int32_t system) {
    row.values[static_cast<size_t>(column)] = TraverseValueKept(value);
    row.shown[static_cast<size_t>(column)] = FormatLength(system, value);
}

void WriteAngle(BearingRow& row, int column, std::string text) {
    row.values[static_cast<size_t>(column)] = std::move(text);
    row.shown[static_cast<size_t>(column)].clear();
}

double Sign(double v) { return v >= 0 ? 1.0 : -1.0; }

}  // namespace

BearingAreaResult CalculateTraverseArea(const std::vector<BearingRow>& input, std::int32_t system) {
    BearingAreaResult r;
    r.rows = input;
    // An entirely empty row below the first row, or fewer than two rows: nothing yet.
    for (size_t i = 0; i < input.size(); ++i) {
        bool empty = true;
        for (const std::string& v : input[i].values) empty = empty && v.empty();
        if (empty) {
            if (i > 0) return r;
            break;
        }
    }
    if (input.size() < 2) return r;
    // Pasted rows may bring closing rows of their own; a stale closing course
    // left standing would be shown and printed beside the new one.
    r.rows.clear();
    for (size_t i = 0; i < input.size(); ++i) {
        if (input[i].values[0] == ClosingAzimuthKind)
            r.removedClosingRows.push_back(static_cast<int>(i));
        else
            r.rows.push_back(input[i]);
    }

    double azimuth = NoDirection, segments = 0;
    // The point walked to, exactly: each course adds its typed length times
    // the doubles of its direction's components. Along an axis a component
    // is exactly 1 or 0, so the point moves by the typed distance and a
    // traverse that ends exactly 0.005 from its start is not closed (100 less
    // 99.995 in binary is 0.0049999999999955). Elsewhere no reading back to 15
    // digits adds its noise: a square at 45 degrees of exactly 45156.25 sf is
    // that half to far below the area's 15th digit.
    Decimal n, e;
    // The corners walked, from the start at the origin.
    std::vector<ExactCorner> corners{{}};
    const Decimal closure = Decimal::Of(kClosure);
    // A step's point joins the figure; true when the traverse has closed there.
    auto record = [&]() {
        corners.push_back({n, e});
        return n.Abs() < closure && e.Abs() < closure;
    };
    // The point moved by a length along a direction, the length a typed
    // decimal and the factor the double it is multiplied by.
    auto move = [&](const Decimal& length, double factor, const DirectionComponents& unit) {
        const Decimal along = length * ExactDecimalOf(Finite(factor));
        n += along * ExactDecimalOf(unit.Cos);
        e += along * ExactDecimalOf(unit.Sin);
    };
    auto measured = [&]() {
        const double twice = Finite(ShoelaceSum(std::span<const ExactCorner>(corners)).ToDouble());
        r.area = RoundTraverseArea(std::fabs(twice / 2 + segments));
        AreaTexts texts = AreaResultTexts(r.area, system);
        r.results[0] = std::move(texts.area);
        r.results[1] = std::move(texts.large);
        r.outcome = BearingAreaOutcome::Measured;
        r.status = BearingAreaOkText;
        return r;
    };

    try {
        for (size_t i = 0; i < r.rows.size(); ++i) {
            BearingRow& row = r.rows[i];
            const KindInfo kind = KindOf(row.values[0]);
            if (kind.kind == RowKind::Other || kind.kind == RowKind::Closing) continue;
            if (kind.course == CourseAZ) {
                const double typed = CellNumber(NormalizeAngleText(row.values[1]));
                if (typed <= 0 || typed >= 360) throw Stop{BearingAreaOutcome::Message, AzimuthRangeText};
            }
            if (kind.kind == RowKind::Course || kind.kind == RowKind::Reset) {
                const double angle = CellDegrees(row.values[1]);
                if (kind.course != CourseAZ && angle > 90) throw Stop{BearingAreaOutcome::Message, QuadrantRangeText};
                const CourseAzimuthResult course = CourseAzimuth(kind.course, angle, azimuth);
                if (course.Refused()) throw CalcError(course.refusal);
                if (kind.kind == RowKind::Reset) {
                    // No movement, no rewriting, no closure test.
                    azimuth = course.azimuth;
                    continue;
                }
                const double d = Length(CellNumber(row.values[2]));
                if (d < 0) throw Stop{BearingAreaOutcome::Message, NegativeDistanceText};
                const DirectionTexts text = DirectionText(course.azimuth, kind.course != CourseAZ);
                azimuth = course.azimuth;
                const DirectionComponents unit = ComponentsOfDirection(azimuth);
                move(Decimal::Of(d), 1, unit);
                row.values[0] = kind.course == CourseAZ ? "Azimuth" : text.code;
                WriteAngle(row, 1, text.angle);
                WriteLength(row, 2, d, system);
            } else {
                if (azimuth < 0) throw Stop{BearingAreaOutcome::Message, CurveFirstText};
                const double deltaDegrees = CellDegrees(row.values[3]);
                if (deltaDegrees > 180) throw Stop{BearingAreaOutcome::Failed, BearingAreaWaitingText};
                const double delta = deltaDegrees * Pi / 180;
                double radius = Length(CellNumber(row.values[4]));
                if (radius == 0) throw Stop{BearingAreaOutcome::Failed, BearingAreaWaitingText};
                if (kind.left) radius = -radius;
                // The chord, 2R sin(delta/2): a half circle's is exactly the typed diameter.
                const double chordAzimuth = NormalizeAzimuth(azimuth + Sign(radius) * delta / 2);
                const DirectionComponents unit = ComponentsOfDirection(chordAzimuth);
                move(Decimal::Of(std::fabs(radius)), 2 * SinOfDirection(delta / 2), unit);
                azimuth = NormalizeAzimuth(azimuth + Sign(radius) * delta);
                segments = Finite(segments + ArcSegmentArea(radius, delta));
                row.values[0] = radius >= 0 ? "Curve Right" : "Curve Left";
                WriteAngle(row, 3, DegreesToDmsDisplay(deltaDegrees));
                WriteLength(row, 4, std::fabs(radius), system);
            }
            if (record()) {
                // The rows after the closing one are neither read nor rewritten.
                r.closedOnRow = static_cast<int>(i);
                return measured();
            }
        }
        if (azimuth == NoDirection) return r;

        // The closing course back to the start; a traverse of resets alone has none.
        const Course back = InverseCourse(-n.ToDouble(), -e.ToDouble());
        const double distance = Length(RoundHalfEven(back.Distance, 5));
        BearingRow closing;
        closing.values[0] = ClosingAzimuthKind;
        WriteAngle(closing, 1, DirectionToDmsDisplay(back.Azimuth * 180 / Pi));
        WriteLength(closing, 2, distance, system);
        r.rows.push_back(closing);
        r.closingRowAdded = true;
        n = e = Decimal();
        record();
        return measured();
    } catch (const Stop& stop) {
        r.outcome = stop.outcome;
        r.status = stop.status;
    } catch (const CalcError&) {
        r.outcome = BearingAreaOutcome::Failed;
        r.status = BearingAreaWaitingText;
    }
    r.results[0].clear();
    r.results[1].clear();
    return r;
}

}  // namespace velmora
