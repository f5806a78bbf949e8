#pragma once
// The vertical-curve tables held to their oracle, for the calculation tests.
#include "CalcTestSupport.h"
#include "VerticalCurveOracle.h"
#include "tools/vertical/AsymmetricVerticalCurvesCalc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::test {

// Adds a failure when the tables differ in length, and one for each of the
// first few rows whose texts differ; gives the number of rows that differ.
inline int ExpectRowsAsOracle(const std::vector<ShownRow>& shown, const std::vector<ShownRow>& oracle,
                              const std::string& what) {
    EXPECT_EQ(shown.size(), oracle.size()) << what;
    int differ = 0;
    for (std::size_t n = 0; n < shown.size() && n < oracle.size(); ++n) {
        if (shown[n] == oracle[n]) continue;
        if (++differ <= 5)
            ADD_FAILURE() << what << ": row " << n << " shows " << shown[n][0] << " | " << shown[n][1] << " | "
                          << shown[n][2] << ", worked exactly " << oracle[n][0] << " | " << oracle[n][1] << " | "
                          << oracle[n][2];
    }
    return differ;
}

// An Asymmetric Vertical Curves problem as typed: the window's input and the
// oracle that works the same texts exactly.
struct TypedAsymmetricCurve {
    int system;
    const char *pi, *elevation, *bvc, *g1, *evc, *g2;

    AsymmetricCurveInput Input(const char* interval, const std::vector<std::string>& custom = {}) const {
        AsymmetricCurveInput in;
        in.system = system;
        in.piStation = ReadNumber(pi);
        in.piElevation = ReadNumber(elevation);
        in.beginStation = ReadNumber(bvc);
        in.beginGrade = ReadNumber(g1);
        in.endStation = ReadNumber(evc);
        in.endGrade = ReadNumber(g2);
        in.interval = ReadNumber(interval);
        for (const std::string& s : custom) in.customStations.push_back(ReadNumber(s));
        return in;
    }

    AsymmetricCurveOracle Oracle() const {
        return AsymmetricCurveOracle(AsymmetricCurveFigures{Ratio::OfText(pi), Ratio::OfText(elevation),
                                                            Ratio::OfText(bvc), Ratio::OfText(g1), Ratio::OfText(evc),
                                                            Ratio::OfText(g2)});
    }
};

}  // namespace velmora::test
