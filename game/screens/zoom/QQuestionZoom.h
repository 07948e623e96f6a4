#pragma once

#include <optional>

#include "engine/ui/graphics/Image.h"
#include "game/screens/zoom/ZoomGeometry.h"

namespace Zelto {

/// Shows a copy of a picture in an overlay, where two fingers zoom and pan it until the overlay is closed.
class QQuestionZoom : public Engine::Component {
public:
    [[nodiscard]] bool IsOpen() const { return container->IsActiveSelf(); }
    void ZoomQuestionImage();
    void StopZoom();

    Engine::Ref<Engine::SceneObject> container;
    Engine::Ref<Engine::Image> imageSource;
    Engine::Ref<Engine::Image> imageTarget;
    float zoomStrengh = 1;
    float maxScale = 2;

private:
    void OnEnable() override;
    void OnUpdate() override { CheckMovement(); }

    void CheckMovement();
    void Zoom(const Pinch& before, const Pinch& now) const;
    void Move(Engine::Vec2 offset) const;
    void Recentre() const;
    [[nodiscard]] static Engine::Vec2 GetIntputPos(const Pinch& fingers) { return fingers.Middle(); }

    Engine::Vec2 defaultTargetPos;
    std::optional<Pinch> previousFingers;
};

} // namespace Zelto
