/*
 * Picks a random wording when the component starts and removes its object when the reward panel
 * hides.
 */
#include "game/screens/reward/WellDone.h"

#include "engine/base/Format.h"
#include "framework/online/localization/LocalizationExtension.h"
#include "game/screens/reward/QuestionRewardPanel.h"

namespace Zelto {

void WellDone::OnEnable() {
    panelHidden = QuestionRewardPanel::OnHide.Subscribe(this, [this] { Object().Destroy(); });
}

void WellDone::OnStart() {
    // The count is shared by all instances with the same key format, so only the first one has to
    // probe the localization.
    const auto [known, isNew] = VarianteCountByKey.try_emplace(wellDoneLocalizationKeyFormat);
    int& count = known->second;
    if (isNew) {
        count = CountVariants();
    }
    // With 4 wordings this draws from 0 to 3. A count of 0 would give the distribution the invalid
    // range 0 to -1, so variant 0 is used instead.
    const int variant = count == 0 ? 0 : std::uniform_int_distribution(0, count - 1)(Random);
    for (const auto& text : texts) {
        text->SetText(Talvek::Localization::Localize(KeyOf(variant)));
    }
}

std::string WellDone::KeyOf(int variant) const {
    return Engine::Format(wellDoneLocalizationKeyFormat, {variant});
}

int WellDone::CountVariants() const {
    int count = 0;
    // Stops at the first missing number: with 0, 1 and 3 present, the count is 2.
    while (Talvek::Localization::LocalizationManager::Instance().HasLocalization2(KeyOf(count))) {
        ++count;
    }
    return count;
}

} // namespace Zelto
