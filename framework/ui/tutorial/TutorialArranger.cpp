/*
 * Lays out a tutorial's view anew in every late update, so that it follows a moving target or a
 * changed screen size. Without a target, only the screen cover is kept up to date.
 */
#include "framework/ui/tutorial/TutorialArranger.h"

#include <algorithm>

#include "engine/system/device/Screen.h"

namespace Talvek::Tutorial {

using Engine::Vec2;

void TutorialArranger::OnStart() {
    if (view->handMove) {
        handShownOffset = view->handMove->shownOffset;
        handHiddenOffset = view->handMove->hiddenOffset;
    }
}

void TutorialArranger::OnLateUpdate() {
    CoverScreen();
    const auto target = view->Target();
    if (!target) {
        return;
    }
    const Vec2 middle = Engine::Screen::Size() / 2;
    const Engine::Rect area = target->Transform().WorldRect();
    const bool above = area.Center().y < middle.y;
    // With the defaults, a target 200 high gives max(300, 160) = 300, and one 600 high gives
    // max(300, 360) = 360.
    const float distance = std::max(handReach, area.size.y / 2 + gap);

    Engine::RectTransform& bubble = view->GetContent().Transform();
    bubble.SetPivot(above ? Engine::Anchor::Bottom : Engine::Anchor::Top);
    bubble.SetAnchoredPosition({0, area.Center().y + (above ? distance : -distance) - middle.y});
    Turn(above);
}

void TutorialArranger::CoverScreen() const {
    const Engine::Rect parent = Object().Parent()->Transform().WorldRect();
    Transform().SetOffsets(-parent.min, Engine::Screen::Size() - parent.Max());
}

// Works from the stored offsets rather than the hand's present ones, since negating those each
// frame would flip the hand back and forth.
void TutorialArranger::Turn(bool above) const {
    if (const auto& hand = view->handMove) {
        const float side = above ? -1 : 1;
        hand->Transform().SetRotation(above ? 180 : 0);
        hand->shownOffset = handShownOffset * side;
        hand->hiddenOffset = handHiddenOffset * side;
    }
}

} // namespace Talvek::Tutorial
