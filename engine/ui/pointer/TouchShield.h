#pragma once

#include <cstdint>

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

/// An invisible graphic that, while it is raised, stops the touches that begin on its object's rectangle before they
/// reach anything behind it. It guards what has just come by itself: a tap so soon was aimed at what was there before.
class TouchShield : public Graphic {
public:
    /// How long what came by itself stays out of reach once it has come.
    static constexpr float ArrivalSeconds = 0.6F;

    TouchShield() { SetColor(Colors::Clear); }

    /// Raised for that much game time from now, unless it is raised for longer already.
    void RaiseFor(float seconds);
    void Lower();
    [[nodiscard]] bool IsRaised() const { return raycastTarget; }
    /// When it rose in that frame or later.
    [[nodiscard]] bool PassesTouchHeldSince(std::uint64_t frame) const override {
        return IsRaised() && risenInFrame >= frame;
    }

    /// What it guards starts to come. It came by itself unless the player acted in this frame, and then it is out of
    /// reach from now on.
    void BeginArrival();
    /// What it guards has come, and is out of reach for `ArrivalSeconds` more when it came by itself.
    void EndArrival();

    void Paint(Painter& /*painter*/, const Rect& /*rect*/) const override {}

private:
    void Rise();
    void LowerWhenDue();

    double raisedUntil = 0;
    std::uint64_t risenInFrame = 0;
    bool isArrivingByItself = false;
    RoutineHandle lowering;
};

} // namespace Engine
