#pragma once

#include "engine/base/Event.h"
#include "engine/ui/effects/Transition.h"
#include "engine/ui/pointer/TouchShield.h"
#include "framework/ui/navigation/PopupView.h"
#include "framework/ui/navigation/UITransition.h"
#include "game/scenes/kit/Kit.h"

namespace Zelto {

/// The ways in which a popup can end.
namespace Results {

const Talvek::Navigation::PopupResult& Close();
const Talvek::Navigation::PopupResult& Ok();
const Talvek::Navigation::PopupResult& Yes();
const Talvek::Navigation::PopupResult& No();

} // namespace Results

/// The ways in which a popup comes and goes.
namespace Transitions {

const Talvek::Navigation::UITransitionData& Default();
const Talvek::Navigation::UITransitionData& Bottom();

} // namespace Transitions

/// What every screen and every popup has around its own content.
namespace Kit {

/// Paints the sky across `root`, and stops every touch there.
Engine::GradientFill& Sky(SceneObject& root);

/// When a shield keeps what it guards out of reach.
struct Arrival {
    /// What it guards starts to come, and has come.
    Engine::Event<>& begins;
    Engine::Event<>& ends;
    /// Out of reach from the start for that long even when a tap brought it: the second half of a double tap.
    float heldSeconds = 0;
    /// In front of all that `root` holds once it begins, for a template that goes on adding to it.
    bool comesToFront = false;
    /// Whether a coming is guarded; always when not given.
    bool (*isGuarded)() = nullptr;
};

/// How a screen, a popup or a panel gets its shield: it keeps what `root` holds out of reach while that comes by
/// itself, and for a moment once it has come. It is in front of what `root` holds so far.
Engine::TouchShield& ArrivalShield(SceneObject& root, const Arrival& arrival);

struct ScreenParts {
    /// Fills the screen and fades in; the content goes here.
    SceneObject& page;
    /// Keeps the screen out of reach for a moment after it came by itself.
    Engine::TouchShield& shield;
};

/// Gives a screen the sky of the current world, the back key and a shield.
ScreenParts ScreenShell(SceneObject& root);
/// A `ScreenShell` whose page it returns.
SceneObject& ScreenFrame(SceneObject& root);
/// The row along the top of a page, `Theme::HeaderHeight` high.
SceneObject& Header(SceneObject& page);

struct PopupLook {
    /// Each is left out when empty.
    std::string icon;
    std::string title;
    bool closeButton = true;
};

/// The white column in the middle of a popup, with its icon and its title.
SceneObject& Sheet(SceneObject& parent, const PopupLook& look);
/// The round button in the corner of a sheet.
Engine::Button& Cross(SceneObject& sheet);

struct PopupParts {
    /// A column that is as high as its content.
    SceneObject& sheet;
    Engine::Button& overlay;
    Engine::Button& closeButton;
};

/// Gives a popup its canvas, veil, sheet, transition and back key, and "Close" as its default result. The two buttons
/// are left for the caller to wire.
PopupParts PopupShell(SceneObject& root, Talvek::Navigation::PopupView& popup, const PopupLook& look);
/// A shell that sounds as it opens, and whose veil and cross close it. It returns the sheet.
SceneObject& PopupFrame(SceneObject& root, Talvek::Navigation::PopupView& popup, const PopupLook& look);

/// The heading of a sheet, and a paragraph of it.
Talvek::Localization::LocalizeText& Title(SceneObject& sheet, std::string key = {});
Talvek::Localization::LocalizeText& Body(SceneObject& sheet, std::string key = {}, std::size_t parameterCount = 0);
/// Makes a button close the popup, with a click.
Engine::Button& Closes(Engine::Button& button, Talvek::Navigation::PopupView& popup,
                       const Talvek::Navigation::PopupResult& result = Results::Close());

} // namespace Kit

} // namespace Zelto
