/*
 * Counts the available tips at start, shows one, then changes it on a timer if there are tips and
 * a positive interval.
 */
#include "framework/ui/widgets/look/TipsDisplayer.h"

#include "engine/base/Format.h"
#include "framework/online/localization/LocalizationManager.h"

namespace Zelto {

void TipsDisplayer::ChangeTip() {
    tipsLocalizeText->SetKey(GetRandomTipKey());
    if (tipTransition) {
        tipTransition->PlayIn();
    }
}

std::string TipsDisplayer::GetRandomTipKey() {
    // The count is -1 until OnStart has run, so an earlier call also gets an empty key.
    return tipCount > 0 ? KeyOf(random.GetRandomInt(1, tipCount + 1)) : std::string();
}

void TipsDisplayer::OnStart() {
    constexpr int MostTips = 99;
    const auto& localization = Talvek::Localization::LocalizationManager::Instance();
    tipCount = 0;
    // Stops at the first missing key, so the numbering must have no gaps: with tips 1, 2 and 4,
    // two are counted.
    while (tipCount < MostTips && localization.HasLocalization(KeyOf(tipCount + 1))) {
        ++tipCount;
    }
    if (tipCount == 0 && tipsRootObject) {
        tipsRootObject->SetActive(false);
    }
    ChangeTip();
    if (tipTTL > 0 && tipCount > 0) {
        InvokeRepeating(tipTTL, tipTTL, [this] { ChangeTip(); });
    }
}

std::string TipsDisplayer::KeyOf(int number) const {
    return Engine::Format(localizedCheckedPointKeyformat, {number});
}

} // namespace Zelto
