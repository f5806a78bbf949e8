// Survey and plane geometry: every routine ends in a finite answer or in
// CalcError; directions stay in their ranges; a reversed direction reversed
// again is the direction.
#include "FuzzSupport.h"
#include "frame/core/AngleText.h"
#include "frame/core/PlaneGeometry.h"
#include "frame/core/SurveyGeometry.h"

#include <cmath>
#include <optional>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    const double a = in.Number(), b = in.Number(), c = in.Number(), d = in.Number(), e = in.Number(),
                 f = in.Number();

    fuzz::OnlyCalcError([&] {
        const Course course = InverseCourse(a, b);
        fuzz::CheckFinite(course.Distance, "InverseCourse distance");
        if (!(course.Azimuth >= 0 && course.Azimuth < 2 * Pi + 1e-12)) fuzz::Fail("InverseCourse azimuth", "out of range");
    });
    fuzz::OnlyCalcError([&] { fuzz::CheckFinite(ClampedArcCos(a / (1 + std::fabs(b)), HalfPiOfPi), "ClampedArcCos"); });
    fuzz::OnlyCalcError([&] {
        const double r = ClampedArcSin(a);
        if (std::isfinite(a) && !(r >= -Pi / 2 - 1e-12 && r <= Pi / 2 + 1e-12)) fuzz::Fail("ClampedArcSin", "out of range");
    });
    fuzz::OnlyCalcError([&] {
        const double D = DegreeOfCurve(a);
        const double rate = SpiralRate(D, b);
        fuzz::CheckFinite(SpiralRateFromRadius(a, b), "SpiralRateFromRadius");
        const double theta = SpiralAngleDegrees(rate, c);
        const ClothoidOffsets o = ClothoidSeries(c, SpiralAngleToRadians(theta), a,
                                                 in.Bool() ? ClothoidLengthTest::None : ClothoidLengthTest::ZeroWhenNotPositive);
        for (double v : {o.X, o.Y, o.P, o.Q}) fuzz::CheckFinite(v, "ClothoidSeries");
    });
    fuzz::OnlyCalcError([&] {
        const SpiralPoint p = SpiralPointOffset(a, b, c, d, e, f);
        for (double v : {p.North, p.East, p.SpiralNorth, p.SpiralEast, p.T, p.X, p.Y}) fuzz::CheckFinite(v, "SpiralPointOffset");
        const SpiralPoint q = SpiralPointLocal(d, e, f);
        for (double v : {q.North, q.East, q.T, q.X, q.Y}) fuzz::CheckFinite(v, "SpiralPointLocal");
    });
    fuzz::OnlyCalcError([&] {
        // The step between two points of a spiral: finite, and the step back
        // is the step forward turned round.
        const double l1 = std::fabs(e), l2 = std::fabs(f);
        const PlaneStep there = SpiralStepLocal(d, l1, l2, l2 - l1, c);
        const PlaneStep back = SpiralStepLocal(d, l2, l1, l1 - l2, c);
        for (double v : {there.North, there.East}) fuzz::CheckFinite(v, "SpiralStepLocal");
        if (back.North != -there.North || back.East != -there.East) fuzz::Fail("SpiralStepLocal", "back is not the way there");
    });

    fuzz::OnlyCalcError([&] {
        const PlaneLine l1 = LineThroughPoints({a, b}, {c, d});
        const PlaneLine l2 = LineThroughPoints({e, f}, {b, a});
        for (double v : {l1.Slope, l1.Intercept, l1.VerticalX}) fuzz::CheckFinite(v, "LineThroughPoints");
        const LineCrossing x = LineIntersection(l1, l2);
        if (x.Found) {
            fuzz::CheckFinite(x.X, "LineIntersection");
            fuzz::CheckFinite(x.Y, "LineIntersection");
        }
    });
    fuzz::OnlyCalcError([&] {
        std::vector<PlaneSegment> sides;
        const int n = static_cast<int>(in.Int(0, 7));
        std::vector<PlanePoint> pts;
        for (int i = 0; i < n; ++i) pts.push_back({in.Number(), in.Number()});
        for (int i = 0; i < n; ++i) {
            const PlanePoint p = pts[static_cast<std::size_t>(i)], q = pts[static_cast<std::size_t>((i + 1) % n)];
            sides.push_back(MakeSegment(p.X, p.Y, q.X, q.Y));
        }
        IsSimplePolygon(sides);
        if (sides.size() >= 2) SegmentsIntersect(sides[0], sides[1]);
    });
    fuzz::OnlyCalcError([&] { IsAheadOnAzimuth(a, b, c, d, e); });
    fuzz::OnlyCalcError([&] {
        // The tangent of half an angle: missing only at a half turn, exactly
        // +-1 at a quarter turn, and for whole seconds the same from degrees
        // and from radians.
        const DirectionComponents u = ComponentsOfDegrees(a);
        const std::optional<double> t = TanOfHalfDegrees(a);
        if (t) fuzz::CheckFinite(*t, "TanOfHalfDegrees");
        if (!t && !(u.Sin == 0 && u.Cos == -1)) fuzz::Fail("TanOfHalfDegrees", "none off a half turn");
        if (t && u.Cos == 0 && std::fabs(*t) != 1) fuzz::Fail("TanOfHalfDegrees", "a quarter turn's is not 1");
        if (std::fabs(a) <= 360 && a * 3600 == std::nearbyint(a * 3600) && TanOfHalfDirection(a * Pi / 180) != t)
            fuzz::Fail("TanOfHalfDirection", "differs from the degrees' one");
    });

    // A shown direction reversed twice is itself.
    const double degrees = std::fmod(std::fabs(in.Number()), 360.0);
    if (std::isfinite(degrees)) {
        const std::string shown = DegreesToDmsDisplay(degrees);
        fuzz::OnlyCalcError([&] {
            const std::string once = ReverseAzimuth(shown);
            fuzz::CheckPlainText(once, "ReverseAzimuth", fuzz::ShownTextLength);
            const std::string twice = ReverseAzimuth(once);
            if (twice != shown && shown.rfind("360", 0) != 0) fuzz::Fail("ReverseAzimuth twice", shown + " " + twice);
        });
    }
    return 0;
}
