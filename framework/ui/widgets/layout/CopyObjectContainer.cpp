/*
 * Looks up the child and copies its size once at the start, then copies its position in each late
 * update.
 */
#include "framework/ui/widgets/layout/CopyObjectContainer.h"

namespace Zelto {

void CopyObjectContainer::OnStart() {
    transformToCopy = parentOfObjectToCopy->Children().at(static_cast<std::size_t>(indexOfChildToCopy));
    Transform().SetSize(transformToCopy->Transform().Size());
}

void CopyObjectContainer::OnLateUpdate() {
    if (transformToCopy) {
        Transform().SetWorldPosition(transformToCopy->Transform().WorldPosition());
    }
}

} // namespace Zelto
