/*
 * Builds the default tuning in code. MakeTuning starts from the member defaults of GameConfig and
 * overwrites those that the game sets itself. Its prices and rewards go through Coins, which ties
 * each amount to the one shared object from SoftResource. Remote overrides of a price or reward
 * change only the amount, so the resource has to be set here.
 */
#include "game/core/tuning/Tuning.h"

#include <fmt/format.h>

#include "game/core/content/ContentDtos.h"
#include "game/core/resources/CountableResourcesManager.h"

namespace Zelto {
namespace {

CountableResourcePtr MakeResource(const char* id, std::string_view iconName) {
    const Engine::Sprite icon = Engine::Sprite::Icon(iconName);
    return std::make_shared<CountableResource>(CountableResource{
        .Id = id, .Icon = icon, .FlashIcon = icon, .FxMaterial = {.parameters = {{"_MainTex", icon}}}});
}

CountableResourceTuple Coins(int amount) {
    return {SoftResource(), amount};
}

/// The first questions teach the letter slots; the next quizzes help only a player who struggles.
FreeHintConfig FreeLetters() {
    FreeHintConfig config;
    // Each pair is a question index, from 0, and its letter count: {0, 2} in quiz 1 gives two
    // letters on that quiz's first question, if the player counts as struggling.
    config.worldIdsWithFreeHintConfigByQuizIndex = {
        {WorldIds::Default,
         {{.QuizIndex = 0, .HasUserToBeBad = false, .QuestionIndexesWithHintCount = {{0, 1}, {1, 1}, {2, 1}}},
          {.QuizIndex = 1, .HasUserToBeBad = true, .QuestionIndexesWithHintCount = {{0, 2}, {1, 1}, {2, 1}}},
          {.QuizIndex = 2, .HasUserToBeBad = true, .QuestionIndexesWithHintCount = {{0, 1}, {1, 1}}}}}};
    return config;
}

} // namespace

const CountableResourcePtr& SoftResource() {
    // Created on the first call and shared afterwards, so all coin amounts point to the same
    // resource object.
    static const CountableResourcePtr resource = MakeResource(CountableResourcesManager::SoftID, "soft_currency");
    return resource;
}

const CountableResourcePtr& HardResource() {
    static const CountableResourcePtr resource = MakeResource(CountableResourcesManager::HardID, "hard_currency");
    return resource;
}

GameConfig MakeTuning(std::string_view serverUrl) {
    GameConfig config;
    // The format supplies the slash, so serverUrl is expected without one at its end.
    config.QuestionImageUrl = fmt::format("{}/ZNQ/contents/", serverUrl);

    // What a new player holds.
    config.DefaultSoftAmount = 100;
    config.DefaultHardAmount = 0;
    config.InitialFreeHintsOneLetter = 3;

    // What they earn.
    config.GoodAnswerReward = Coins(10);
    config.DailyQuestionReward = Coins(20);
    config.DailyRewardAdFactor = 3;
    config.CompletedQuizReward = Coins(50);
    config.QuizStepRewardsPositions = {0.5F};
    config.QuizStepPerQuestionReward = Coins(2);
    config.WatchAdReward = Coins(25);

    // What they pay.
    config.HintCosts = {{Hint::OneLetter, Coins(30)}};
    config.LifeRefillCost = Coins(50);
    config.QuizCostResource = SoftResource();

    // How they are helped.
    config.FreeHintConfig = FreeLetters();
    // Ascending by question count, as the lookup stops at the first entry that reaches the
    // player's count: at 10 questions 4 hints are enough, at 11 it takes 10.
    config.UserQualifierConfig.TakenHintCountToBeConsideredBadWithQuestionCountOrdered = {
        {.TakenHint = 4, .QuestionCount = 10}, {.TakenHint = 10, .QuestionCount = 30}};

    // How they are called back to a question that they could not afford a hint for.
    config.QuestionNotificationConfig.NotifDelaySecondes = 2 * 60 * 60;
    // One coin less than the hint price of 30 set above, so a change to that price concerns this
    // line too.
    config.QuestionNotificationConfig.MaximumCountableResourceCountThatCanTriggerNotif = Coins(29);
    config.QuestionNotificationConfig.MoreCoinsNotifReward = Coins(60);

    // The names must differ, or ShopSpritesById throws.
    config.shopSprites = {"soft_currency", "clapper-board", "wrapped-gift"};
    return config;
}

} // namespace Zelto
