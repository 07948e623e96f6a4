#pragma once

#include "game/core/views/BasePopup.h"

namespace Zelto {

/// Tells the player, once, that they have unlocked the genius world.
class GeniusCongratsPopup : public BasePopup {
public:
    [[nodiscard]] static bool HasNeverBeenDisplayed();
    static void OnClickDiscover();

    Engine::Ref<Engine::SceneObject> discoverButtonGO;

private:
    static constexpr const char* hasBeenDisplayKey = "__genius_popup_has_been_displayed__";

    void OnEnter() override;
};

} // namespace Zelto
