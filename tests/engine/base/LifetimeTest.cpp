#include "engine/base/Lifetime.h"

#include "tests/support/Fixtures.h"

namespace Engine {
namespace {

using testing::ElementsAre;

// Enrolments last as long as the process, so these hear only while a test listens.
bool listening = false;
std::vector<std::string> heard;

void Hear(const char* name) {
    if (listening) {
        heard.emplace_back(name);
    }
}

TEST(Lifetime, EachEndResetsEverythingNewestFirstAndThenWhatTheResetsEnrolled) {
    Testing::LogWatcher log;
    listening = true;
    {
        const Lifetime run;
        Lifetime::Enrol([] { Hear("older"); });
        Lifetime::Enrol([] {
            Hear("throws");
            if (listening) {
                throw std::runtime_error("broken reset");
            }
        });
        // What a reset makes for the first time enrols then.
        Lifetime::Enrol([] {
            static bool made = false;
            Hear("newest");
            if (!std::exchange(made, true)) {
                Lifetime::Enrol([] { Hear("made late"); });
            }
        });
    }
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("newest", "throws", "older", "made late"));

    { const Lifetime second; }
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("made late", "newest", "throws", "older"));
    listening = false;
    EXPECT_EQ(log.Take("broken reset"), 2);
}

} // namespace
} // namespace Engine
