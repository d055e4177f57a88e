/*
 * Checks that a stored text reads as a float preference only if it is wholly a finite number, and
 * as the caller's default otherwise.
 */
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace numerale {
namespace {

TEST(EnginePreferences, AStoredTextThatIsNotANumberReadsAsTheDefault) {
    EngineFixture fixture;
    for (const char* stored : {"", "loud", "0.5x", "nan", "1e999"}) {
        fixture.preferenceStore().setRaw("volume", stored);
        EXPECT_EQ(fixture.engine().preferences().getFloat("volume", 0.75f), 0.75f) << '"' << stored << '"';
    }
    // Blanks around a number are accepted, unlike the trailing letter in 0.5x.
    fixture.preferenceStore().setRaw("volume", " 0.5 ");
    EXPECT_EQ(fixture.engine().preferences().getFloat("volume", 0.75f), 0.5f);
}

}  // namespace
}  // namespace numerale
