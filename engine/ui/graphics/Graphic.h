#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/scene/Changes.h"
#include "engine/scene/Component.h"

namespace Engine {

class Painter;

/// A component that shows something in its object's rectangle.
class Graphic : public Component {
public:
    [[nodiscard]] Engine::Color Color() const { return color; }
    void SetColor(Engine::Color value) { Changes::SetLook(color, value); }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    /// Draws into `rect`, which is in the object's own space.
    virtual void Paint(Painter& painter, const Rect& rect) const = 0;

    /// Whether a touch that began in `frame` and is still held passes through, where touches otherwise stop: it
    /// belongs to what it began on, and one that stops touches only since then takes nothing from that.
    [[nodiscard]] virtual bool PassesTouchHeldSince(std::uint64_t /*frame*/) const { return false; }

    /// Whether touches stop here. Off unless asked for, so that decoration never swallows a tap.
    bool raycastTarget = false;

private:
    Engine::Color color = Colors::White;
};

} // namespace Engine
