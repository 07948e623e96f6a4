/*
 * Checks the order of parsed versions and the texts that do not parse.
 */
#include "game/core/application/Version.h"

#include <gtest/gtest.h>

namespace Zelto {
namespace {

TEST(VersionTest, ComparesPartByPartAsNumbers) {
    // Numbers put 1.2.9 before 1.10, which text order would not, and a missing part sorts below a
    // 0: 1.2 comes before 1.2.0.
    const std::vector ascending{"0.0.0", "1.2", "1.2.0", "1.2.0.0", "1.2.9", "1.10", "2.0"};
    for (std::size_t i = 1; i < ascending.size(); ++i) {
        EXPECT_TRUE(Version::Parse(ascending[i - 1]).value() < Version::Parse(ascending[i]).value()) << ascending[i];
    }
}

TEST(VersionTest, RefusesWhatIsNoVersion) {
    for (const char* text : {"", "abc", "1", "1.", "1..2", "1.-2", "1.2.3.4.5", "1.99999999999", "1.2-beta"}) {
        EXPECT_FALSE(Version::Parse(text)) << text;
    }
}

} // namespace
} // namespace Zelto
