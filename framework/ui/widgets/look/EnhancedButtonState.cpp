/*
 * Keeps a button's labels and icon in step with the sprite that its image displays. Creation finds
 * the elements and replaces unset normal and pressed colours with those already in use. Each
 * update then compares the displayed sprite with the last one seen and recolours on a change.
 */
#include "framework/ui/widgets/look/EnhancedButtonState.h"

namespace Talvek::Utilities {
namespace {

void FillIn(Engine::Color& color, Engine::Color builtWith) {
    if (color == EnhancedButtonState::NotSet) {
        color = builtWith;
    }
}

} // namespace

void EnhancedButtonState::OnCreate() {
    FindElements();
    const auto label = TextMesh ? TextMesh : Text;
    const Engine::Color textColor = label ? label->Color() : Engine::Colors::Black;
    const Engine::Color iconColor = Icon ? Icon->Color() : Engine::Colors::White;
    FillIn(NormalTextColor, textColor);
    FillIn(PressedTextColor, textColor);
    FillIn(NormalIconColor, iconColor);
    FillIn(PressedIconColor, iconColor);
}

void EnhancedButtonState::OnUpdate() {
    if (!image || image->DisplayedSprite() == previousSprite) {
        return;
    }
    previousSprite = image->DisplayedSprite();
    // An empty sprite counts as normal; without that check it would match a button that has no
    // pressed or disabled sprite.
    if (previousSprite && previousSprite == button->pressedSprite) {
        Recolor(PressedTextColor, PressedIconColor);
    } else if (previousSprite && previousSprite == button->disabledSprite) {
        Recolor(DisabledTextColor, DisabledIconColor);
    } else {
        Recolor(NormalTextColor, NormalIconColor);
    }
}

void EnhancedButtonState::FindElements() {
    button = Object().Require<Engine::Button>();
    // Null when the target graphic is not an image, and updates then do nothing.
    image = dynamic_cast<Engine::Image*>(button->targetGraphic.Get());
    if (UpdateText && !TextMesh) {
        TextMesh = Object().GetInChildren<Engine::Label>();
    }
    // Searching from the children keeps the button's own image from becoming the icon.
    for (const Engine::SceneObject* child : Object().Children()) {
        if (UpdateIcon && !Icon) {
            Icon = child->GetInChildren<Engine::Image>();
        }
    }
}

void EnhancedButtonState::Recolor(Engine::Color textColor, Engine::Color iconColor) const {
    for (const auto& label : {TextMesh, Text}) {
        if (UpdateText && label) {
            label->SetColor(textColor);
        }
    }
    if (UpdateIcon && Icon) {
        Icon->SetColor(iconColor);
    }
}

} // namespace Talvek::Utilities
