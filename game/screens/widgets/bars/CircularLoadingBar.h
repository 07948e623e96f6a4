#pragma once

#include "engine/ui/graphics/Image.h"

namespace Zelto {

/// A ring that fills clockwise from the top, with a cap on each end of its arc.
class CircularLoadingBar : public Engine::Component {
public:
    /// From 0 to 1.
    void SetProgression(float value);
    [[nodiscard]] float GetProgression() const { return fillValue; }

    Engine::Ref<Engine::Image> circleFillImage;
    /// Turns with the arc's end, and carries the edge image, which stays upright.
    Engine::Ref<Engine::SceneObject> fillHandler;
    Engine::Ref<Engine::SceneObject> handlerEdgeImage;
    Engine::Ref<Engine::SceneObject> startImage;
    Engine::Ref<Engine::SceneObject> endImage;

private:
    float fillValue = 0;
};

} // namespace Zelto
