#pragma once

#include <tuple>

#include "engine/base/Record.h"
#include "engine/base/Ref.h"
#include "game/core/resources/CountableResource.h"

namespace Talvek::Navigation {
class PopupData;
class ScreenData;
} // namespace Talvek::Navigation

namespace Zelto {

/// The remote form of `QuestionNotificationConfig`.
struct QuestionNotificationConfigDto {
    int NotifDelaySecondes = 0;
    bool IsMoreCoinsNotifEnabled = true;
    int MaximumSoftCountThatCanTriggerNotif = 0;
    int MoreCoinsNotifSoftReward = 0;
    bool IsHintNotifEnabled = true;
    float HintNotifTriggerProbability = 0.2F;

    static constexpr auto Fields() {
        using Self = QuestionNotificationConfigDto;
        return std::tuple{
            Engine::Field{"NotifDelaySecondes", &Self::NotifDelaySecondes},
            Engine::Field{"IsMoreCoinsNotifEnabled", &Self::IsMoreCoinsNotifEnabled},
            Engine::Field{"MaximumSoftCountThatCanTriggerNotif", &Self::MaximumSoftCountThatCanTriggerNotif},
            Engine::Field{"MoreCoinsNotifSoftReward", &Self::MoreCoinsNotifSoftReward},
            Engine::Field{"IsHintNotifEnabled", &Self::IsHintNotifEnabled},
            Engine::Field{"HintNotifTriggerProbability", &Self::HintNotifTriggerProbability}};
    }
};

/// When and how the player is reminded of a question that they left open.
struct QuestionNotificationConfig {
    static constexpr int DisplayQuestionWithMoreCoinsNotifId = 500;
    static constexpr int DisplayQuestionWithHintNotifId = 550;

    /// A delay, a reward or a probability that is not above 0 leaves the present one.
    void OverrideWithQuestionNotificationConfigDto(const QuestionNotificationConfigDto& dto);

    Engine::Ref<Talvek::Navigation::ScreenData> GameScreenData;
    Engine::Ref<Talvek::Navigation::PopupData> GetHintPopupData;
    int NotifDelaySecondes = 0;
    bool IsMoreCoinsNotifEnabled = true;
    CountableResourceTuple MaximumCountableResourceCountThatCanTriggerNotif;
    CountableResourceTuple MoreCoinsNotifReward;
    bool IsHintNotifEnabled = true;
    float HintNotifTriggerProbability = 0.2F;
};

} // namespace Zelto
