#pragma once

#include "engine/scene/Component.h"

namespace Zelto {

/// Takes another object's width, height or both in its first frame.
class RectSizeCopier : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> objectToCopy;
    bool copyXSize = false;
    bool copyYSize = false;

private:
    void OnStart() override {
        const Engine::Vec2 own = Transform().Size();
        const Engine::Vec2 other = objectToCopy->Transform().Size();
        Transform().SetSize({copyXSize ? other.x : own.x, copyYSize ? other.y : own.y});
    }
};

} // namespace Zelto
