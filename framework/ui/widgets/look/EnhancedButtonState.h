#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"

namespace Talvek::Utilities {

/// Recolours a button's text and icon to follow its pressed and disabled sprites.
class EnhancedButtonState : public Engine::Component {
public:
    /// Stands for the colour that the element was built with.
    static constexpr Engine::Color NotSet{1, 0, 1, 1};

    bool UpdateText = true;
    /// The first label of the button when left empty.
    Engine::Ref<Engine::Label> TextMesh;
    /// An optional second label.
    Engine::Ref<Engine::Label> Text;
    Engine::Color NormalTextColor = NotSet;
    Engine::Color PressedTextColor = NotSet;
    Engine::Color DisabledTextColor{0.5F, 0.5F, 0.5F, 1};

    bool UpdateIcon = true;
    /// The first image below the button's own object when left empty.
    Engine::Ref<Engine::Image> Icon;
    Engine::Color NormalIconColor = NotSet;
    Engine::Color PressedIconColor = NotSet;
    Engine::Color DisabledIconColor{0.5F, 0.5F, 0.5F, 1};

private:
    void OnCreate() override;
    void OnUpdate() override;
    void FindElements();
    void Recolor(Engine::Color textColor, Engine::Color iconColor) const;

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> image;
    Engine::Sprite previousSprite;
};

} // namespace Talvek::Utilities
