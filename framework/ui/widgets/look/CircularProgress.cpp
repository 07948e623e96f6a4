/*
 * Drives a ring image on every update: a determinate ring shows the clamped progress unrotated,
 * otherwise the fill and the rotation move by themselves.
 */
#include "framework/ui/widgets/look/CircularProgress.h"

#include <cmath>

#include "engine/scene/Time.h"

namespace Talvek::Widgets {

void CircularProgress::OnUpdate() {
    if (!targetImage) {
        return;
    }
    if (targetImage->Fill() == Engine::Image::FillMethod::None) {
        targetImage->SetFill(Engine::Image::FillMethod::Radial);
    }
    if (Determinate) {
        Progress = Engine::Clamp01(Progress);
        targetImage->SetFillAmount(Progress);
        targetImage->Transform().SetRotation(0);
        return;
    }
    phase = std::fmod(phase - 5 * Engine::Time::Delta(), 360.F);
    rotation = std::fmod(rotation - 3 - 2 * std::cos(phase + 90), 360.F);
    // The cosine keeps the fill between 0.1 and 0.9, so the arc neither closes nor vanishes.
    targetImage->SetFillAmount(0.5F + 0.4F * std::cos(phase));
    targetImage->Transform().SetRotation(rotation);
}

} // namespace Talvek::Widgets
