#pragma once

#include "engine/ui/graphics/Image.h"

namespace Talvek::Widgets {

/// A ring that shows a progress, or spins while there is none to show.
class CircularProgress : public Engine::Component {
public:
    Engine::Ref<Engine::Image> targetImage;
    bool Determinate = true;
    /// From 0 to 1.
    float Progress = 0;

private:
    void OnUpdate() override;

    float phase = 0;
    float rotation = 0;
};

} // namespace Talvek::Widgets
