/*
 * Converts between window pixels and screen units, working everything out at each call from the
 * stored window size and unsafe edges.
 */
#include "engine/system/device/Screen.h"

#include "engine/base/Lifetime.h"

namespace Engine::Screen {
namespace {

constexpr float PhoneDpi = 400;

Vec2 window = ReferenceSize / 2;
Insets unsafeEdges;

const Lifetime::Enrolment fresh([] {
    window = ReferenceSize / 2;
    unsafeEdges = {};
});

float SideBarWidth() {
    // Rounded to a whole pixel: a 1920 by 1080 window has a scale of 0.5625, and its bars are 656
    // wide.
    return std::floor((window.x - ReferenceSize.x * Scale()) / 2 + 0.5F);
}

} // namespace

void FitTo(Vec2 windowSize) {
    // At least one pixel each way keeps Scale above zero, since other methods divide by it.
    window = {std::max(windowSize.x, 1.F), std::max(windowSize.y, 1.F)};
}

Vec2 Size() {
    // A 540 by 1200 window has a scale of 0.5, and so a height of 2400 units.
    return {ReferenceSize.x, std::max(window.y / Scale(), ReferenceSize.y)};
}

Vec2 WindowSize() {
    return window;
}

float Scale() {
    return std::min(window.x / ReferenceSize.x, window.y / ReferenceSize.y);
}

Vec2 FromWindow(Vec2 pixel) {
    return Vec2(pixel.x - SideBarWidth(), window.y - pixel.y) / Scale();
}

Vec2 ToWindow(Vec2 point) {
    return {point.x * Scale() + SideBarWidth(), window.y - point.y * Scale()};
}

float Dpi() {
    return PhoneDpi;
}

bool IsLandscape() {
    return Size().x > Size().y;
}

Rect SafeArea() {
    const Vec2 min(unsafeEdges.left, unsafeEdges.bottom);
    return {min, Size() - min - Vec2(unsafeEdges.right, unsafeEdges.top)};
}

void SetUnsafeEdges(Insets edges) {
    unsafeEdges = edges;
}

} // namespace Engine::Screen
