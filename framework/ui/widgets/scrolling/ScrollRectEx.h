#pragma once

#include "engine/ui/controls/ScrollView.h"

namespace Talvek::Utilities::Misc {

/// A scroll view that hands a drag across its own direction to the objects above it.
class ScrollRectEx : public Engine::ScrollView {
public:
    void OnInitializePotentialDrag(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

private:
    void SendToAncestors(void (IDragHandler::*method)(const Engine::PointerEvent&),
                         const Engine::PointerEvent& event) const;

    bool routeToParent = false;
};

} // namespace Talvek::Utilities::Misc
