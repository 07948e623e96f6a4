/*
 * Drives the look of one smiley. A tap on any smiley reaches each enabled one through the shared
 * event, and each compares the sender with itself to stay bright or fade; both outcomes block
 * further taps until `Reset`.
 */
#include "game/screens/rating/SmileyComponent.h"

#include <fmt/format.h>

#include "framework/online/config/RemoteConfigManager.h"

namespace Zelto {

void SmileyComponent::Select() {
    canvasGroup->SetAlpha(1);
    button->SetInteractable(false);
}

void SmileyComponent::UnSelect() {
    canvasGroup->SetAlpha(0.5F);
    button->SetInteractable(false);
}

void SmileyComponent::Reset() {
    canvasGroup->SetAlpha(1);
    button->SetInteractable(true);
}

void SmileyComponent::Refresh() {
    // `at` throws if the index has no sprite.
    image->SetSprite(smileys.at(static_cast<std::size_t>(index)));
    desc->SetKey(fmt::format("smileyComponent.label.index_{0}", index));
    desc->Object().SetActive(
        Talvek::RemoteConfig::RemoteConfigManager::Instance().GetValue("smileyRating_shouldUseLabelForSmileys", false));
}

void SmileyComponent::OnEnable() {
    smileyClicked = OnSmileyClicked.Subscribe(this, &SmileyComponent::HandleSmileyClicked);
}

void SmileyComponent::HandleSmileyClicked(const SmileyComponent& clicked) {
    // Compared by address, so equal indexes do not confuse two smileys.
    if (&clicked == this) {
        Select();
    } else {
        UnSelect();
    }
}

} // namespace Zelto
