/*
 * Tests that a signed Length entry takes the minus key besides the kind's own keys, and checks a
 * typed text by the kind's rule on its size, keeping one leading minus.
 */
#include "frame/core/SignedEntry.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// Only the signed filters pass the minus; a filter returns 0 for a key it refuses, so "+", "e" and
// Enter stay refused.
TEST(SignedEntry, KeysOfTheKindAndTheMinusSign) {
    EXPECT_EQ(FilterKey("Length", u'-'), 0);
    EXPECT_EQ(FilterSignedKey("Length", u'-'), u'-');
    EXPECT_EQ(SignedKeyFilter("Length")(u'-'), u'-');
    for (char16_t key : {u'7', u'.', char16_t(KeyBackspace)}) EXPECT_EQ(FilterSignedKey("Length", key), key);
    for (char16_t key : {u'a', u'+', u'e', char16_t(KeyEnter)}) EXPECT_EQ(FilterSignedKey("Length", key), 0) << int(key);
}

TEST(SignedEntry, TheKindsCheckOnTheSizeWithTheSignKept) {
    struct Case {
        const char* text;
        EntryCheck::Outcome outcome;
        std::string value;
    };
    // "-0" is accepted as "0", so a zero size drops its minus; an empty text is accepted, while a
    // lone, doubled or inner sign is refused.
    const Case cases[] = {
        {"-200", EntryCheck::Accepted, "-200"},
        {"200", EntryCheck::Accepted, "200"},
        {"-0", EntryCheck::Accepted, "0"},
        {"", EntryCheck::Accepted, ""},
        {"-", EntryCheck::Refused, ""},
        {"--200", EntryCheck::Refused, ""},
        {"-+200", EntryCheck::Refused, ""},
        {"-2-00", EntryCheck::Refused, ""},
        {"-abc", EntryCheck::Refused, ""},
    };
    for (const Case& c : cases) {
        const EntryCheck check = CheckSignedEntry("Length", c.text);
        EXPECT_EQ(check.outcome, c.outcome) << c.text;
        if (c.outcome == EntryCheck::Accepted) {
            EXPECT_EQ(check.newValue, c.value) << c.text;
        } else {
            // Every refusal carries the kind's own word, which says nothing about the sign.
            EXPECT_EQ(check.message, "Invalid value: must be positive and numeric.") << c.text;
        }
    }
    // The size is rounded as the kind rounds it.
    const EntryCheck plain = CheckEntry("Length", "200.123456789");
    // The expected value is built from the unsigned check, so the signed result is the plainly
    // rounded size with "-" in front.
    EXPECT_EQ(CheckSignedEntry("Length", "-200.123456789").newValue, "-" + plain.newValue);
}

}  // namespace
}  // namespace velmora
