// Survey and plane geometry: every routine ends in a finite answer or in
// CalcError; directions stay in their ranges; a reversed direction reversed
// again is the direction; a figure crosses itself where the exact oracle says.
#include "FuzzSupport.h"
#include "frame/core/AngleText.h"
#include "frame/core/PlaneGeometry.h"
#include "frame/core/SurveyGeometry.h"
#include "tests/support/CrossingOracle.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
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
        // The crossing search Area by Coordinates asks: a figure crosses
        // itself exactly where the oracle, testing every pair of sides on
        // exact fractions, finds two that meet. Up to 40 corners, so that the
        // search splits its sides into boxes; sorted round their middle, so
        // that many figures do not cross and every box is searched.
        const int n = static_cast<int>(in.Int(0, 40));
        std::vector<PlanePoint> corners;
        for (int i = 0; i < n; ++i) corners.push_back({in.Number(), in.Number()});
        const bool finite = std::all_of(corners.begin(), corners.end(),
                                        [](const PlanePoint& p) { return std::isfinite(p.X) && std::isfinite(p.Y); });
        if (in.Bool() && n > 0 && finite) {
            double x = 0, y = 0;
            for (const PlanePoint& p : corners) x += p.X / n, y += p.Y / n;
            std::sort(corners.begin(), corners.end(), [&](const PlanePoint& p, const PlanePoint& q) {
                return std::atan2(p.Y - y, p.X - x) < std::atan2(q.Y - y, q.X - x);
            });
        }
        const bool simple = IsSimpleFigure(corners);
        // Fewer than four corners are simple without a look at them; more are read, and one
        // that is no number fails.
        if (!finite) {
            if (n >= 4) fuzz::Fail("IsSimpleFigure", "a figure with a corner that is no number was judged");
            return;
        }
        std::vector<std::pair<PlanePoint, PlanePoint>> sides;
        for (std::size_t i = 0; i + 1 < corners.size(); ++i) sides.push_back({corners[i], corners[i + 1]});
        if (!corners.empty()) sides.push_back({corners.front(), corners.back()});
        if (simple != (test::OracleVerdict(sides) == test::CrossingVerdict::Simple))
            fuzz::Fail("IsSimpleFigure", simple ? "a crossing figure found simple" : "a simple figure found crossing");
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
