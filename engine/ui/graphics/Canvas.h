#pragma once

#include "engine/scene/Changes.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Gives a subtree its own place in the drawing order. What lies under no canvas is drawn at order 0.
///
/// The outermost canvas always sorts by its order; a nested one only when it overrides sorting, and it then also
/// escapes the clips above it. A disabled canvas hides its subtree, whose components go on running.
class Canvas : public Component {
public:
    Canvas() = default;
    explicit Canvas(int sortingOrder) : sortingOrder(sortingOrder), overrideSorting(true) {}

    [[nodiscard]] int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { Changes::SetLook(sortingOrder, value); }
    [[nodiscard]] bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { Changes::SetLook(overrideSorting, value); }

private:
    int sortingOrder = 0;
    bool overrideSorting = false;
};

/// Lets touches reach the graphics of the canvas on its object. A canvas without an enabled one is only to be looked
/// at.
class GraphicRaycaster : public Component {};

/// Fades a subtree as one, and can take it out of the reach of touches.
class CanvasGroup : public Component {
public:
    [[nodiscard]] float Alpha() const { return alpha; }
    void SetAlpha(float value) { Changes::SetLook(alpha, Clamp01(value)); }

    bool blocksRaycasts = true;

private:
    float alpha = 1;
};

/// Hides whatever of its subtree lies outside its rectangle, from the eye and from touches.
class RectClip : public Component {};

} // namespace Engine
