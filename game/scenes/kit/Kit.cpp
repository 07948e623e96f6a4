/*
 * Makes the small building blocks from which the scenes are put together: stacks, surfaces, cards,
 * labels, buttons and scroll views. The larger pieces are made of the smaller ones, so a button is
 * a card made tappable, with a row on its face. What an object asks of the stack around it is kept
 * in one LayoutElement, which the sizing helpers share and add when it is missing. Most helpers
 * return what they made or changed, so that calls can be chained.
 */
#include "game/scenes/kit/Kit.h"

#include "engine/system/media/Audio.h"
#include "engine/ui/graphics/Canvas.h"

namespace Zelto::Kit {

using namespace Engine;

namespace {

constexpr float DisabledAlpha = 0.55F;

} // namespace

SceneObject& Row(SceneObject& parent, std::string name, const StackStyle& style) {
    return parent.AddChild(std::move(name)).Add<HorizontalLayoutGroup>(style).Object();
}

SceneObject& Column(SceneObject& parent, std::string name, const StackStyle& style) {
    return parent.AddChild(std::move(name)).Add<VerticalLayoutGroup>(style).Object();
}

SceneObject& Spacer(SceneObject& stack, float share) {
    // Gives the share to both axes, so the same call works in a row and in a column.
    return Flexible(stack.AddChild("Spacer"), share, share);
}

// Minimum and preferred size are the same, so a stack has no range in which to squeeze the object.
// As the element is shared, this can be combined with Flexible.
SceneObject& Sized(SceneObject& object, float width, float height) {
    auto& element = object.GetOrAdd<LayoutElement>();
    element.SetMinWidth(width);
    element.SetPreferredWidth(width);
    element.SetMinHeight(height);
    element.SetPreferredHeight(height);
    return object;
}

// Each call writes both shares. Leaving out the height share therefore also clears one that an
// earlier call had set.
SceneObject& Flexible(SceneObject& object, float widthShare, float heightShare) {
    auto& element = object.GetOrAdd<LayoutElement>();
    element.SetFlexibleWidth(widthShare);
    element.SetFlexibleHeight(heightShare);
    return object;
}

SceneObject& Floating(SceneObject& object) {
    object.GetOrAdd<LayoutElement>().SetIgnoreLayout(true);
    return object;
}

Image& Surface(SceneObject& parent, std::string name, Color color, float radius) {
    auto& image = parent.AddChild(std::move(name)).Add<Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    return image;
}

Image& Icon(SceneObject& parent, std::string_view icon, float size, Color tint) {
    Image& image = Surface(parent, "Icon", tint);
    // An empty name still yields an image of full size, whose sprite can be filled in later.
    image.SetSprite(icon.empty() ? Sprite() : Sprite::Icon(icon));
    image.SetPreserveAspect(true);
    // The size is given twice: to a stack through the layout element, and to any other parent
    // through the pinned transform.
    Sized(image.Object(), size, size).Transform().Pin(Anchor::Center, {size, size});
    return image;
}

SceneObject& Badge(SceneObject& parent, std::string name, std::string_view icon, float size, Color color) {
    SceneObject& badge = Surface(parent, std::move(name), color, Theme::Round).Object();
    Sized(badge, size, size).Transform().Pin(Anchor::Center, {size, size});
    // The icon takes up 0.62 of the disc, so a badge of 100 units holds an icon of 62.
    Icon(badge, icon, size * 0.62F);
    return badge;
}

CardParts Card(SceneObject& parent, std::string name, const Theme::Raised& look, float radius) {
    return MakeCard(parent.AddChild(std::move(name)), look, radius);
}

CardParts MakeCard(SceneObject& object, const Theme::Raised& look, float radius) {
    // The edge is added first, so that the face covers it. Both are shorter than the object by the
    // edge depth, one moved down and one up: with a depth of 10 on an object 100 high, the face
    // fills the upper 90 and the lowest 10 show the edge.
    Image& edge = Surface(object, "Edge", look.edge, radius);
    edge.Transform().Stretch({.top = Theme::EdgeDepth});
    Image& face = Surface(object, "Face", look.face, radius);
    face.Transform().Stretch({.bottom = Theme::EdgeDepth});
    return {object, edge, face};
}

Label& Text(SceneObject& parent, std::string name, const Theme::TextLook& look) {
    auto& label = parent.AddChild(std::move(name)).Add<Label>("", look.style);
    label.SetColor(look.color);
    return label;
}

Talvek::Localization::LocalizeText& Localized(SceneObject& parent, std::string name, const Theme::TextLook& look,
                                              std::string key, std::size_t parameterCount) {
    auto& text = Text(parent, std::move(name), look).Object().Add<Talvek::Localization::LocalizeText>(std::move(key));
    // Makes the slots up front, so that the game can assign parameters by index.
    text.Parameters.resize(parameterCount);
    return text;
}

Engine::Button& MakeTappable(SceneObject& object, float pressedScale) {
    // A touch needs a graphic to hit. An object without one gets a clear image, and an existing
    // one is used as it is.
    if (!object.Get<Graphic>()) {
        object.Add<Image>().SetColor(Colors::Clear);
    }
    auto& button = object.Add<Engine::Button>();
    button.targetGraphic = object.Get<Graphic>();
    button.targetGraphic->raycastTarget = true;
    button.pressedObject = object;
    button.pressedScale = pressedScale;

    // The second group multiplies with the first, which is left to whatever else fades the object.
    object.GetOrAdd<CanvasGroup>();
    // Add and not GetOrAdd, which would return the first group and let a change of state overwrite
    // the alpha that others set there.
    auto& group = object.Add<CanvasGroup>();
    button.OnStateChanged.Connect(group, [&group](Engine::Button::State state) {
        group.SetAlpha(state == Engine::Button::State::Disabled ? DisabledAlpha : 1);
    });
    return button;
}

Engine::Button& WithClickSound(Engine::Button& button) {
    button.OnClick.Connect([] { Audio::Play("click"); });
    return button;
}

ButtonParts EmptyButton(SceneObject& parent, std::string name, const Theme::Raised& look) {
    const CardParts card = Card(parent, std::move(name), look, Theme::ButtonRadius);
    // The button has a fixed height and names no width, but takes a share of the free width of its
    // row or column.
    Flexible(Sized(card.object, -1, Theme::ButtonHeight), 1);
    SceneObject& row = card.face.Object();
    row.Add<HorizontalLayoutGroup>(StackStyle{.spacing = 16, .padding = Insets::Symmetric(24, 8)});
    // The card as a whole is tappable, not just its face, so that the edge dips along with it. The
    // card object has no graphic of its own and so gets the clear image.
    Engine::Button& button = MakeTappable(card.object);
    // The edge would show through a faded face, so a disabled button lies flat.
    button.OnStateChanged.Connect(card.edge, [&edge = card.edge](Engine::Button::State state) {
        edge.SetEnabled(state != Engine::Button::State::Disabled);
    });
    return {button, row};
}

Engine::Button& Button(SceneObject& parent, std::string name, const Theme::Raised& look, std::string key,
                       std::string_view icon) {
    const ButtonParts parts = EmptyButton(parent, std::move(name), look);
    if (!icon.empty()) {
        // Added before the caption, so that it comes first in the row.
        Icon(parts.row, icon, 64);
    }
    // The caption takes the content colour of the look, which keeps it readable on that face.
    Localized(parts.row, "Caption", Theme::Caption.In(look.content), std::move(key));
    return parts.button;
}

Engine::Button& RoundButton(SceneObject& parent, std::string name, std::string_view icon, Color disc, Color tint) {
    constexpr float Size = Theme::RoundButtonSize;
    SceneObject& object = Surface(parent, std::move(name), disc, Theme::Round).Object();
    Sized(object, Size, Size).Transform().Pin(Anchor::Center, {Size, Size});
    Icon(object, icon, Size * 0.6F, tint);
    // The disc is itself a graphic and takes the touch, so no clear image is added.
    return MakeTappable(object, 0.9F);
}

ScrollView& MakeScrolling(SceneObject& object) {
    auto& backdrop = object.Add<Image>();
    backdrop.SetColor(Colors::Clear);
    // Lets a drag that starts in a gap between the items still reach the scroll view.
    backdrop.raycastTarget = true;
    object.Add<RectClip>();

    auto& view = object.Add<ScrollView>();
    view.content = object.AddChild("Content");
    // Starts with no height, and the fitter below sets it from the layout. The caller has to give
    // the content a layout group or another source of size, or it stays flat.
    view.content->Transform().DockTop(0);
    view.content->Add<ContentSizeFitter>(Axis::Vertical);
    return view;
}

} // namespace Zelto::Kit
