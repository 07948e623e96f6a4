#pragma once

#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Image.h"

namespace Zelto {

/// Fades its object's canvas group, or else its image, from one alpha to another.
class Fade : public Engine::Component {
public:
    void StartFade(float delay = 0);
    void SetAlpha(float alpha) const;

    float Duration = 0.5F;
    float From = 0;
    float To = 1;
    bool AutoStart = true;
    /// Removes this component, not its object.
    bool DestroyOnComplete = true;
    Engine::Event<> OnFadeComplete;

private:
    void OnCreate() override;
    void OnStart() override;
    void Complete();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Image> image;
};

} // namespace Zelto
