#pragma once

#include "engine/scene/Component.h"

namespace Zelto {

/// Takes the size of another object's child, and follows its place on the screen.
class CopyObjectContainer : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> parentOfObjectToCopy;
    int indexOfChildToCopy = 0;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Engine::Ref<Engine::SceneObject> transformToCopy;
};

} // namespace Zelto
