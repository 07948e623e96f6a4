#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/effects/Transition.h"
#include "game/screens/home/tabs/TabAnimations.h"
#include "game/screens/home/tabs/Tabs.h"

namespace Zelto {

inline constexpr float TabBarHeight = 190;

struct TabParts {
    TabItem& item;
    Engine::Button& button;
    TabAnimations& animations;
    /// Sets the tab off against a tutorial's veil.
    Engine::Transition& highlight;
};

struct TabBarParts {
    Tabs& tabs;
    TabParts classic;
    TabParts premium;
    TabParts celeb;
    TabParts genius;
};

/// The white bar along the bottom of `page`, with a tab for each world.
TabBarParts BuildTabBar(Engine::SceneObject& page);

} // namespace Zelto
