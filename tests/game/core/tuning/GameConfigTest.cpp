/*
 * Checks how tuning values are looked up and how remote JSON replaces them. The override tests
 * share one path: a config object is built in place, a DTO is parsed from a JSON literal and
 * handed to its override method, and the values are read back.
 */
#include "game/core/tuning/GameConfig.h"

#include <gtest/gtest.h>

namespace Zelto {
namespace {

TEST(GameConfig, RefusesAHintWithoutAPriceAndRewardsAnUnlistedPlacement) {
    const GameConfig config;
    EXPECT_THROW((void)config.GetHintCost(Hint::OneLetter), std::logic_error);
    EXPECT_EQ(config.GetRewardedProbasWithProgressionValue("shop").at(0).RewardedAdProbability, 1);
}

TEST(UserQualifierConfig, TakesTheFirstEntryThatCoversTheCount) {
    UserQualifierConfig config;
    config.OverrideWithDto(Engine::FromJson<UserQualifierConfigDto>(
        R"({"TakenHintCountToBeConsideredBadWithQuestionCountOrdered":
            [{"TakenHint":3,"QuestionCount":10},{"TakenHint":6,"QuestionCount":50}]})"));
    // An entry covers counts up to and including its QuestionCount: 10 still reads the first
    // entry, 11 passes on to the second, and 51 lies beyond the last.
    EXPECT_EQ(config.TryGetTakenHintToBeConsideredBad(10), 3);
    EXPECT_EQ(config.TryGetTakenHintToBeConsideredBad(11), 6);
    EXPECT_EQ(config.TryGetTakenHintToBeConsideredBad(51), std::nullopt);
}

TEST(FreeHintConfig, ARemoteTableReplacesTheBuiltInOne) {
    FreeHintConfig config;
    config.worldIdsWithFreeHintConfigByQuizIndex = {{"default", {{0, false, {{0, 1}}}}}};
    config.OverrideWithDto(Engine::FromJson<FreeHintConfigDto>(
        R"({"FreeHintQuizConfigByQuizIndexByWorldId":{"celeb":{"2":{"HintCounByQuestionIndex":{"4":3}}}}})"));
    const FreeHintTable& table = config.FreeHintQuizConfigByQuizIndexByWorldId();
    // The tables are not merged. The remote one names only "celeb", so the "default" row set above
    // is gone.
    EXPECT_FALSE(table.contains("default"));
    EXPECT_EQ(table.at("celeb").at(2).HintCounByQuestionIndex.at(4), 3);
}

TEST(QuestionNotificationConfig, AMissingRemoteValueResetsOnlyTheCoinThreshold) {
    QuestionNotificationConfig config{.NotifDelaySecondes = 60,
                                      .MaximumCountableResourceCountThatCanTriggerNotif = {.Amount = 50},
                                      .MoreCoinsNotifReward = {.Amount = 30}};
    config.OverrideWithQuestionNotificationConfigDto(
        Engine::FromJson<QuestionNotificationConfigDto>(R"({"IsHintNotifEnabled":false})"));
    EXPECT_EQ(config.NotifDelaySecondes, 60);
    EXPECT_EQ(config.MoreCoinsNotifReward.Amount, 30);
    // The JSON names none of the three numbers, yet 60 and 30 survive while 50 falls to 0.
    EXPECT_EQ(config.MaximumCountableResourceCountThatCanTriggerNotif.Amount, 0);
    EXPECT_FALSE(config.IsHintNotifEnabled);
}

} // namespace
} // namespace Zelto
