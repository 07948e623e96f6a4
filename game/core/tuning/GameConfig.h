#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/core/resources/CountableResource.h"
#include "game/core/tuning/FreeHintConfig.h"
#include "game/core/tuning/Hint.h"
#include "game/core/tuning/QuestionNotificationConfig.h"
#include "game/core/tuning/UserQualifierConfig.h"

namespace Zelto {

class ShopConfig;

enum class RatingPanelTypeEnum { Thumbs, Smileys };

struct HintCost {
    Zelto::Hint Hint = Zelto::Hint::OneLetter;
    CountableResourceTuple Cost;
};

/// The chance that a reward offer shows a rewarded video, up to some progress.
struct RewardedProbaWithProgressionValue {
    int MaxProgression = 0;
    double RewardedAdProbability = 0;

    static constexpr auto Fields() {
        using Self = RewardedProbaWithProgressionValue;
        return std::tuple{Engine::Field{"MaxProgression", &Self::MaxProgression},
                          Engine::Field{"RewardedAdProbability", &Self::RewardedAdProbability}};
    }
};

/// Every number that the rules go by. `MakeTuning` gives the game's own values; the remote configuration may then
/// override them.
class GameConfig {
public:
    /// Throws `std::logic_error` for a hint without a price.
    [[nodiscard]] CountableResourceTuple GetHintCost(Hint hint) const;
    /// Never empty: a placement that is not listed, or has no entry, always shows a rewarded video.
    [[nodiscard]] std::vector<RewardedProbaWithProgressionValue> GetRewardedProbasWithProgressionValue(
        const std::string& placementId) const;
    /// Built from `shopSprites` on first use. Throws `std::invalid_argument` for a name that is listed twice.
    [[nodiscard]] const std::map<std::string, Engine::Sprite>& ShopSpritesById() const;

    int DefaultSoftAmount = 0;
    int DefaultHardAmount = 0;
    std::vector<HintCost> HintCosts;
    int InitialFreeHintsOneLetter = 0;

    CountableResourceTuple GoodAnswerReward;
    CountableResourceTuple DailyQuestionReward;
    CountableResourceTuple CompletedQuizReward;
    int QuizRewardAdFactor = 3;
    int DailyRewardAdFactor = 1;
    int QuestionRewardAdFactor = 1;

    std::uint8_t LifeCountPerQuestion = 5;
    std::uint8_t LifeRefillCount = 1;
    CountableResourceTuple LifeRefillCost;
    int MinuteCountToRefillOneLife = 60;

    /// What the file name of a question's picture is appended to.
    std::string QuestionImageUrl;
    bool HintGiveFirstLettersFirst = true;
    bool AllowSkipQuestion = true;
    int LanguageId = 1;
    /// How tolerant the answer-check service is of a typed answer.
    int CashPrecisionForQuestions = 3;
    int CashPrecisionForDailyQuestions = 2;
    /// Whether a wrong answer in letters mode marks its letters as found, misplaced or wrong.
    bool IsMotusActivatedByDefault = true;

    /// Ascending fractions of a quiz.
    std::vector<float> QuizStepRewardsPositions;
    int QuizStepRewardsAdFactor = 5;
    CountableResourceTuple QuizStepPerQuestionReward;

    Zelto::FreeHintConfig FreeHintConfig;
    Zelto::UserQualifierConfig UserQualifierConfig;

    /// The size of the letter pool.
    int LetterPercentToAdd = 50;
    int MinLetterCount = 10;
    int MaxLetterCount = 16;
    bool HasToBeEven = false;

    CountableResourceTuple WatchAdReward;
    int QuestionCountBetweenInterstitials = 4;
    int QuestionCountBeforeFirstInterstitial = 15;
    int MinInterstitialIntervalInSeconds = 180;
    bool AreInterstitialConditionsLinkedByOR = true;
    std::map<std::string, std::vector<RewardedProbaWithProgressionValue>>
        RewardedProbasWithProgressionValueByPlacementId = {{"quizStep", {{0, 1.0}}}};
    bool CheckAdDisplayOnSwipe = true;

    CountableResourcePtr QuizCostResource;
    std::shared_ptr<Zelto::ShopConfig> ShopConfig;
    /// The names of the icons that a shop offer may ask for.
    std::vector<std::string> shopSprites;
    Zelto::QuestionNotificationConfig QuestionNotificationConfig;
    std::set<int> CompletedQuestionCountForTracking = {1,    5,    10,   15,   20,   30,   40,   60,   80,
                                                       100,  150,  200,  300,  400,  500,  750,  1000, 1500,
                                                       2000, 2500, 3000, 3500, 4000, 5000, 6000, 7000, 10000};
    RatingPanelTypeEnum RatingPanelType = RatingPanelTypeEnum::Thumbs;

private:
    mutable std::optional<std::map<std::string, Engine::Sprite>> shopSpritesById;
};

} // namespace Zelto
