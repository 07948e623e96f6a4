#pragma once

#include "engine/scene/Component.h"

namespace Zelto {

/// Keeps its object under the first finger, or the mouse.
class FollowPointer : public Engine::Component {
public:
    Engine::Event<> OnMouseClicked;

private:
    void OnLateUpdate() override;
};

} // namespace Zelto
