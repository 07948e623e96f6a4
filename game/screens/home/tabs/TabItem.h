#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Zelto {

/// The button of one world in the `Tabs` that its parent carries. It hides when the content has no such world.
class TabItem : public Engine::Component {
public:
    explicit TabItem(std::string worldId) : id(std::move(worldId)) {}

    [[nodiscard]] const std::string& Id() const { return id; }

    void DispatchPreselected() const { OnPreselected.Raise(); }
    void DispatchSelected() const { OnSelected.Raise(*this); }
    void DispatchUnselected() const { OnUnselected.Raise(); }

    /// The tab is the current one from the start, without the player's doing.
    Engine::Event<> OnPreselected;
    Engine::Event<const TabItem&> OnSelected;
    Engine::Event<> OnUnselected;

private:
    void OnCreate() override;
    void OnStart() override;

    std::string id;
};

} // namespace Zelto
