/*
 * Feeds remote values, which arrive as text, into a sample game config and checks which fields
 * change. Apply() wraps the values in a remote config manager and runs the overrides on the
 * fixture's config, which the tests then read directly. A value that cannot be used leaves its
 * field as it was and must not stop the others from arriving. Tests for such values also count the
 * log entries that name the skipped key.
 */
#include "game/core/startup/RemoteOverrides.h"

#include "framework/core/providers/TimeProvider.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RemoteValues.h"
#include "tests/support/SampleContent.h"

namespace Zelto {
namespace {

using testing::ElementsAre;

class RemoteOverridesTest : public Testing::EngineTest {
protected:
    // Builds a new manager with a single source on each call but keeps the same config, so the
    // effects of several calls in one test add up.
    void Apply(Talvek::RemoteConfig::ConfigValues values) {
        Talvek::RemoteConfig::RemoteConfigManager remote(std::make_shared<Talvek::Utilities::ManagedTimeProvider>(),
                                                         nullptr);
        remote.AddSource(std::make_shared<Testing::RemoteValues>(std::move(values)));
        ApplyRemoteOverrides(config, remote);
    }

    GameConfig config = Testing::SampleTuning();
};

TEST_F(RemoteOverridesTest, EachKindOfValueReachesItsField) {
    // Some texts are loose on purpose: 15 comes with spaces and a plus sign, FALSE in capitals
    // after a space. 255 is the highest life count that is accepted, and the list [3, 2] ends up
    // in ascending order.
    Apply({{"QuestionReward", " +15 "},
           {"HintLetterCost", "45"},
           {"MaxLifeCountPerQuestion", "255"},
           {"AllowSkipQuestion", " FALSE"},
           {"QuestionImageUrl", "https://pictures.example/"},
           {"QuizStepRewardsPositions", "[0.25, 0.75]"},
           {"CompletedQuestionCountForTracking", "[3, 2]"},
           {"RewardedProbaWithProgressionValueByPlacementId",
            R"({"daily": [{"MaxProgression": 4, "RewardedAdProbability": 0.5}]})"},
           {"QuestionNotificationConfig", R"({"NotifDelaySecondes": 60})"},
           {"FreeHintConfig", R"({"IsEnabled": false})"}});

    EXPECT_EQ(config.GoodAnswerReward, Testing::Coins(15));
    EXPECT_EQ(config.GetHintCost(Hint::OneLetter), Testing::Coins(45));
    EXPECT_EQ(config.LifeCountPerQuestion, 255);
    EXPECT_FALSE(config.AllowSkipQuestion);
    EXPECT_EQ(config.QuestionImageUrl, "https://pictures.example/");
    EXPECT_THAT(config.QuizStepRewardsPositions, ElementsAre(0.25F, 0.75F));
    EXPECT_THAT(config.CompletedQuestionCountForTracking, ElementsAre(2, 3));
    EXPECT_THAT(config.RewardedProbasWithProgressionValueByPlacementId, ElementsAre(testing::Key("daily")));
    EXPECT_EQ(config.QuestionNotificationConfig.NotifDelaySecondes, 60);
    EXPECT_FALSE(config.FreeHintConfig.IsEnabled);
}

TEST_F(RemoteOverridesTest, AValueThatDoesNotFitSkipsOnlyItsOwnField) {
    // With no hint costs in the config, even a valid 5 has no entry to go to, so HintLetterCost
    // joins the values that do not fit.
    config.HintCosts.clear();
    config.QuestionImageUrl = "kept";
    // 1.5 is not whole, 99999999999 exceeds an int, 256 is one above the highest life count, "no"
    // is not accepted as a boolean, {} is not a list, and a reward or a cost may not be negative.
    const Talvek::RemoteConfig::ConfigValues unfit{{"DefaultSoftAmount", "1.5"},       {"QuizReward", "99999999999"},
                                                   {"MaxLifeCountPerQuestion", "256"}, {"AllowSkipQuestion", "no"},
                                                   {"QuizStepRewardsPositions", "{}"}, {"HintLetterCost", "5"},
                                                   {"QuestionReward", "-500"},         {"LifeRefillCost", "-1"}};
    auto values = unfit;
    // This value and the next also leave their fields alone, but they stay out of unfit because
    // the loop below expects one log entry for each key in it.
    values["QuestionImageUrl"] = "   ";
    values["CheckAdDisplayOnSwipe"] = "perhaps";
    values["MinInterstitialIntervalInSeconds"] = "7";
    Apply(values);

    for (const auto& [key, text] : unfit) {
        EXPECT_EQ(log.Take(key), 1) << key;
    }
    log.Take("RemoteConfigManager");
    EXPECT_EQ(config.DefaultSoftAmount, 100);
    EXPECT_EQ(config.CompletedQuizReward.Amount, 50);
    EXPECT_EQ(config.GoodAnswerReward.Amount, 10);
    EXPECT_EQ(config.LifeRefillCost.Amount, 60);
    EXPECT_EQ(config.LifeCountPerQuestion, 5);
    EXPECT_TRUE(config.AllowSkipQuestion);
    EXPECT_TRUE(config.CheckAdDisplayOnSwipe);
    EXPECT_EQ(config.QuestionImageUrl, "kept");
    EXPECT_EQ(config.MinInterstitialIntervalInSeconds, 7);
}

TEST_F(RemoteOverridesTest, AListWhoseValuesWouldTakeFarMoreThanItsTextIsSkipped) {
    // 2 MB of small numbers, whose tree would take some 90 MB.
    std::string padded = "[0";
    // Ends with 1,000,001 zeros in 2,000,003 characters once the closing bracket is added.
    for (int number = 0; number < 1'000'000; ++number) {
        padded += ",0";
    }
    const std::vector<float> positions = config.QuizStepRewardsPositions;
    Apply({{"QuizStepRewardsPositions", padded + ']'}, {"QuestionReward", "15"}});

    EXPECT_EQ(log.Take("QuizStepRewardsPositions"), 1);
    EXPECT_EQ(config.QuizStepRewardsPositions, positions);
    EXPECT_EQ(config.GoodAnswerReward, Testing::Coins(15));
}

TEST_F(RemoteOverridesTest, TheTwoWordsMustBeExact) {
    Apply({});
    EXPECT_TRUE(config.AreInterstitialConditionsLinkedByOR);
    EXPECT_EQ(config.RatingPanelType, RatingPanelTypeEnum::Smileys);

    // A word that is not exact selects the other choice instead of keeping the field: "or" turns
    // the flag from true to false, and "Smileys" turns the panel from Smileys to Thumbs.
    Apply({{"InterstitialConditionsLogicalOperator", "or"}, {"gameScreen_ratingPanelType", "Smileys"}});
    EXPECT_FALSE(config.AreInterstitialConditionsLinkedByOR);
    EXPECT_EQ(config.RatingPanelType, RatingPanelTypeEnum::Thumbs);

    // The flag is still false from the call before, so true here shows that the exact word sets
    // it.
    Apply({{"InterstitialConditionsLogicalOperator", "OR"}});
    EXPECT_TRUE(config.AreInterstitialConditionsLinkedByOR);
}

} // namespace
} // namespace Zelto
