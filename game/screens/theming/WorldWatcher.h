#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/content/ContentDtos.h"

namespace Zelto {

/// Tells a template whether one world is the current one: when it starts, and at every change.
class WorldWatcher : public Engine::Component {
public:
    void HandleWorldChanged(const std::string& currentWorldId) const;

    std::string worldId = WorldIds::Default;
    Engine::Event<> OnSameWorld;
    Engine::Event<> OnDifferentWorld;
    Engine::Event<> OnWorldChanged;

private:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace Zelto
