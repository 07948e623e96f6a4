/*
 * Keeps a group of thumbs in step through static events that carry the name of the clicked thumb's
 * object. A click changes the thumb's own state first, then tells the others, and raises
 * `OnThumbClicked` last, so that its listeners can read the settled states.
 */
#include "game/screens/rating/Thumb.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/effects/ClipPlayer.h"

namespace Zelto {

using enum Thumb::ThumbStateEnum;

void Thumb::OnClickThumb() {
    if (state == Selected) {
        Become(Default, "selectedToDefault");
        OnThumbResetToDefault.Raise(Object().Name());
    } else {
        // With the first of two thumbs selected, a click on the dimmed second one selects it here,
        // and the first then dims itself in `HandleSelected`.
        Become(Selected, state == Default ? "defaultToSelected" : "unselectedToSelected");
        OnThumbSelected.Raise(Object().Name());
    }
    OnThumbClicked.Raise();
}

void Thumb::OnCreate() {
    Object().Require<Engine::Button>().OnClick.Connect(*this, &Thumb::OnClickThumb);
}

void Thumb::OnEnable() {
    subscriptions += OnThumbSelected.Subscribe(this, &Thumb::HandleSelected);
    subscriptions += OnThumbResetToDefault.Subscribe(this, &Thumb::HandleReset);
}

void Thumb::HandleSelected(const std::string& thumbName) {
    // The sender hears its own event too. Names stand for identity here, so thumbs that listen
    // together need different ones.
    if (thumbName == Object().Name()) {
        return;
    }
    if (state == Unselected) {
        Become(Default, "unselectedToDefault");
    } else {
        Become(Unselected, state == Selected ? "selectedToUnselected" : "defaultToUnselected");
    }
}

void Thumb::HandleReset(const std::string& thumbName) {
    if (thumbName != Object().Name() && state == Unselected) {
        Become(Default, "unselectedToDefault");
    }
}

void Thumb::Become(ThumbStateEnum next, const std::string& clip) {
    state = next;
    Object().Require<Engine::ClipPlayer>().Play(clip);
}

} // namespace Zelto
