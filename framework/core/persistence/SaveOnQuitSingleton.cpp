/*
 * Gets the notifier that managers subscribe to from SceneService, by its type and its name.
 */
#include "framework/core/persistence/SaveOnQuitSingleton.h"

#include "framework/core/utilities/ComponentSingleton.h"

namespace Talvek::Persistence {

SaveOnQuitSingleton& SaveOnQuitSingleton::Instance() {
    return Utilities::SceneService<SaveOnQuitSingleton>("SaveOnQuitSingleton");
}

} // namespace Talvek::Persistence
