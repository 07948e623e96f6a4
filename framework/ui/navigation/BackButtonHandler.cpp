/*
 * Keeps the enabled back-key handlers in the order they were enabled and lets only the object of
 * the last one answer Escape. Enabling appends, disabling removes, and each change is announced
 * after the list is updated.
 */
#include "framework/ui/navigation/BackButtonHandler.h"

#include "engine/base/Lifetime.h"
#include "engine/system/input/Input.h"

namespace Talvek::Navigation {
namespace {

using HandlerRef = Engine::Ref<BackButtonHandler>;

std::vector<HandlerRef> handlers;

const Engine::Lifetime::Enrolment fresh([] { handlers.clear(); });

} // namespace

const std::vector<HandlerRef>& BackButtonHandler::Handlers() {
    return handlers;
}

Engine::Ref<Engine::SceneObject> BackButtonHandler::GetFocusedObject() {
    return handlers.empty() ? nullptr : &handlers.back()->Object();
}

void BackButtonHandler::OnEnable() {
    handlers.emplace_back(this);
    OnListChanged.Raise();
}

void BackButtonHandler::OnUpdate() {
    // Compares objects, not handlers: two enabled handlers on one object both qualify, and the
    // first to update consumes the key and raises OnBack for both.
    if (!Engine::Input::WasPressed(Engine::Key::Escape) || GetFocusedObject().Get() != &Object()) {
        return;
    }
    // Otherwise the view that this one uncovers would answer the same press later in the frame.
    Engine::Input::Consume(Engine::Key::Escape);
    for (const BackButtonHandler* handler : Object().GetAll<BackButtonHandler>()) {
        if (handler->IsEnabled()) {
            handler->OnBack.Raise();
        }
    }
}

void BackButtonHandler::OnDisable() {
    std::erase(handlers, HandlerRef(this));
    OnListChanged.Raise();
}

} // namespace Talvek::Navigation
