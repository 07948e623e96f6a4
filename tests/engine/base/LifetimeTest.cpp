#include "engine/base/Lifetime.h"

#include "tests/support/Fixtures.h"

namespace Engine {
namespace {

using testing::ElementsAre;

// Enrolments last as long as the process, so these hear only while the test listens, and are made once however often
// the test runs.
bool listening = false;
std::vector<std::string> heard;

void Hear(const char* name) {
    if (listening) {
        heard.emplace_back(name);
    }
}

const Lifetime::Enrolment older([] { Hear("older"); });
const Lifetime::Enrolment throwing([] {
    Hear("throws");
    if (listening) {
        throw std::runtime_error("broken reset");
    }
});
// Made by the first reset that runs, as an instance that another's reset makes for the first time.
const Lifetime::Enrolment newest([] {
    static bool made = false;
    Hear("newest");
    if (!std::exchange(made, true)) {
        Lifetime::Enrol([] { Hear("made late"); });
    }
});

TEST(Lifetime, EachEndResetsEverythingNewestFirstAndWhatTheResetsEnrolAsWell) {
    Testing::LogWatcher log;
    listening = true;
    for (int run = 0; run < 2; ++run) {
        { const Lifetime ending; }
        // It is there from the first end on, which made it.
        const auto late = std::ranges::find(heard, "made late");
        ASSERT_NE(late, heard.end());
        heard.erase(late);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("newest", "throws", "older"));
    }
    listening = false;
    EXPECT_EQ(log.Take("broken reset"), 2);
}

} // namespace
} // namespace Engine
