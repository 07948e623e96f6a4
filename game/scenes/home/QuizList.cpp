/*
 * Builds the scrolling list of quizzes and the templates of its cells. The five kinds of cell
 * share one builder, `BuildCell`, and differ only in the `CellLook` that `Cell` binds to it; the
 * container keeps the results and can build cells from them later. A cell holds the parts for its
 * locked, open and completed states together, and hands them to `QuizRecapView`,
 * `ProgressionQuizRecapView` and `TitleQuizRecapView`, which fill and switch them. The list also
 * fades in when the world changes.
 */
#include "game/scenes/home/QuizList.h"

#include "engine/ui/effects/Transition.h"
#include "game/core/content/ContentDtos.h"
#include "game/scenes/Catalogue.h"
#include "game/scenes/kit/Picture.h"
#include "game/scenes/kit/Widgets.h"
#include "game/scenes/kit/WorldThemes.h"
#include "game/screens/home/list/QuizRecapView.h"
#include "game/screens/theming/WorldWatcher.h"

namespace Zelto {
namespace {

using namespace Engine;

constexpr float CellHeight = 290;
constexpr float PictureSize = 232;
constexpr float PictureRadius = 32;
constexpr float MarkSize = 72;

/// What tells one kind of cell from the others.
struct CellLook {
    /// Marks the corner of the picture, unless it is empty.
    std::string_view emblem;
    /// Frames the cell, unless it is clear.
    Color outline = Colors::Clear;
    /// The subtitle is the quiz's name, on a tag of this colour, unless it is clear.
    Color tag = Colors::Clear;
    Color bar = Theme::Green;
    /// Without these texts, a locked cell shows its price.
    std::string lockKey;
    // Read only when `lockKey` is set too, since a cell with a price gets no lock texts.
    std::string firstLockKey = "homeScreen.quizrecapview.lock.first";
};

SceneObject& Outline(SceneObject& face, Color color) {
    Image& outline = Kit::Surface(face, "Outline", color, Theme::CardRadius);
    outline.SetOutlineWidth(8);
    return outline.Object();
}

// Builds two whole cards on top of each other, one for each state, so that unlocking is a matter
// of switching objects. The outline fields are left unset for a look without an outline.
void BuildBackgrounds(SceneObject& cell, ProgressionQuizRecapView& progression, const CellLook& look) {
    const Kit::CardParts open = Kit::Card(cell, "Open", Theme::Plain);
    const Kit::CardParts shut = Kit::Card(cell, "Shut", Theme::Quiet);
    progression.unlockedBackground = open.object;
    progression.lockedBackground = shut.object;
    if (look.outline != Colors::Clear) {
        progression.unlockedOutline = Outline(open.face.Object(), look.outline);
        progression.lockedOutline = Outline(shut.face.Object(), look.outline.WithAlpha(0.35F));
    }
}

void BuildPreview(SceneObject& face, QuizRecapView& view, const CellLook& look) {
    view.preview = Kit::Picture(face, "Picture", PictureRadius);
    view.preview->Transform().Pin(Anchor::Left, {PictureSize, PictureSize}, {24, 0});
    view.preview->Source()->SetMaterial({.shader = Material::Shader::Washed});
    // Goes through the view's link to the progression, so `BuildCell` has to set that link before
    // it calls this.
    view.progressionQuizRecapView->previewImage = view.preview->Source();

    SceneObject& panel = Kit::Surface(view.preview->Object(), "Placeholder", Theme::Track, PictureRadius).Object();
    view.loadingPanel = panel;
    // Runs on failure as well as on success, so a picture that cannot be loaded does not leave the
    // loading panel up.
    const auto reveal = [&panel] { panel.SetActive(false); };
    view.preview->OnLoaded.Connect(panel, reveal);
    view.preview->OnError.Connect(panel, reveal);

    if (!look.emblem.empty()) {
        // The emblem reaches 68 / 2 = 34 from its centre, which lies 22 inside the corner, so it
        // sticks out of the picture by 12 on both sides.
        Kit::Icon(view.preview->Object(), look.emblem, 68).Transform().CenterOn(Anchor::TopLeft, {68, 68}, {22, -22});
    }
}

TitleQuizRecapView& BuildTitles(SceneObject& details, const CellLook& look) {
    // An untagged subtitle keeps the same objects, but with a clear background, no side padding
    // and muted instead of white text. The view can thus treat both kinds alike.
    const bool tagged = look.tag != Colors::Clear;
    auto& titles = details.Add<TitleQuizRecapView>();
    titles.lockedColor = Theme::Muted;
    titles.quizTitleTMP = Kit::Text(details, "Title", Theme::Heading.Aligned(Anchor::Left));
    // The right inset keeps a long title from running under the completed badge, which is
    // `MarkSize` wide in the same corner.
    titles.quizTitleTMP->Transform().DockTop(72, {.right = MarkSize});

    SceneObject& line = Kit::Row(details, "Subtitle", {.alignment = Anchor::Left});
    // The title takes the top 72, so a top of 80 leaves a gap of 8 below it.
    line.Transform().DockTop(58, {.top = 80, .right = MarkSize + 16});
    titles.subtitleBackgroundImage = Kit::Surface(line, "Tag", look.tag, Theme::Round);
    SceneObject& tag = titles.subtitleBackgroundImage->Object();
    tag.Add<HorizontalLayoutGroup>(StackStyle{.padding = Insets::Symmetric(tagged ? 24 : 0, 5)});
    titles.quizSubtitleTMP = Kit::Text(tag, "Text", Theme::Caption.Sized(38).In(tagged ? Theme::White : Theme::Muted));
    return titles;
}

// Both texts fill the same line, one for the usual condition and one for the first locked quiz, so
// only one of them should show at a time.
void BuildLockTexts(SceneObject& details, ProgressionQuizRecapView& progression, const CellLook& look) {
    SceneObject& line = details.AddChild("Condition");
    line.Transform().DockBottom(56);
    const Theme::TextLook text = Theme::Caption.Sized(38).In(Theme::Muted).Aligned(Anchor::Left);
    progression.quizLockWithBackground = line;
    progression.quizLockText = Kit::Localized(line, "Text", text, look.lockKey, 1);
    progression.firstQuizLockText = Kit::Localized(line, "Text", text, look.firstLockKey);
}

void BuildPrice(SceneObject& details, ProgressionQuizRecapView& progression) {
    progression.lockView = details.AddChild("Price");
    progression.lockView->Transform().DockBottom(60);
    progression.costText = Kit::Cost(*progression.lockView, Theme::Caption.Aligned(Anchor::Left));
    // The lock is a child of the price, so the two come and go together. Half its width from the
    // right puts it flush with the edge. Its centre is 78 above the middle of the 60 high price,
    // so it starts at 78 - 36 = 42, which is 12 above the price's top at 30.
    Kit::Icon(*progression.lockView, "locked", MarkSize)
        .Transform()
        .CenterOn(Anchor::Right, {MarkSize, MarkSize}, {-MarkSize / 2, 78});
}

void BuildProgression(SceneObject& details, ProgressionQuizRecapView& progression, const CellLook& look) {
    progression.progressionBar = Kit::Bar(details, "Bar", {.fill = look.bar});
    // The bar covers 16 to 42 from the bottom, within the strip that the price or the lock texts
    // use, so a cell has room for its progress or its lock but not for both.
    progression.progressionBar->Transform().DockBottom(26, {.bottom = 16});
    progression.quizCompletedIcon = Kit::Badge(details, "Completed", "check", MarkSize, Theme::Green);
    progression.quizCompletedIcon->Transform().Pin(Anchor::TopRight, {MarkSize, MarkSize});
    // `lockView` is set on both paths, but stands for different things: the price with its lock
    // here, the bare lock icon below. Price and lock texts exclude each other, so `costText` or
    // the two text fields stay unset.
    if (look.lockKey.empty()) {
        BuildPrice(details, progression);
    } else {
        progression.lockView = Kit::Icon(details, "locked", MarkSize).Object();
        progression.lockView->Transform().Pin(Anchor::Right, {MarkSize, MarkSize});
        BuildLockTexts(details, progression, look);
    }
}

void BuildCell(SceneObject& cell, const CellLook& look) {
    auto& view = cell.Add<QuizRecapView>();
    auto& progression = cell.Add<ProgressionQuizRecapView>();
    view.quizScreenData = Screens::Quiz();
    // Has to come before `BuildPreview`, which reaches the progression through this field.
    view.progressionQuizRecapView = progression;
    Kit::MakeTappable(cell, 0.97F).OnClick.Connect(view, &QuizRecapView::ShowQuizScreen);
    BuildBackgrounds(cell, progression, look);

    // The contents lie on one face above both backgrounds, so they are shared by the locked and
    // the open state.
    SceneObject& face = cell.AddChild("Face");
    face.Transform().Stretch({.bottom = Theme::EdgeDepth});
    BuildPreview(face, view, look);
    SceneObject& details = face.AddChild("Details");
    // The picture ends at 24 + 232 = 256, so a left inset of 292 leaves a gap of 36.
    details.Transform().Stretch({.left = 292, .top = 32, .right = 40, .bottom = 32});
    view.titleQuizRecapView = BuildTitles(details, look);
    BuildProgression(details, progression, look);
}

// The look is moved into the builder, which owns it from then on, so the template stays valid
// after the temporary look is gone.
QuizRecapsContainer::QuizRecapTemplate Cell(CellLook look) {
    return {[look = std::move(look)](SceneObject& cell) { BuildCell(cell, look); }, CellHeight};
}

void AddCellTemplates(QuizRecapsContainer& container) {
    // The colours are dereferenced unchecked below, so the accents must have an entry for the
    // premium, celeb and genius worlds.
    const ThemeElementConfig accents = WorldThemes::Accent();
    const std::string stars = "homeScreen.quizrecapview.lock.stars";
    container.quizRecapViewTemplate = Cell({.lockKey = stars});
    container.quizRecapViewBonusTemplate = Cell({.emblem = "wrapped-gift",
                                                 .outline = Theme::Amber,
                                                 .tag = Theme::Gold,
                                                 .lockKey = "homeScreen.quizrecapview.lock.bonus"});
    // The one look without a `lockKey`, which is what makes its locked cells show a price.
    container.quizRecapViewPayableTemplate = Cell({.emblem = "gem-stone", .tag = *accents.GetColor(WorldIds::Premium)});
    container.quizRecapViewCelebTemplate =
        Cell({.emblem = "crown", .bar = *accents.GetColor(WorldIds::Celeb), .lockKey = stars});
    container.quizRecapViewGeniusTemplate = Cell({.emblem = "brain",
                                                  .bar = *accents.GetColor(WorldIds::Genius),
                                                  .lockKey = stars,
                                                  .firstLockKey = "homeScreen.quizrecapview.lock.genius"});
}

} // namespace

QuizRecapsContainer& BuildQuizList(SceneObject& page) {
    SceneObject& list = page.AddChild("Quizzes");
    Kit::MakeScrolling(list);
    auto& container = list.Add<QuizRecapsContainer>();
    container.scroller = list.Add<RecyclingList>();
    container.scroller->spacing = Theme::Gap;
    // The insets are left, top, right, bottom, so only the top, next to the header or the daily
    // card, is tighter than the margin.
    container.scroller->padding = {Theme::Margin, 12, Theme::Margin, Theme::Margin};
    AddCellTemplates(container);
    list.Add<WorldWatcher>().OnWorldChanged.Connect(list.Add<FadeTransition>(), &Transition::PlayIn);
    return container;
}

} // namespace Zelto
