#pragma once

#include <string>
#include <vector>

#include "game/screens/tutorials/TalvekTutorial.h"

namespace Zelto::Kit {

struct TutorialPlan {
    std::string key;
    /// The translation key of its bubble.
    std::string text;
    /// Besides these, it waits until no popup is open.
    std::vector<Talvek::Tutorial::TalvekTutorialCondition> conditions;
    /// Otherwise the game shows it.
    bool autoStart = true;
    float startDelay = 0;
};

/// Adds a tutorial to `holder`, the one screen-sized object that carries all of a screen's tutorials. They are
/// considered in the order in which they are added.
Talvek::Tutorial::TalvekTutorial& Tutorial(Engine::SceneObject& holder, TutorialPlan plan);

} // namespace Zelto::Kit
