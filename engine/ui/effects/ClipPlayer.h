#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/animation/Tween.h"

namespace Engine {

/// Plays named animations, one at a time.
class ClipPlayer : public Component {
public:
    struct Clip {
        Timing timing;
        /// Puts the object into the clip's state at that progress.
        std::function<void(SceneObject&, float)> pose;
    };

    /// An unknown name plays nothing.
    void Play(const std::string& name);

    std::map<std::string, Clip> clips;
};

} // namespace Engine
