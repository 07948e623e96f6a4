#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Talvek::Persistence {

/// Tells stores when to save what they hold.
class ISaveActionNotifier {
public:
    virtual ~ISaveActionNotifier() = default;

    Engine::Event<> SaveActionRequested;
};

/// Asks for a save when the application quits.
class SaveOnQuitSingleton : public Engine::Component, public ISaveActionNotifier {
public:
    static SaveOnQuitSingleton& Instance();

private:
    void OnApplicationQuit() override { SaveActionRequested.Raise(); }
};

} // namespace Talvek::Persistence
