/*
 * Copies remote values onto a GameConfig that already holds its defaults, one key after another.
 * ApplyRemoteOverrides lists the keys, and Overrides does the work: plain values are fetched as
 * text and parsed, structured ones are read as a whole, and records with rules of their own go to
 * their merge method. A text that fails to parse is logged and costs only its own key, so the rest
 * still apply.
 */
#include "game/core/startup/RemoteOverrides.h"

#include <algorithm>
#include <utility>

namespace Zelto {
namespace {

using Talvek::RemoteConfig::RemoteConfigManager;
namespace Text = Engine::Text;

// "256" is a readable int but does not fit, so it is refused instead of wrapping to 0; 0 to 255
// pass.
std::optional<std::uint8_t> ParseByte(std::string_view text) {
    const auto number = Text::ParseInt(text);
    return number && std::in_range<std::uint8_t>(*number) ? std::optional<std::uint8_t>(*number) : std::nullopt;
}

/// A price or a reward: one below zero would pay for a purchase or take coins for a gift.
std::optional<int> ParseAmount(std::string_view text) {
    const auto number = Text::ParseInt(text);
    return number && *number >= 0 ? number : std::nullopt;
}

std::optional<std::vector<float>> ParseFloats(std::string_view text) {
    try {
        return Engine::FromOutsideJson<std::optional<std::vector<float>>>(text);
    } catch (const Engine::ValueError&) {
        // Turned into an empty result, so that a malformed list is skipped like other unreadable
        // text and does not end the whole run of overrides.
        return std::nullopt;
    }
}

/// Copies one remote value at a time into a field.
class Overrides {
public:
    explicit Overrides(const RemoteConfigManager& remote) : remote(remote) {}

    // The field's type picks the overload and with it the parser, so changing a field from int to
    // std::uint8_t also narrows what its key accepts. Amount is a separate name because its fields
    // are ints too, but must refuse a negative number.
    void Plain(const std::string& key, int& field) const { Parsed(key, field, Text::ParseInt); }
    void Amount(const std::string& key, int& field) const { Parsed(key, field, ParseAmount); }
    void Plain(const std::string& key, std::uint8_t& field) const { Parsed(key, field, ParseByte); }
    void Plain(const std::string& key, bool& field) const { Parsed(key, field, Text::ParseBool); }
    void Plain(const std::string& key, std::vector<float>& field) const { Parsed(key, field, ParseFloats); }
    void Plain(const std::string& key, std::string& field) const {
        Parsed(key, field, [](const std::string& text) { return std::optional(text); });
    }

    template <class T>
    void Json(const std::string& key, T& field) const {
        // A value replaces the field entirely: a remote map or set is not joined with the present
        // entries.
        if (auto value = remote.GetValue<std::optional<T>>(key)) {
            field = std::move(*value);
        }
    }

    // Config and Dto are deduced from the method pointer. The method decides which parts of the
    // record to take, so a config can keep some of its present values.
    template <class Config, class Dto>
    void Merged(const std::string& key, Config& config, void (Config::*merge)(const Dto&)) const {
        if (const auto dto = remote.GetValue<std::optional<Dto>>(key)) {
            (config.*merge)(*dto);
        }
    }

    // Changes the price of an entry that exists and never adds one, so HintCosts must be filled
    // beforehand. With OneLetter at 30 coins, "45" makes it 45 of the same resource, and "-1"
    // leaves it at 30.
    void HintCost(const std::string& key, std::vector<Zelto::HintCost>& costs, Hint hint) const {
        if (const auto entry = std::ranges::find(costs, hint, &Zelto::HintCost::Hint); entry != costs.end()) {
            Amount(key, entry->Cost.Amount);
        } else if (!remote.GetValue(key).empty()) {
            Skip(key, "that hint is not for sale");
        }
    }

private:
    template <class T, class Parse>
    void Parsed(const std::string& key, T& field, Parse parse) const {
        const std::string text = remote.GetValue(key);
        // Blank stands for no remote value, so nothing is logged; it also means that a string
        // field cannot be emptied through its key.
        if (Text::IsBlank(text)) {
            return;
        }
        if (auto value = parse(text)) {
            field = std::move(*value);
        } else {
            Skip(key, fmt::format("cannot read \"{}\"", text));
        }
    }

    static void Skip(std::string_view key, std::string_view reason) {
        Engine::Log::Warning("LoadingScreen - OverrideGameConfigWithRemoteConfigValues() - {} is skipped: {}", key,
                             reason);
    }

    // Borrowed: the manager must outlive this object.
    const RemoteConfigManager& remote;
};

} // namespace

void ApplyRemoteOverrides(GameConfig& config, const RemoteConfigManager& remote) {
    const Overrides read(remote);

    read.Amount("DefaultSoftAmount", config.DefaultSoftAmount);
    read.Amount("QuestionReward", config.GoodAnswerReward.Amount);
    read.Amount("DailyQuestionReward", config.DailyQuestionReward.Amount);
    read.Amount("QuizReward", config.CompletedQuizReward.Amount);
    read.Plain("QuizRewardAdFactor", config.QuizRewardAdFactor);
    read.Plain("DailyRewardAdFactor", config.DailyRewardAdFactor);
    read.Plain("QuestionRewardAdFactor", config.QuestionRewardAdFactor);
    read.Amount("WatchAdReward", config.WatchAdReward.Amount);

    // Key and field differ in name here. The field is a std::uint8_t, so "300" is skipped and the
    // present count stays.
    read.Plain("MaxLifeCountPerQuestion", config.LifeCountPerQuestion);
    read.Plain("MinuteCountToRefillOneLife", config.MinuteCountToRefillOneLife);
    read.Plain("QuestionImageUrl", config.QuestionImageUrl);
    read.Plain("HintGiveFirstLettersFirst", config.HintGiveFirstLettersFirst);
    read.Plain("AllowSkipQuestion", config.AllowSkipQuestion);
    read.Plain("CashPrecisionForQuestions", config.CashPrecisionForQuestions);
    read.Plain("CashPrecisionForDailyQuestions", config.CashPrecisionForDailyQuestions);
    read.Plain("IsMotusActivatedByDefault", config.IsMotusActivatedByDefault);

    read.Plain("QuizStepRewardsPositions", config.QuizStepRewardsPositions);
    read.Plain("QuizStepRewardsAdFactor", config.QuizStepRewardsAdFactor);
    read.Amount("QuizStepPerQuestionReward", config.QuizStepPerQuestionReward.Amount);

    read.Plain("LifeRefillCount", config.LifeRefillCount);
    read.Amount("LifeRefillCost", config.LifeRefillCost.Amount);
    read.HintCost("HintLetterCost", config.HintCosts, Hint::OneLetter);
    read.Json("InitialFreeHintsOneLetter", config.InitialFreeHintsOneLetter);

    read.Plain("QuestionCountBetweenInterstitials", config.QuestionCountBetweenInterstitials);
    read.Plain("QuestionCountBeforeFirstInterstitial", config.QuestionCountBeforeFirstInterstitial);
    read.Plain("MinInterstitialIntervalInSeconds", config.MinInterstitialIntervalInSeconds);
    // Only the exact text "OR" gives true; "AND", but also "or", gives false, and an empty text
    // keeps the present setting.
    if (const std::string link = remote.GetValue("InterstitialConditionsLogicalOperator"); !link.empty()) {
        config.AreInterstitialConditionsLinkedByOR = link == "OR";
    }
    read.Json("CheckAdDisplayOnSwipe", config.CheckAdDisplayOnSwipe);

    read.Merged("QuestionNotificationConfig", config.QuestionNotificationConfig,
                &QuestionNotificationConfig::OverrideWithQuestionNotificationConfigDto);
    read.Json("CompletedQuestionCountForTracking", config.CompletedQuestionCountForTracking);
    // Assigned on every run, unlike the fields above: with "smileys" as the fallback, the present
    // panel type is not kept.
    config.RatingPanelType = remote.GetValue("gameScreen_ratingPanelType", "smileys") == "smileys"
                                 ? RatingPanelTypeEnum::Smileys
                                 : RatingPanelTypeEnum::Thumbs;
    read.Json("RewardedProbaWithProgressionValueByPlacementId", config.RewardedProbasWithProgressionValueByPlacementId);
    read.Merged("FreeHintConfig", config.FreeHintConfig, &FreeHintConfig::OverrideWithDto);
    read.Merged("UserQualifierConfig", config.UserQualifierConfig, &UserQualifierConfig::OverrideWithDto);
}

} // namespace Zelto
