#pragma once
// The vertical-curve tables held to their oracle, for the calculation tests.
#include "VerticalCurveOracle.h"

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

}  // namespace velmora::test
