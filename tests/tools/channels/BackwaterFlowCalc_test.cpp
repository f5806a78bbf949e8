#include "tools/channels/BackwaterFlowCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "tests/support/CalcTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

BackwaterInput Example() { return {100, 10, 2, 0.001, 0.013, 105, 100, 100}; }

using Texts = std::vector<std::string>;

TEST(BackwaterFlowCalc, TheWorkedProfileEndsAtItsFortyThirdStation) {
    const BackwaterProfile p = ComputeBackwater(Example(), EnglishSystem);
    ASSERT_EQ(p.outcome, BackwaterOutcome::Profile);
    ASSERT_EQ(p.rows.size(), 43u);
    EXPECT_EQ(BackwaterRowTexts(p.rows[0], EnglishSystem), (Texts{"0.00", "105.00", "5.00", "1.00", "0.0000"}));
    EXPECT_EQ(BackwaterRowTexts(p.rows[1], EnglishSystem), (Texts{"100.00", "105.00", "4.90", "1.03", "0.0000"}));
    EXPECT_EQ(BackwaterRowTexts(p.rows[9], EnglishSystem), (Texts{"900.00", "105.01", "4.11", "1.33", "0.0000"}));
    // Each depth is the balanced one, not the first within 0.001 of it: rows 12, 24 and 35 read
    // 105.01 3.91, 105.07 2.77 and V 3.70 where the 0.001 stop gave 105.02 3.92, 105.08 2.78 and 3.69.
    EXPECT_EQ(BackwaterRowTexts(p.rows[11], EnglishSystem), (Texts{"1100.00", "105.01", "3.91", "1.43", "0.0000"}));
    EXPECT_EQ(BackwaterRowTexts(p.rows[21], EnglishSystem)[3], "2.12");
    EXPECT_EQ(BackwaterRowTexts(p.rows[23], EnglishSystem), (Texts{"2300.00", "105.07", "2.77", "2.32", "0.0002"}));
    EXPECT_EQ(BackwaterRowTexts(p.rows[30], EnglishSystem)[1], "105.20");
    EXPECT_EQ(BackwaterRowTexts(p.rows[34], EnglishSystem)[3], "3.70");
    EXPECT_EQ(BackwaterRowTexts(p.rows[42], EnglishSystem), (Texts{"4200.00", "105.94", "1.74", "4.25", "0.0010"}));
    // The first row's friction slope is its depth's own, not 0.
    EXPECT_NEAR(p.rows[0].frictionSlope, 0.000017, 5e-7);
}

TEST(BackwaterFlowCalc, TheSameProfileInMetric) {
    BackwaterInput in = {2.8316847, 3.048, 2, 0.001, 0.013, 32.004, 30.48, 30.48};
    const BackwaterProfile p = ComputeBackwater(in, MetricSystem);
    ASSERT_EQ(p.rows.size(), 43u);
    EXPECT_EQ(BackwaterRowTexts(p.rows[0], MetricSystem), (Texts{"0.000", "32.004", "1.524", "0.305", "0.0000"}));
    EXPECT_EQ(BackwaterRowTexts(p.rows[42], MetricSystem)[0], "1280.160");
    EXPECT_EQ(BackwaterRowTexts(p.rows[42], MetricSystem)[4], "0.0010");
}

// A long interval on a mild channel: each station's depth is the subcritical
// root of its energy balance, however far the reach carries it from the last.
TEST(BackwaterFlowCalc, ALongIntervalStillFindsEachStationsSubcriticalDepth) {
    const BackwaterProfile p = ComputeBackwater({83.57, 12.83, 2.21, 0.0022, 0.031, 420.37, 416.06, 500}, EnglishSystem);
    ASSERT_EQ(p.outcome, BackwaterOutcome::Profile);
    const Texts surfaces = {"420.37", "420.44", "420.65", "421.24", "422.23", "423.34",
                            "424.44", "425.54", "426.64", "427.74", "428.84"};
    const Texts depths = {"4.31", "3.28", "2.39", "1.88", "1.77", "1.78", "1.78", "1.78", "1.78", "1.78", "1.78"};
    ASSERT_EQ(p.rows.size(), surfaces.size());
    for (std::size_t r = 0; r < p.rows.size(); ++r) {
        const Texts row = BackwaterRowTexts(p.rows[r], EnglishSystem);
        EXPECT_EQ(row[0], FormatLength(EnglishSystem, 500.0 * static_cast<double>(r))) << r;
        EXPECT_EQ(row[1], surfaces[r]) << r;
        EXPECT_EQ(row[2], depths[r]) << r;
    }
}

// An independent reference in long double: the channel's relations and the
// standard step's energy balance at a station.
struct ExactChannel {
    long double k, g, Q, b, z, n, S0, dx;
    ExactChannel(const BackwaterInput& in, MeasurementSystem system)
        : k(system == MetricSystem ? 1 : 1.486L), g(system == MetricSystem ? 9.81L : 32.2L), Q(in.flow),
          b(in.bottomWidth), z(in.sideSlope), n(in.roughness), S0(in.channelSlope), dx(in.interval) {}
    long double Area(long double y) const { return z * y * y + b * y; }
    long double FrictionSlope(long double y) const {
        const long double P = 2 * y * std::sqrt(z * z + 1) + b;
        const long double r = n * Q * std::pow(P, 2.0L / 3) / (k * std::pow(Area(y), 5.0L / 3));
        return r * r;
    }
    long double Velocity(long double y) const { return Q / Area(y); }
    long double Energy(long double y, long double bed) const {
        return y + Velocity(y) * Velocity(y) / (2 * g) + bed;
    }
    bool Supercritical(long double y) const { return Q * Q * (2 * z * y + b) > g * Area(y) * Area(y) * Area(y); }
};

// A station's energy balance: the energy a depth holds less the energy the
// reach leaves it (the last station's plus the reach's mean friction loss).
struct ExactStation {
    const ExactChannel& c;
    long double bed, energyPrev, slopePrev;
    long double Miss(long double y) const {
        return c.Energy(y, bed) - (energyPrev + c.dx * (slopePrev + c.FrictionSlope(y)) / 2);
    }
    void Accept(long double y) {
        energyPrev += c.dx * (slopePrev + c.FrictionSlope(y)) / 2;
        slopePrev = c.FrictionSlope(y);
    }
};

ExactStation FirstStation(const ExactChannel& c, const BackwaterInput& in, long double y0) {
    return {c, static_cast<long double>(in.invert), c.Energy(y0, in.invert), c.FrictionSlope(y0)};
}

long double BedAt(const BackwaterInput& in, std::size_t station) {
    return in.invert + station * static_cast<long double>(in.interval) * in.channelSlope;
}

// The profile's depths: each station's subcritical root of its balance by
// plain halving between critical depth and a depth above the root; the
// profile ends by the same rule (from the 11th station, within 5 % of the
// channel slope). None where critical depth already holds the energy the
// reach leaves.
std::optional<std::vector<long double>> ExactDepths(const BackwaterInput& in, MeasurementSystem system) {
    const ExactChannel c(in, system);
    const long double y0 = static_cast<long double>(in.surface) - in.invert;
    const long double critical =
        test::ExactHalve(0, y0, [&](long double y) { return c.Supercritical(y) ? -1.0L : 1.0L; });
    std::vector<long double> depths = {y0};
    ExactStation station = FirstStation(c, in, y0);
    while (depths.size() < static_cast<std::size_t>(BackwaterMaxRows)) {
        station.bed = BedAt(in, depths.size());
        if (station.Miss(critical) >= 0) return std::nullopt;
        long double high = std::max(depths.back(), critical);
        while (station.Miss(high) < 0) high *= 2;
        const long double y = test::ExactHalve(critical, high, [&](long double d) { return station.Miss(d); });
        depths.push_back(y);
        station.Accept(y);
        if (depths.size() >= 11 && std::fabs(c.FrictionSlope(y) - c.S0) / c.S0 < 0.05L) break;
    }
    return depths;
}

std::vector<Texts> ExactProfileTexts(const BackwaterInput& in, MeasurementSystem system,
                                     const std::vector<long double>& depths) {
    const ExactChannel c(in, system);
    const auto shown = [&](long double v) { return FormatLength(system, static_cast<double>(v)); };
    std::vector<Texts> out;
    for (std::size_t r = 0; r < depths.size(); ++r) {
        const long double y = depths[r];
        out.push_back({shown(r * static_cast<long double>(in.interval)), shown(y + BedAt(in, r)), shown(y),
                       shown(c.Velocity(y)), FormatPattern(static_cast<double>(c.FrictionSlope(y)), "#0.0000")});
    }
    return out;
}

// Each listed depth, with the energy carried from the listed depths before
// it, balances its station to the shown digits: the balance changes sign
// within half a shown unit of it.
void ExpectEveryDepthBalances(const BackwaterInput& in, MeasurementSystem system, const BackwaterProfile& p) {
    const ExactChannel c(in, system);
    const long double half = system == MetricSystem ? 0.0005L : 0.005L;
    ExactStation station = FirstStation(c, in, p.rows[0].depth);
    for (std::size_t r = 1; r < p.rows.size(); ++r) {
        station.bed = BedAt(in, r);
        const long double y = p.rows[r].depth;
        EXPECT_LE(station.Miss(y - half), 0) << "row " << r << " depth " << p.rows[r].depth;
        EXPECT_GE(station.Miss(y + half), 0) << "row " << r << " depth " << p.rows[r].depth;
        station.Accept(y);
    }
}

TEST(BackwaterFlowCalc, EveryStationShowsTheExactProfilesFigures) {
    struct Case {
        const char* what;
        MeasurementSystem system;
        BackwaterInput in;  // Q, b, z, S0, n, WS0, z0, dx
        std::size_t rows;  // as the reference ends it too
    };
    const std::vector<Case> cases = {
        {"worked", EnglishSystem, Example(), 43},
        {"long interval", EnglishSystem, {83.57, 12.83, 2.21, 0.0022, 0.031, 420.37, 416.06, 500}, 11},
        {"wide", EnglishSystem, {412.6, 18.5, 1.75, 0.0006, 0.024, 212.84, 203.9, 250}, 54},
        {"short interval", EnglishSystem, {100, 10, 2, 0.001, 0.013, 105, 100, 10}, 101},
        {"worked, metric", MetricSystem, {2.8316847, 3.048, 2, 0.001, 0.013, 32.004, 30.48, 30.48}, 43},
        {"steep, 1 m", MetricSystem, {52.75, 19.85, 0.46, 0.003, 0.015, 131.93, 130.11, 1}, 101},
        {"metric", MetricSystem, {7.93, 4.2, 1.5, 0.0008, 0.02, 48.61, 46.35, 75}, 34},
        // The start balances again once the profile has come to normal depth,
        // from the fifth row on: the profile ends at its 11th.
        {"normal depth", MetricSystem, {633.33, 27, 1.53, 0.0029, 0.031, 302.9, 297.53, 500}, 11},
        // Triangles: a depth of 0 has neither area nor top width.
        {"triangle, 10000 ft", EnglishSystem, {127.59, 0, 2.8, 0.0006, 0.017, 428.31, 423.71, 10000}, 11},
        {"triangle", EnglishSystem, {40, 0, 1.5, 0.0012, 0.022, 106.2, 102.5, 25}, 64},
        {"triangle, 400 ft", EnglishSystem, {40, 0, 1.5, 0.0012, 0.022, 106.2, 102.5, 400}, 11},
        {"triangle, metric", MetricSystem, {3.4, 0, 2, 0.0009, 0.014, 51.8, 50.2, 150}, 11},
        {"triangle, 2 m", MetricSystem, {0.85, 0, 1.25, 0.004, 0.016, 20.95, 20.1, 2}, 34},
        // Rectangles.
        {"rectangle", EnglishSystem, {250, 12, 0, 0.0015, 0.015, 210.5, 205.0, 100}, 31},
        {"rectangle, 2000 m", MetricSystem, {18.5, 6.5, 0, 0.0004, 0.013, 12.4, 9.1, 2000}, 11},
        {"rectangle, 50 m", MetricSystem, {18.5, 6.5, 0, 0.0004, 0.013, 12.4, 9.1, 50}, 101},
    };
    // Each case on its own: one that fails does not hide the others.
    const auto check = [](const Case& c) {
        const BackwaterProfile p = ComputeBackwater(c.in, c.system);
        ASSERT_EQ(p.outcome, BackwaterOutcome::Profile);
        ExpectEveryDepthBalances(c.in, c.system, p);
        const std::optional<std::vector<long double>> depths = ExactDepths(c.in, c.system);
        ASSERT_TRUE(depths);
        EXPECT_EQ(depths->size(), c.rows);
        const std::vector<Texts> exact = ExactProfileTexts(c.in, c.system, *depths);
        ASSERT_EQ(p.rows.size(), exact.size());
        for (std::size_t r = 0; r < p.rows.size(); ++r) EXPECT_EQ(BackwaterRowTexts(p.rows[r], c.system), exact[r]) << r;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        check(c);
    }
}

// On a steep channel the profile falls towards critical depth; where no
// subcritical depth balances a station's energy the profile stops with no
// rows rather than jumping to the supercritical branch. A shorter interval
// meets critical depth further up; a reach too short to get there keeps every
// depth on the subcritical branch.
TEST(BackwaterFlowCalc, AProfileThatReachesCriticalDepthFails) {
    struct Case {
        MeasurementSystem system;
        BackwaterInput in;
        double critical;  // normal depth lies below it
        bool reaches;
    };
    const BackwaterInput trapezoid = {52.75, 19.85, 0.46, 0.003, 0.015, 131.93, 130.11, 108};  // normal 0.84 m
    const BackwaterInput triangle = {20, 0, 1.5, 0.02, 0.013, 102.5, 100, 1};                  // normal 1.16 ft
    const auto every = [](BackwaterInput in, double dx) {
        in.interval = dx;
        return in;
    };
    const Case cases[] = {
        {MetricSystem, trapezoid, 0.89, true},
        {MetricSystem, every(trapezoid, 10), 0.89, true},
        {MetricSystem, every(trapezoid, 1), 0.89, false},
        {EnglishSystem, triangle, 1.616, true},
        {EnglishSystem, every(triangle, 0.1), 1.616, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "b " << c.in.bottomWidth << " dx " << c.in.interval);
        const BackwaterProfile p = ComputeBackwater(c.in, c.system);
        // The reference meets critical depth where the profile does.
        EXPECT_EQ(ExactDepths(c.in, c.system).has_value(), !c.reaches);
        if (c.reaches) {
            EXPECT_EQ(p.outcome, BackwaterOutcome::CriticalDepth);
            EXPECT_TRUE(p.rows.empty());
            continue;
        }
        EXPECT_EQ(p.outcome, BackwaterOutcome::Profile);
        EXPECT_EQ(p.rows.size(), 101u);
        for (const BackwaterRow& row : p.rows) EXPECT_GT(row.depth, c.critical) << row.x;
    }
}

TEST(BackwaterFlowCalc, TheRegimeIsTestedBeforeTheNormalDepth) {
    BackwaterInput in = Example();
    in.surface = 101.6;
    EXPECT_EQ(ComputeBackwater(in, EnglishSystem).outcome, BackwaterOutcome::BelowNormalDepth);
    in.surface = 101;
    const BackwaterProfile p = ComputeBackwater(in, EnglishSystem);
    EXPECT_EQ(p.outcome, BackwaterOutcome::SuperCritical);
    EXPECT_TRUE(p.rows.empty());
    EXPECT_EQ(BackwaterMessage(p.outcome), "Flow regime is super-critical flow.");
    EXPECT_EQ(BackwaterMessage(BackwaterOutcome::BelowNormalDepth), "Flow begins below normal depth.");
    EXPECT_EQ(BackwaterMessage(BackwaterOutcome::CriticalDepth), "Flow reaches critical depth.");
}

TEST(BackwaterFlowCalc, AProfileThatNeverNearsUniformFlowStopsAtOneHundredIntervals) {
    BackwaterInput in = Example();
    in.interval = 10;
    const BackwaterProfile p = ComputeBackwater(in, EnglishSystem);
    ASSERT_EQ(p.rows.size(), 101u);
    EXPECT_EQ(BackwaterRowTexts(p.rows[100], EnglishSystem)[0], "1000.00");
}

TEST(BackwaterFlowCalc, InputsWithoutAProfileFail) {
    const auto with = [](auto change) {
        BackwaterInput in = Example();
        change(in);
        return in;
    };
    const BackwaterInput cases[] = {
        with([](BackwaterInput& in) { in.interval = 0; }),
        with([](BackwaterInput& in) { in.interval = -100; }),
        with([](BackwaterInput& in) { in.surface = 100; }),      // no depth: no area
        with([](BackwaterInput& in) { in.surface = 99; }),       // below the invert
        with([](BackwaterInput& in) { in.roughness = 0; }),
        with([](BackwaterInput& in) { in.interval = 1e11; }),    // stations beyond 1e12
        with([](BackwaterInput& in) { in.flow = 1e300; }),
    };
    for (const BackwaterInput& in : cases) EXPECT_THROW(ComputeBackwater(in, EnglishSystem), CalcError);
    // A flat channel with no flow has no friction slope to compare with.
    EXPECT_THROW(ComputeBackwater(with([](BackwaterInput& in) {
                     in.flow = 0;
                     in.channelSlope = 0;
                 }),
                                  EnglishSystem),
                 CalcError);
}

}  // namespace
}  // namespace velmora
