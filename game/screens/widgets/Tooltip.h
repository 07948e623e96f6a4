#pragma once

#include "engine/base/Lifetime.h"
#include "engine/scene/animation/Curve.h"
#include "engine/ui/controls/Button.h"

namespace Zelto {

/// A bubble that pops in, and goes after a while or at the next touch. Only one shows at a time.
class Tooltip : public Engine::Component {
public:
    void Show();
    void Hide();
    void HideQuick();

    /// Optional: a tap on it shows the bubble.
    Engine::Ref<Engine::Button> target;
    float duration = 3;

private:
    void OnCreate() override;
    void OnEnable() override { HideQuick(); }
    void OnUpdate() override;
    void OnDisable() override { HideQuick(); }

    void MarkHidden();
    void ScaleTo(float scale, float seconds, Engine::Curve curve) const;

    static inline Engine::Ref<Tooltip> instance;
    static inline const Engine::Lifetime::Enrolment fresh{[] { instance = {}; }};

    bool visible = false;
    float hideDelay = 0;
};

} // namespace Zelto
