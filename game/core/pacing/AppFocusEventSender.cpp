/*
 * Relays each focus change that the navigation manager raises to this object's own event, with the
 * flag unchanged.
 */
#include "game/core/pacing/AppFocusEventSender.h"

#include "framework/ui/navigation/NavigationManager.h"

namespace Zelto {

AppFocusEventSender::AppFocusEventSender() {
    Talvek::Navigation::NavigationManager::OnApplicationFocusChanged.Connect(
        *this, [this](bool hasFocus) { OnApplicationFocusChanged.Raise(hasFocus); });
}

} // namespace Zelto
