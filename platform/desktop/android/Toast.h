#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Platform::Desktop {

/// A short message near the bottom of the screen, over everything else, that takes no touches and fades by itself.
class Toast : public Engine::Component {
public:
    /// Replaces the toast that is showing.
    static void Show(std::string_view message);

private:
    void OnEnable() override { StartRoutine(ShowThenFade()); }
    Engine::Routine ShowThenFade();
};

} // namespace Platform::Desktop
