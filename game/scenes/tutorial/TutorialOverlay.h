#pragma once

#include <string>

#include "framework/ui/tutorial/TutorialViewBase.h"

namespace Zelto {

/// Gives `view`, which is on `root`, a veil, a bubble with the translation of `textKey`, a hand and a hint to tap.
void BuildTutorialOverlay(Engine::SceneObject& root, Talvek::Tutorial::TutorialViewBase& view, std::string textKey);

/// A tutorial's view template. The hand points at `handTarget` when the tutorial has no target button.
template <std::derived_from<Talvek::Tutorial::TutorialViewBase> View>
[[nodiscard]] Engine::Template TutorialOverlay(std::string textKey, Engine::Ref<Engine::SceneObject> handTarget = {}) {
    return [textKey = std::move(textKey), handTarget = std::move(handTarget)](Engine::SceneObject& root) {
        auto& view = root.Add<View>();
        view.handTarget = handTarget;
        BuildTutorialOverlay(root, view, textKey);
    };
}

} // namespace Zelto
