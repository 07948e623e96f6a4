/*
 * Brings a label from the amount last accounted for to the one the observer reports. Events,
 * enabling, unlocking and the postponed check all pass through CheckAnimation, which saves the new
 * amount and lets MoveTo choose how to show it. A gain can send particles first, whose first
 * arrival starts the count; a loss counts without them or jumps. previousCountableAmount is what
 * has been accounted for, while shownAmount is what the label reads at the moment, and the two
 * differ during an animation.
 */
#include "game/screens/widgets/counters/CountableResourceDisplayer.h"

#include <cmath>
#include <cstdint>

#include "engine/base/Text.h"
#include "engine/scene/Time.h"
#include "engine/system/storage/Preferences.h"
#include "framework/ui/navigation/NavigationManager.h"

namespace Zelto {

using namespace Engine;
using namespace Talvek::Navigation;

namespace {

bool IsUnderPopup() {
    const Ref<PopupView> popup = NavigationManager::GetForegroundedPopup();
    return popup && popup->Name() != "Shop";
}

} // namespace

void CountableResourceDisplayer::UnlockUpdate() {
    isLocked = false;
    // Changes made under the lock were not queued; comparing the amounts now covers them all in
    // one move.
    CheckAnimation();
}

void CountableResourceDisplayer::CheckAnimation() {
    if (!IsActiveAndEnabled() || !countableResourceObserver || isLocked) {
        return;
    }
    if (IsUnderPopup()) {
        // Asking each frame also covers a popup that goes without closing, and the shop opening on top of it.
        isCheckDue = true;
        return;
    }
    const int amount = countableResourceObserver->GetCountableAmount();
    if (amount == previousCountableAmount) {
        return;
    }
    // With nothing saved, the amount serves as its own predecessor, so a first sight is shown
    // without animation.
    MoveTo(amount, previousCountableAmount.value_or(amount));
    previousCountableAmount = amount;
    // Saved as the animation starts, so a counter that is closed halfway does not replay the same
    // gain when it is next enabled.
    Preferences::SetInt(cacheKey, amount);
    Preferences::Save();
}

void CountableResourceDisplayer::SetCurrencyAmount(int amount) {
    shownAmount = amount;
    amountTMP->SetText(std::to_string(amount));
}

void CountableResourceDisplayer::PlaySound() {
    if (!Text::IsBlank(soundName)) {
        soundInstance = Audio::Play(soundName, soundVolume, soundDelay);
    }
}

void CountableResourceDisplayer::StopSound() {
    if (soundInstance) {
        soundInstance->Stop();
        soundInstance.reset();
    }
}

void CountableResourceDisplayer::OnCreate() {
    countableResourceObserver = Object().Get<ICountableResourceObserver>();
    if (!countableResourceObserver) {
        Log::Warning("The counter {} has no observer on its object.", Object().Name());
    }
}

void CountableResourceDisplayer::OnEnable() {
    if (!countableResourceObserver) {
        return;
    }
    amountUpdated =
        countableResourceObserver->OnAmountUpdate.Subscribe(this, &CountableResourceDisplayer::CheckAnimation);
    cacheKey = fmt::format(cacheKeyFormat, countableResourceObserver->Name());
    // A missing key differs from a saved 0: after a saved 0, whatever the player now holds counts
    // as a gain.
    previousCountableAmount =
        Preferences::HasKey(cacheKey) ? std::optional(Preferences::GetInt(cacheKey)) : std::nullopt;
    SetCurrencyAmount(previousCountableAmount.value_or(countableResourceObserver->GetCountableAmount()));
    CheckAnimation();
}

void CountableResourceDisplayer::OnUpdate() {
    // Cleared before the check, which sets it again for the next frame if a popup is still in the
    // way.
    if (std::exchange(isCheckDue, false)) {
        CheckAnimation();
    }
}

void CountableResourceDisplayer::OnDisable() {
    amountUpdated = {};
    StopAnimation();
    if (previousCountableAmount) {
        // Settles on the amount that the interrupted animation was heading for: stopped at 63 on
        // the way from 50 to 80, the label reads 80.
        SetCurrencyAmount(*previousCountableAmount);
    }
}

void CountableResourceDisplayer::MoveTo(int amount, int previous) {
    // An animation that is still under way would end on an amount that the player no longer has.
    StopAnimation();
    if (amount > previous && animateWhenAmountIncrease) {
        // Subscribed before the particles start, so that their first arrival cannot be missed.
        firstParticleArrived = particleAttractor->OnFirstParticleEnter.Subscribe(
            this, [this, amount] { StartCounting(amount, increaseTime); });
        // The subtraction is widened because two distant ints can differ by more than an int
        // holds. With the default limit, a gain of 3 sends 3 particles and a gain of 40 sends 15.
        const std::int64_t gain = std::int64_t{amount} - previous;
        particleAttractor->StartAnimation(static_cast<int>(std::min<std::int64_t>(maxParticleNbDispayed, gain)));
    } else if (amount < previous && animateWhenAmountDecrease) {
        StartCounting(amount, decreaseTime);
    } else {
        SetCurrencyAmount(amount);
    }
}

void CountableResourceDisplayer::StartCounting(int amount, float duration) {
    firstParticleArrived = {};
    // Counts from what the label reads: if a count from 10 to 20 is cut off at 14 by a rise to 25,
    // the next runs from 14 to 25.
    counting = StartRoutine(Count(shownAmount, amount, duration));
}

Routine CountableResourceDisplayer::Count(int from, int to, float duration) {
    PlaySound();
    for (float time = 0; time < duration; time += Time::Delta()) {
        // Rounds up, so 10 to 20 reads 16 at 51% of the time. Interpolating in double keeps large
        // amounts exact where float would lose units.
        SetCurrencyAmount(static_cast<int>(std::ceil(Lerp<double>(from, to, time / duration))));
        co_await NextFrame();
    }
    // The loop stops short of the full duration's value, and a duration of zero skips it
    // altogether, so the final amount is set here.
    SetCurrencyAmount(to);
    // A looping sound has to be ended with the count; another kind is left to finish.
    if (isSoundLooping) {
        StopSound();
    }
}

void CountableResourceDisplayer::StopAnimation() {
    firstParticleArrived = {};
    counting.Stop();
    if (isSoundLooping) {
        StopSound();
    }
}

} // namespace Zelto
