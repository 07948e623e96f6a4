/*
 * Runs a linear alpha tween on the one component that OnCreate picked, then raises the event and
 * may remove itself.
 */
#include "framework/ui/widgets/animation/Fade.h"

#include "engine/scene/animation/Tween.h"

namespace Zelto {

void Fade::StartFade(float delay) {
    // Applied at once, so that the object already shows From while the delay runs.
    SetAlpha(From);
    // Stops this fade and its siblings, as two runs would write to the same alpha.
    for (Fade* fade : Object().GetAll<Fade>()) {
        fade->StopAllRoutines();
    }
    const auto step = [this](float progress) { SetAlpha(Engine::Lerp(From, To, progress)); };
    StartRoutine(Engine::Tween({Duration, Engine::Curves::Linear, delay}, step, [this] { Complete(); }));
}

void Fade::SetAlpha(float alpha) const {
    if (canvasGroup) {
        canvasGroup->SetAlpha(alpha);
    }
    if (image) {
        image->SetAlpha(alpha);
    }
}

void Fade::OnCreate() {
    if (!Object().Get<Engine::CanvasGroup>()) {
        image = Object().Get<Engine::Image>();
    }
    if (!image) {
        canvasGroup = Object().GetOrAdd<Engine::CanvasGroup>();
    }
}

void Fade::OnStart() {
    if (AutoStart) {
        StartFade();
    }
}

void Fade::Complete() {
    OnFadeComplete.Raise();
    if (DestroyOnComplete) {
        Destroy();
    }
}

} // namespace Zelto
