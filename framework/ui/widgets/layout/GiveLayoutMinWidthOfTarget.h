#pragma once

#include "engine/ui/layout/Layout.h"

namespace Zelto {

/// Makes a layout element at least as wide as another object is when this is enabled.
class GiveLayoutMinWidthOfTarget : public Engine::Component {
public:
    Engine::Ref<Engine::LayoutElement> layoutElement;
    Engine::Ref<Engine::SceneObject> target;

private:
    void OnEnable() override { layoutElement->SetMinWidth(target->Transform().Size().x); }
};

} // namespace Zelto
