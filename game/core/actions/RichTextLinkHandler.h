#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerEvents.h"

namespace Zelto {

/// Runs the id of a tapped link of its object's label as a user action. The label must take touches.
class RichTextLinkHandler : public Engine::Component, public Engine::IPressHandler {
public:
    void OnPointerClick(const Engine::PointerEvent& event) override;
};

} // namespace Zelto
