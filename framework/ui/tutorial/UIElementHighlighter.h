#pragma once

#include "engine/ui/graphics/Canvas.h"

namespace Talvek::Tutorial {

/// Raises its object to a sorting order from its first frame, and puts everything back when it is destroyed.
class UIElementHighlighter : public Engine::Component {
public:
    /// The raised object still takes touches.
    bool RaycastTarget = false;
    int SortingOrder = 0;

private:
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override { Restore(); }
    void Restore();

    Engine::Ref<Engine::Canvas> canvas;
    bool alreadyContainCanvas = false;
    int previousSortingOrderValue = 0;
    bool previousOverrideSorting = false;

    Engine::Ref<Engine::GraphicRaycaster> graphicRaycaster;
    bool alreadyContainGRaycaster = false;
    bool previousRaycasterEnabled = false;
};

} // namespace Talvek::Tutorial
