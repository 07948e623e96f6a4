/*
 * Logs the message followed by the object's name in brackets, as in "No target (Player)".
 */
#include "framework/core/extensions/ComponentExtension.h"

namespace Talvek::Utilities::Misc::ClassExtention::ComponentExtension {

void Warn(const Engine::Component& component, std::string_view message) {
    Engine::Log::Warning("{} ({})", message, component.Object().Name());
}

} // namespace Talvek::Utilities::Misc::ClassExtention::ComponentExtension
