#pragma once

#include "engine/base/Event.h"

namespace Zelto {

class IAppFocusEventSender {
public:
    virtual ~IAppFocusEventSender() = default;

    Engine::Event<bool> OnApplicationFocusChanged;
};

/// Passes the application's focus on to managers, which are no components and so do not hear of it.
class AppFocusEventSender final : public IAppFocusEventSender, public Engine::Tracked {
public:
    AppFocusEventSender();
};

} // namespace Zelto
