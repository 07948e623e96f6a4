/*
 * Builds the letter slots of the answer row and of the pool, which differ only in the opacity of
 * the empty slot. A slot holds a hollow background and a tile, and the tile carries a plain face,
 * a face for each mark, the letter and a count badge. The parts are handed to `LetterSlotUI` and
 * `LetterVisual` through their fields, so a face added here also needs a field there.
 */
#include "game/scenes/answer/LetterTile.h"

#include "game/scenes/kit/Kit.h"
#include "game/screens/answer/LetterSlotUI.h"

namespace Zelto {
namespace {

using namespace Engine;

constexpr float Radius = 24;
constexpr float MarkSize = 38;

/// Keeps a tile that had to narrow from looking stretched.
class TileHeight : public Component, public ILayoutSource {
public:
    // A tile 60 wide asks for a height of 60 * 1.35 = 81, unless `LetterTileSize.y` is less. The
    // height is derived from the width, which must be settled first, so nothing is asked for on
    // the horizontal axis.
    [[nodiscard]] Extent Measure(Axis axis) const override {
        const float height = std::min(LetterTileSize.y, Transform().Size().x * 1.35F);
        return axis == Axis::Vertical ? Extent{height, height} : Extent{};
    }
};

/// The sign in the corner tells the faces apart without their colours.
SceneObject& MarkedFace(SceneObject& tile, std::string name, const Theme::Raised& look, std::string_view sign) {
    SceneObject& face = Kit::Card(tile, std::move(name), look, Radius).object;
    SceneObject& mark = Kit::Icon(face, "disc", MarkSize).Object();
    // It shrinks with a narrow tile, so that it never hides the letter.
    mark.Transform().Stretch().SetAnchors({0.68F, 0.71F}, {1.05F, 1.09F});
    Kit::Icon(mark, sign, MarkSize, Theme::Ink).Transform().Stretch().SetAnchors({0.15F, 0.15F}, {0.85F, 0.85F});
    return face;
}

SceneObject& RuledOutFace(SceneObject& tile) {
    SceneObject& face = Kit::Surface(tile, "RuledOut", Theme::Glass, Radius).Object();
    // Unlike the signs of the marked faces, this cross has a fixed size and does not shrink with
    // the tile.
    Kit::Icon(face, "cross", 28, Theme::White.WithAlpha(0.7F)).Transform().Pin(Anchor::TopRight, {28, 28}, {-6, -6});
    return face;
}

void CountBadge(SceneObject& tile, LetterVisual& visual) {
    SceneObject& badge = Kit::Surface(tile, "Count", Theme::Accent, Theme::Round).Object();
    badge.Transform().Pin(Anchor::BottomRight, {MarkSize, MarkSize});
    visual.letterCountGO = badge;
    visual.letterCountText = Kit::Text(badge, "Number", Theme::Small.Sized(26).In(Theme::White));
}

LetterVisual& Tile(SceneObject& slot) {
    SceneObject& tile = slot.AddChild("Tile");
    auto& pop = tile.Add<ScaleTransition>();
    pop.in.timing = {0.18F, Curves::EaseOutBack};
    pop.out.timing = {0.08F, Curves::EaseIn};

    auto& visual = tile.Add<LetterVisual>();
    visual.transition = pop;
    visual.backgroundGO = Kit::Card(tile, "Plain", Theme::Plain, Radius).object;
    visual.almostMarkGO = MarkedFace(tile, "Misplaced", Theme::Costly, "swap");
    visual.wrongMarkGO = MarkedFace(tile, "Wrong", Theme::Alarming, "cross");
    visual.lockedBackgroundFoundGO = MarkedFace(tile, "Found", Theme::Primary, "check");
    visual.lockedBackgroundWrongGO = RuledOutFace(tile);
    visual.letterTMP = Kit::Text(tile, "Letter", Theme::Heading.Sized(64));
    // The inset at the bottom leaves out the card's edge, so that the letter is centred on the
    // face above it.
    visual.letterTMP->Transform().Stretch({.left = 6, .right = 6, .bottom = Theme::EdgeDepth});
    CountBadge(tile, visual);
    return visual;
}

void BuildSlot(SceneObject& root, Color hollow) {
    auto& slot = root.Add<LetterSlotUI>();
    slot.layoutElement = root.Add<LayoutElement>();
    slot.defaultPreferedWidth = LetterTileSize.x;
    slot.neutralColor = Theme::Ink;
    // These text colours belong to the faces made in `Tile`: `Costly` for a misplaced letter,
    // `Primary` for a found one, and the same faded white as the cross of the ruled-out face.
    // Change them together, or a letter may become hard to read on its face.
    slot.almostFoundColor = Theme::Costly.content;
    slot.foundColor = Theme::Primary.content;
    slot.wrongColor = Theme::White.WithAlpha(0.7F);
    slot.backgroundVisual = Kit::Surface(root, "Hollow", hollow, Radius).Object();
    slot.letterVisual = Tile(root);
    // Must sit on the root, because `TileHeight` reads the width of the object that it is attached
    // to.
    root.Add<TileHeight>();
    Kit::MakeTappable(root).OnClick.Connect(slot, &LetterSlotUI::Click);
}

} // namespace

void BuildAnswerSlot(SceneObject& root) {
    BuildSlot(root, Theme::Glass.WithAlpha(0.45F));
}

// Empty places are fainter here, 0.16 against 0.45 in the answer, which makes the places still to
// be filled stand out.
void BuildPoolSlot(SceneObject& root) {
    BuildSlot(root, Theme::Glass.WithAlpha(0.16F));
}

} // namespace Zelto
