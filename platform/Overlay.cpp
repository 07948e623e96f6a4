/*
 * Builds the dimmed, full-screen layers and the cards, rows, labels and buttons that stand on
 * them. `Cover` turns an empty object into such a layer, `Sheet` adds a card to it, and the row
 * builders fill that card from top to bottom, in the order of the calls. While the layer is
 * enabled, it looks at the keys before the game's own input does, takes them and reports Escape
 * through `OnBack`.
 */
#include "platform/Overlay.h"

#include "engine/system/input/Input.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/DrawOrder.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/loop/FrameLoop.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr Color Veil = Color::Hex(0x140C3C, 0.72F);
constexpr float SheetWidth = 940;
constexpr float SheetRadius = 56;
constexpr float ButtonHeight = 136;
constexpr float ButtonRadius = 40;
// How much of the edge colour shows below a button's face: of 136 units of height, the face covers
// the upper 126.
constexpr float EdgeDepth = 10;

} // namespace

Overlay& Overlay::Cover(SceneObject& root, const std::string& name, int sortingOrder) {
    root.SetName(name);
    root.KeepAcrossScenes();
    root.Add<Canvas>(sortingOrder);
    root.Add<GraphicRaycaster>();
    // The veil must be a raycast target: this is what stops touches from reaching the game, and
    // what the hit test in `TakeKeys` finds.
    Surface(root, Veil, 0).raycastTarget = true;
    return root.Add<Overlay>();
}

SceneObject& Overlay::Sheet(SceneObject& parent, const std::string& name, float spacing) {
    auto& sheet = parent.AddChild(name);
    // The height of 0 is only a start, since the fitter below sets it from the stacked rows.
    sheet.Transform().Pin(Anchor::Center, {SheetWidth, 0});
    Surface(sheet, Colors::White, SheetRadius);
    sheet.Add<VerticalLayoutGroup>(StackStyle{.spacing = spacing, .padding = Insets::All(64), .fillAcross = true});
    sheet.Add<ContentSizeFitter>(Axis::Vertical);
    return sheet;
}

SceneObject& Overlay::Row(SceneObject& sheet, const std::string& name, float height) {
    auto& row = sheet.AddChild(name);
    row.Add<LayoutElement>(LayoutElement::Wishes{.minHeight = height, .preferredHeight = height});
    return row;
}

void Overlay::Icon(SceneObject& sheet, std::string_view icon) {
    auto& image = Row(sheet, "Icon", 220).Add<Image>();
    image.SetSprite(Sprite::Icon(icon));
    image.SetPreserveAspect(true);
}

Label& Overlay::Title(SceneObject& sheet, const std::string& text) {
    return Text(Row(sheet, "Title", 100), text, Ink, {.size = 68, .wrap = false});
}

Label& Overlay::Body(SceneObject& sheet, const std::string& text) {
    return Text(sheet.AddChild("Body"), text, Muted, {.size = 42});
}

Engine::Button& Overlay::Button(SceneObject& sheet, const std::string& name, const std::string& text,
                                const ButtonLook& look) {
    auto& row = Row(sheet, name, ButtonHeight);
    Surface(row, look.edge, ButtonRadius).raycastTarget = true;
    auto& face = row.AddChild("Face");
    // Only the bottom is inset, so the row's own surface stays visible there as the edge.
    face.Transform().Stretch({.bottom = EdgeDepth});
    Surface(face, look.face, ButtonRadius);
    Text(face.AddChild("Text"), text, look.text, {.size = 50, .wrap = false});

    auto& button = row.Add<Engine::Button>();
    button.pressedObject = row;
    return button;
}

Image& Overlay::Surface(SceneObject& object, Color color, float cornerRadius) {
    auto& image = object.Add<Image>();
    image.SetColor(color);
    image.SetCornerRadius(cornerRadius);
    return image;
}

Label& Overlay::Text(SceneObject& object, const std::string& text, Color color, const TextStyle& style) {
    auto& label = object.Add<Label>(text, style);
    label.SetColor(color);
    return label;
}

void Overlay::OnEnable() {
    // The overlay takes keys for as long as this subscription is held; `OnDisable` drops it.
    beforeInput = FrameLoop::OnBeforeInput.Subscribe(this, &Overlay::TakeKeys);
}

// The topmost hit at the overlay's centre decides who owns the keys. With no hit at all, the
// overlay still takes them.
void Overlay::TakeKeys() {
    // What has opened over it, such as a bug report, needs the keys for itself.
    if (const auto hits = HitTest(Transform().WorldRect().Center());
        !hits.empty() && !hits.front()->IsWithin(Object())) {
        return;
    }
    // Escape is read first, because the next call takes the keystroke away from everyone who asks
    // later.
    const bool isBack = Input::WasPressed(Key::Escape);
    Input::ConsumeKeystroke();
    if (isBack) {
        // Raised last, so nothing here touches the overlay after a handler has run, even if that
        // handler closes it.
        OnBack.Raise();
    }
}

} // namespace Platform
