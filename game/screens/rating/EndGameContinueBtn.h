#pragma once

#include <vector>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"

namespace Zelto {

class Thumb;

/// Lights a continue button up while a thumb is chosen. The colours that it was built with are its discreet ones.
class EndGameContinueBtn : public Engine::Component {
public:
    std::vector<Engine::Ref<Thumb>> thumbs;
    /// Has two colours.
    Engine::Ref<Engine::GradientFill> continueBg;
    Engine::Ref<Engine::Label> continueTMP;
    Engine::Color hightlightedColor1;
    Engine::Color hightlightedColor2;
    Engine::Color hightlightedTMPColor;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { thumbClicked = {}; }

    void HandleThumbClicked();
    Engine::Routine Animate();
    void ApplyColors();

    Engine::Color discreetColor1;
    Engine::Color discreetColor2;
    Engine::Color discreetTMPColor;
    bool isHighlighted = false;
    float animProgress = 0;
    Engine::RoutineHandle currentAnimation;
    Engine::Subscription thumbClicked;
};

} // namespace Zelto
