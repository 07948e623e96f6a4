/*
 * Builds a popup with a light bulb, a title, a text and one button that closes it with
 * Results::Ok, for which a plain BasePopup is enough.
 */
#include "game/scenes/reminders/GetHint.h"

#include "game/core/views/BasePopup.h"
#include "game/scenes/kit/Frames.h"

namespace Zelto {

void BuildGetHint(Engine::SceneObject& root) {
    auto& popup = root.Add<BasePopup>();
    auto& sheet = Kit::PopupFrame(root, popup, {.icon = "light-bulb", .title = "popup.getHint.title"});
    Kit::Body(sheet, "popup.getHint.content");
    Kit::Closes(Kit::Button(sheet, "Ok", Theme::Primary, "popup.getHint.button"), popup, Results::Ok());
}

} // namespace Zelto
