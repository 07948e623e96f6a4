#pragma once

#include "engine/scene/Component.h"

namespace Talvek::Utilities {

/// Adapts an object, once, to a screen whose safe area is smaller than the screen.
class NotchBehaviour : public Engine::Component {
public:
    enum class NotchAction {
        DoNothing,
        EnableTargetOnNotch,
        DisableTargetOnNotch,
        EnableTargetOnNoNotch,
        DisableTargetOnNoNotch,
    };

    Engine::Ref<Engine::SceneObject> Target;
    NotchAction Action = NotchAction::DoNothing;
    Engine::Vec2 OffsetPosition;
    Engine::Vec2 Scale{1, 1};
    /// Added to a size delta that is not zero.
    Engine::Vec2 SizeDelta;
    bool UsePadding = false;
    Engine::Insets Padding;
    /// When not 0, the target fills its parent, less this much at the top under a notch.
    float PaddingTop = 0;

private:
    void OnCreate() override;
    void ApplyAction(NotchAction enabling, NotchAction disabling) const;
    void MakeRoom(Engine::RectTransform& rectangle) const;
};

} // namespace Talvek::Utilities
