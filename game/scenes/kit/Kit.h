#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/online/localization/LocalizeText.h"
#include "game/scenes/kit/Theme.h"

/// The pieces that every template is made of. Each adds one child to `parent`. Inside a row or a column it gets the
/// size that it asks for; elsewhere it fills its parent until its `Transform()` places it.
namespace Zelto::Kit {

using Engine::SceneObject;
using Engine::Vec2;

SceneObject& Row(SceneObject& parent, std::string name, const Engine::StackStyle& style = {});
SceneObject& Column(SceneObject& parent, std::string name, const Engine::StackStyle& style = {});
/// Takes a share of whatever room a row or a column has left.
SceneObject& Spacer(SceneObject& stack, float share = 1);

/// These say what an object asks of the row or column that it is in, and hand it back. A negative length says nothing.
SceneObject& Sized(SceneObject& object, float width, float height);
SceneObject& Flexible(SceneObject& object, float widthShare, float heightShare = -1);
SceneObject& Floating(SceneObject& object);

Engine::Image& Surface(SceneObject& parent, std::string name, Engine::Color color, float radius = 0);
/// Starts out in the middle of its parent.
Engine::Image& Icon(SceneObject& parent, std::string_view icon, float size, Engine::Color tint = Theme::White);
/// A white icon on a coloured disc, such as the mark of a completed question.
SceneObject& Badge(SceneObject& parent, std::string name, std::string_view icon, float size, Engine::Color color);

/// A rounded face over its darker edge. Its content goes into `face.Object()`.
struct CardParts {
    SceneObject& object;
    Engine::Image& edge;
    Engine::Image& face;
};
CardParts Card(SceneObject& parent, std::string name, const Theme::Raised& look, float radius = Theme::CardRadius);
/// Makes `object` itself the card, as the root of a template needs.
CardParts MakeCard(SceneObject& object, const Theme::Raised& look, float radius = Theme::CardRadius);

/// A label whose text the game sets.
Engine::Label& Text(SceneObject& parent, std::string name, const Theme::TextLook& look);
/// A label that follows the translation of `key`, which the game may also set later, as it does the parameters.
Talvek::Localization::LocalizeText& Localized(SceneObject& parent, std::string name, const Theme::TextLook& look,
                                              std::string key = {}, std::size_t parameterCount = 0);

/// Makes the whole of `object` a button that dips under the finger and fades while disabled. It makes no sound.
Engine::Button& MakeTappable(SceneObject& object, float pressedScale = 0.95F);
/// For a button whose behaviour plays no sound of its own.
Engine::Button& WithClickSound(Engine::Button& button);

/// A raised button whose face is a row, for an icon, a caption or a price side by side.
struct ButtonParts {
    Engine::Button& button;
    SceneObject& row;
};
ButtonParts EmptyButton(SceneObject& parent, std::string name, const Theme::Raised& look);
Engine::Button& Button(SceneObject& parent, std::string name, const Theme::Raised& look, std::string key,
                       std::string_view icon = {});
/// An icon on a disc.
Engine::Button& RoundButton(SceneObject& parent, std::string name, std::string_view icon,
                            Engine::Color disc = Theme::Glass, Engine::Color tint = Theme::White);

/// Makes `object` a clipped vertical scroll view, whose content hangs from its top and is as high as its layout wants.
Engine::ScrollView& MakeScrolling(SceneObject& object);

} // namespace Zelto::Kit
