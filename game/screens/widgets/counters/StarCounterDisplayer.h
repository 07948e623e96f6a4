#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/content/ContentDtos.h"

namespace Zelto {

/// Lets a star counter show only in its own world.
class StarCounterDisplayer : public Engine::Component {
public:
    void SetCanBeShown(bool value);
    void Show() { SetWantToBeShown(true); }
    void Hide() { SetWantToBeShown(false); }
    /// A tab's id is that of its world.
    void OnTabSelected(const std::string& tabId) { FollowWorld(tabId); }

    std::string worldId = WorldIds::Default;

private:
    void OnCreate() override;
    void FollowWorld(const std::string& id);
    void SetWantToBeShown(bool value);
    void Refresh() const { Object().SetActive(canBeShown && wantToBeShown); }

    std::string currentWorldId;
    bool wantToBeShown = true;
    bool canBeShown = true;
};

} // namespace Zelto
