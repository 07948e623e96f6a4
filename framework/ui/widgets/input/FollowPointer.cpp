/*
 * Places its object at the pointer each frame, then raises the event if the first touch has just
 * begun, so listeners find the object already moved.
 */
#include "framework/ui/widgets/input/FollowPointer.h"

#include "engine/system/input/Input.h"

namespace Zelto {

void FollowPointer::OnLateUpdate() {
    Transform().SetWorldPosition(Engine::Input::PointerPosition());
    if (const auto touches = Engine::Input::Touches();
        !touches.empty() && touches.front().phase == Engine::TouchPhase::Began) {
        OnMouseClicked.Raise();
    }
}

} // namespace Zelto
