#pragma once

#include "engine/scene/Component.h"

namespace Zelto {

/// Reports a short tap anywhere on the screen.
class SimpleTapWatcher : public Engine::Component {
public:
    float maxTapDuration = 0.2F;
    Engine::Event<> OnTap;

private:
    void OnEnable() override { tapTime = 0; }
    void OnUpdate() override;

    float tapTime = 0;
};

} // namespace Zelto
