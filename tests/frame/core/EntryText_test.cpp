// A field changed to the same value written otherwise is no change: the
// texts a field of each kind holds are compared as the values they name.
#include "frame/core/EntryText.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(SameEnteredValue, TextsNamingOneValueAreTheSameWhateverTheirForm) {
    struct Row {
        const char* kind;
        const char* a;
        const char* b;
        int system;
        bool same;
    };
    const Row rows[] = {
        {"Length", "101.2", "101.20", 1, true},
        {"Length", "0", "-0", 1, true},
        {"Length", "0", "0.00", 1, true},
        {"Length", "1000", "1,000.00", 1, true},
        {"Length", "1000", "1e3", 1, true},
        {"Length", "101.2", "101.21", 1, false},
        {"Length", "", "", 1, true},
        {"Length", "", "0", 1, false},
        {"Length", "4..5", "4..5", 1, true},
        {"Length", "4..5", "4.5", 1, false},
        {"Length", "abc", "abd", 1, false},
        // Stations as the program writes them in the system shown.
        {"Station", "1000", "10+00", 1, true},
        {"Station", "1000", "10+00.00", 1, true},
        {"Station", "1000", "1+000", 2, true},
        {"Station", "1000", "1+000", 1, false},
        // An angle as it is shown, as its d.mmss.
        {"Angle", "30.15", "30\u00b015'00\"", 1, true},
        {"Angle", "30.15", "30.1500", 1, true},
        {"Angle", "30.15", "30.16", 1, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(SameEnteredValue(r.kind, r.a, r.b, r.system), r.same) << r.kind << " " << r.a << " / " << r.b;
        EXPECT_EQ(SameEnteredValue(r.kind, r.b, r.a, r.system), r.same) << r.kind << " " << r.b << " / " << r.a;
    }
}

}  // namespace
}  // namespace velmora
