#pragma once

#include <optional>
#include <string>

#include "engine/system/media/Audio.h"
#include "engine/ui/text/Label.h"
#include "game/screens/widgets/counters/CountableResourceParticleAttractor.h"
#include "game/screens/widgets/counters/ICountableResourceObserver.h"

namespace Zelto {

/// Shows the amount of the observer on its object, and counts up whatever the player has gained since they last saw it.
class CountableResourceDisplayer : public Engine::Component {
public:
    /// A locked counter keeps its amount.
    void LockUpdate() { isLocked = true; }
    void UnlockUpdate();
    [[nodiscard]] bool IsLocked() const { return isLocked; }
    /// Catches up with the observer, unless the counter is locked. Under a popup other than the shop, that waits.
    void CheckAnimation();
    void SetCurrencyAmount(int amount);
    void PlaySound();
    void StopSound();

    Engine::Ref<Engine::Label> amountTMP;
    Engine::Ref<CountableResourceParticleAttractor> particleAttractor;
    bool animateWhenAmountIncrease = true;
    float increaseTime = 1;
    /// A decrease counts down without particles.
    bool animateWhenAmountDecrease = false;
    float decreaseTime = 1;
    int maxParticleNbDispayed = 15;

    std::string soundName;
    float soundVolume = 1;
    float soundDelay = 0;
    bool isSoundLooping = true;

private:
    static constexpr const char* cacheKeyFormat = "__countable_resource_{0}__";

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void MoveTo(int amount, int previous);
    void StartCounting(int amount, float duration);
    Engine::Routine Count(int from, int to, float duration);
    void StopAnimation();

    ICountableResourceObserver* countableResourceObserver = nullptr;
    std::string cacheKey;
    std::optional<int> previousCountableAmount;
    int shownAmount = 0;
    std::optional<Engine::Audio::Playback> soundInstance;
    bool isLocked = false;
    bool isCheckDue = false;
    Engine::Subscription amountUpdated;
    Engine::Subscription firstParticleArrived;
    Engine::RoutineHandle counting;
};

} // namespace Zelto
