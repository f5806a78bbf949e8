// A number no field could show is refused by every value kind's check,
// including the kinds that have no check of their own; below the bound those
// kinds still take what they are given without a word.
#include "frame/core/EntryRules.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(TooLargeEveryKind, EveryKindRefusesANumberBeyondTheBound) {
    for (const char* kind : {"Length", "Station", "Elevation", "SmallLength", "Flow", "Slope", "Force", "Friction",
                             "PumpFriction", "Integer", "PositiveInteger", "MathNumber", "Money", "Time", "Misc",
                             "LargeArea", ""}) {
        for (const char* text : {"10000000000000", "-10000000000000", "1E+300", "1000000000000.01"}) {
            const EntryCheck check = CheckEntry(kind, text);
            // A negative value where the kind takes none keeps the kind's own refusal.
            EXPECT_EQ(check.outcome, EntryCheck::Refused) << kind << " " << text;
        }
    }
}

TEST(TooLargeEveryKind, KindsWithoutACheckStaySilentWithinTheBound) {
    for (const char* kind : {"Friction", "PumpFriction", "Time", "Misc", "LargeArea", ""})
        for (const char* text : {"0.013", "1000000000000", "-5"}) {
            const EntryCheck check = CheckEntry(kind, text);
            EXPECT_EQ(check.outcome, EntryCheck::SilentFalse) << kind << " " << text;
            EXPECT_FALSE(check.tooLarge) << kind << " " << text;
        }
}
