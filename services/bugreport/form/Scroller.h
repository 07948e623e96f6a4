#pragma once

#include "engine/ui/graphics/Image.h"

namespace Talvek::BugReport {

/// Keeps the tiled pattern of the image on its object moving.
class Scroller : public Engine::Component {
public:
    /// In tiles a second.
    Engine::Vec2 Speed;

private:
    void OnCreate() override { rawImage = Object().Require<Engine::Image>(); }
    void OnUpdate() override;

    Engine::Ref<Engine::Image> rawImage;
};

} // namespace Talvek::BugReport
