#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Material.h"
#include "engine/ui/graphics/Sprite.h"

namespace Engine {

class Mesh;

/// Shows a sprite, or a plain surface, tinted by its colour. A clear one draws nothing but can still take touches.
class Image : public Graphic {
public:
    enum class FillMethod {
        None,
        /// From the left.
        Horizontal,
        /// From the bottom.
        Vertical,
        /// Clockwise from the top.
        Radial,
    };

    [[nodiscard]] const Engine::Sprite& Sprite() const { return sprite; }
    void SetSprite(Engine::Sprite value) { Changes::SetLook(sprite, std::move(value)); }
    /// Shown in place of the sprite while it is not empty; a button sets it.
    void SetOverrideSprite(Engine::Sprite value) { Changes::SetLook(overrideSprite, std::move(value)); }
    [[nodiscard]] const Engine::Sprite& DisplayedSprite() const { return overrideSprite ? overrideSprite : sprite; }

    /// Fits the sprite into the rectangle without stretching it.
    [[nodiscard]] bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { Changes::SetLook(preserveAspect, value); }

    /// Rounds the surface or the sprite. Half the shorter side or more makes a pill or a disc.
    void SetCornerRadius(float value) { Changes::SetLook(cornerRadius, value); }
    /// Above 0, a plain surface shows only as a frame of that width inside its edge.
    void SetOutlineWidth(float value) { Changes::SetLook(outlineWidth, value); }

    [[nodiscard]] FillMethod Fill() const { return fill; }
    void SetFill(FillMethod value) { Changes::SetLook(fill, value); }
    [[nodiscard]] float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { Changes::SetLook(fillAmount, Clamp01(value)); }

    [[nodiscard]] const Engine::Material& Material() const { return material; }
    void SetMaterial(Engine::Material value) { Changes::SetLook(material, std::move(value)); }

    void Paint(Painter& painter, const Rect& rect) const override;

private:
    [[nodiscard]] Mesh Shape(const Painter& painter, const Rect& area) const;

    Engine::Sprite sprite;
    Engine::Sprite overrideSprite;
    Engine::Material material;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    float cornerRadius = 0;
    float outlineWidth = 0;
    bool preserveAspect = false;
};

/// Tints the image of its object with a linear gradient.
class GradientFill : public Component {
public:
    [[nodiscard]] const Engine::Gradient& Gradient() const { return gradient; }
    void SetGradient(Engine::Gradient value) { Changes::SetLook(gradient, std::move(value)); }

    /// Degrees anticlockwise: at 0 the first colour is at the top, at 90 on the left.
    [[nodiscard]] float Angle() const { return angle; }
    void SetAngle(float degrees) { Changes::SetLook(angle, degrees); }

private:
    Engine::Gradient gradient;
    float angle = 0;
};

} // namespace Engine
