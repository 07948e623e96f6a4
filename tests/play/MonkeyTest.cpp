#include "tools/driver/Monkey.h"

#include "tests/play/Process.h"
#include "tests/support/game/GameTest.h"
#include "tools/driver/Player.h"

namespace Testing {
namespace {

struct Outing {
    int seed;
    const char* locale;
    /// Answered beforehand, to bring the later screens and the ads within the monkey's reach.
    int headStart;
};

/// Runs in this process, where the clock starts at a fixed time and any problem in the log fails the test.
class MonkeyTest : public GameTest, public testing::WithParamInterface<Outing> {};

TEST_P(MonkeyTest, BreaksNothing) {
    setenv("LC_ALL", GetParam().locale, 1);
    SetRemote("QuestionCountBeforeFirstInterstitial", 5);
    SetRemote("QuestionCountBetweenInterstitials", 2);
    doneTutorials.clear();
    Launch();

    Tools::Play(*driver, GetParam().headStart);
    Tools::Monkey(*driver, GetParam().seed, CountFrom("BRINDLEMOOR_MONKEY_ACTS", 600));
    EXPECT_NO_THROW(Tools::Play(*driver, 1));
    // Asking for the report form twice, or too soon, is refused with a warning.
    log.Take("ShowBugReportForm()");
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest,
                         testing::Values(Outing{1, "en_US.UTF-8", 0}, Outing{2, "fr_FR.UTF-8", 5},
                                         Outing{3, "en_US.UTF-8", 23}),
                         [](const auto& test) { return fmt::format("Seed{}", test.param.seed); });

} // namespace
} // namespace Testing
