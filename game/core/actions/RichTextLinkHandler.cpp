/*
 * Turns a tap on a label's link into a forced user action, which runs even while others are held
 * back.
 */
#include "game/core/actions/RichTextLinkHandler.h"

#include "engine/ui/text/Label.h"
#include "game/core/actions/UserActionManager.h"

namespace Zelto {

void RichTextLinkHandler::OnPointerClick(const Engine::PointerEvent& event) {
    if (const auto link = Object().Require<Engine::Label>().LinkAt(event.position)) {
        UserActionManager::Instance().SetAction(*link, true);
    }
}

} // namespace Zelto
