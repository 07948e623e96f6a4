/*
 * Merges a remote record into the reminder settings, keeping the resource behind each amount and
 * the screen and popup references, which the record does not carry.
 */
#include "game/core/tuning/QuestionNotificationConfig.h"

namespace Zelto {

void QuestionNotificationConfig::OverrideWithQuestionNotificationConfigDto(const QuestionNotificationConfigDto& dto) {
    if (dto.NotifDelaySecondes > 0) {
        NotifDelaySecondes = dto.NotifDelaySecondes;
    }
    IsMoreCoinsNotifEnabled = dto.IsMoreCoinsNotifEnabled;
    // Taken even at 0, unlike the delay and the reward, so the ceiling can be lowered to nothing.
    MaximumCountableResourceCountThatCanTriggerNotif.Amount = dto.MaximumSoftCountThatCanTriggerNotif;
    if (dto.MoreCoinsNotifSoftReward > 0) {
        MoreCoinsNotifReward.Amount = dto.MoreCoinsNotifSoftReward;
    }
    IsHintNotifEnabled = dto.IsHintNotifEnabled;
    if (dto.HintNotifTriggerProbability > 0) {
        HintNotifTriggerProbability = dto.HintNotifTriggerProbability;
    }
}

} // namespace Zelto
