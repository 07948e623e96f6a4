#pragma once

#include "engine/scene/Component.h"

namespace Zelto {

/// Narrows an object that is too wide when it is created.
class MaxWidth : public Engine::Component {
public:
    float maxWidth = 500;

private:
    void OnCreate() override {
        if (const Engine::Vec2 size = Transform().Size(); size.x > maxWidth) {
            Transform().SetSize({maxWidth, size.y});
        }
    }
};

} // namespace Zelto
