/*
 * Runs one round of rating on a row of smileys. Enabling resets the row, subscribes to the
 * smileys' shared event and begins to reveal the continue caption. A tap stores the rating, then
 * starts two independent routines: one swaps the instruction for the thanks, the other raises
 * `OnRatingCompleted` after a pause. Texts, delays and sound come from the remote configuration,
 * some of them under keys that end in the row's placement.
 */
#include "game/screens/rating/SmileyRatingComponent.h"

#include <cmath>

#include "engine/scene/Time.h"
#include "engine/scene/animation/Tween.h"
#include "engine/system/media/Audio.h"
#include "framework/online/config/RemoteConfigManager.h"
#include "game/screens/rating/SmileyComponent.h"
#include "game/screens/rating/SmileyHighlighter.h"

namespace Zelto {

using Engine::Routine;

namespace {

constexpr float ContinueFadeSeconds = 0.2F;
constexpr float InstructionFadeSeconds = 0.1F;

const Talvek::RemoteConfig::RemoteConfigManager& Remote() {
    return Talvek::RemoteConfig::RemoteConfigManager::Instance();
}

Routine Fade(Engine::Ref<Engine::Label> label, float from, float to, float seconds) {
    // The label and the numbers are captured by value, because the tween still uses them after
    // this function has returned.
    return Engine::Tween({.duration = seconds, .curve = Engine::Curves::Linear},
                         [=](float progress) { label->SetAlpha(Engine::Lerp(from, to, progress)); });
}

} // namespace

void SmileyRatingComponent::Init() {
    rating = 0;
    for (SmileyComponent* smiley : Object().GetAllInChildren<SmileyComponent>()) {
        smiley->Reset();
    }
    thanksLocalizeText->Object().SetActive(false);
    instructionLocalizeText->Object().SetActive(true);
    // `Thank` leaves the label at 0 alpha, so a second round would otherwise show no instruction.
    InstructionLabel().SetAlpha(1);

    continueButton->SetActive(Remote().GetValue("smileyRating_shouldDisplayContinueBtn_placement_" + placement, true));
    instructionLocalizeText->SetKey(Remote().GetValue("smileyRating_instructionLocalisationKey_placement_" + placement,
                                                      "smileyRatingComponent.placementGameScreen.instruction"));
    continueLocalizeText->SetKey(Remote().GetValue("smileyRating_continueLocalisationKey_placement_" + placement,
                                                   "smileyRatingComponent.placementGameScreen.continue"));
}

void SmileyRatingComponent::OnEnable() {
    // Has to run before the reveal starts, since `CountDown` saves the caption key that is set
    // here.
    Init();
    smileyClicked = SmileyComponent::OnSmileyClicked.Subscribe(this, &SmileyRatingComponent::HandleSmileyClicked);
    StartRoutine(RevealContinueLabel());
}

void SmileyRatingComponent::HandleSmileyClicked(const SmileyComponent& smiley) {
    // Stored at once and not with the delayed event, so `Rating` is already right if the player
    // continues during the pause.
    rating = smiley.Rating();
    smileyHighlighter->Highlight(smiley);
    Engine::Audio::Play(Remote().GetValue("smileyRating_SfxAudioName", "smiley-rating"),
                        Remote().GetValue("smileyRating_SfxAudioVolume", 0.5F));
    StartRoutine(Thank());
    StartRoutine(CompleteRating());
}

Engine::Label& SmileyRatingComponent::InstructionLabel() const {
    return instructionLocalizeText->Object().Require<Engine::Label>();
}

Routine SmileyRatingComponent::RevealContinueLabel() {
    // A positive delay is spent either on a visible countdown or on a hidden caption; with zero or
    // less the caption fades in straight away.
    const float delay = Remote().GetValue("smileyRating_continueBtnAppearDelay", 3.5F);
    if (delay > 0 && Remote().GetValue("smileyRating_shouldDisplayCountdown", true)) {
        co_await CountDown(delay);
    } else if (delay > 0) {
        continueTMP->SetAlpha(0);
        co_await Engine::Seconds(delay);
    }
    co_await Fade(continueTMP, 0, 1, ContinueFadeSeconds);
}

Routine SmileyRatingComponent::CountDown(float seconds) {
    const std::string formerKey = continueLocalizeText->GetKey();
    continueTMP->SetAlpha(1);
    continueLocalizeText->SetKey("smileyRatingComponent.countdown");
    const double end = Engine::Time::Now() + seconds;
    while (Engine::Time::Now() < end) {
        // Rounded up, so 3.5 seconds begin at 4 and the last second reads 1 and not 0.
        continueLocalizeText->SetParameter(0, std::ceil(end - Engine::Time::Now()));
        co_await Engine::NextFrame();
    }
    // Gives the caption its own text back before the caller fades it in from 0.
    continueLocalizeText->SetKey(formerKey);
}

Routine SmileyRatingComponent::Thank() {
    co_await Fade(InstructionLabel(), 1, 0, InstructionFadeSeconds);
    thanksLocalizeText->Object().SetActive(true);
}

Routine SmileyRatingComponent::CompleteRating() {
    if (const float delay = Remote().GetValue("smileyRating_ratingCompletedEventDelay", 0.75F); delay > 0) {
        co_await Engine::Seconds(delay);
    }
    OnRatingCompleted.Raise(rating);
}

} // namespace Zelto
