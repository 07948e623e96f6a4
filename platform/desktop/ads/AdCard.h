#pragma once

#include "platform/Overlay.h"

namespace Platform::Desktop {

/// The full-screen card that stands for an ad. A rewarded one must be watched to its end, and can be abandoned before.
class AdCard final : public Engine::Component {
public:
    static constexpr float RewardedSeconds = 3;

    static AdCard& Open(bool isRewarded);

    Engine::Event<> OnWatched;
    Engine::Event<> OnClosed;

private:
    void Build(bool isRewarded);
    Engine::Routine CountDown();
    void Close();

    Engine::Ref<Engine::Label> message;
    Engine::Ref<Engine::SceneObject> progress;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> abandonButton;
};

} // namespace Platform::Desktop
