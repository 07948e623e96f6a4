#pragma once

#include "engine/ui/layout/Layout.h"

namespace Zelto {

/// Keeps its target the largest square that fits a container, less some of the container's height.
class GameScreenCustomContainer : public Engine::Component {
public:
    void Refresh();

    Engine::Ref<Engine::SceneObject> containerRt;
    Engine::Ref<Engine::LayoutElement> target;
    float heightReserved = 0;

private:
    void OnStart() override { Refresh(); }
    /// A window, unlike a phone, can change its shape at any time.
    void OnLateUpdate() override { Refresh(); }
};

} // namespace Zelto
