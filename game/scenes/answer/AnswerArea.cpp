/*
 * Assembles the two ways to answer a question, letter tiles and a typed field, and wires them to
 * one `QuestionAnswerView`. The letters part stacks the answer row above the pool, while the typed
 * part is a row that holds the field, its input and its view. Both start inactive, and each has a
 * shake stored for a wrong answer. The keyboard view must exist before the tap handler and the
 * button back to the letters are attached, because both reach it through the main view.
 */
#include "game/scenes/answer/AnswerArea.h"

#include "game/scenes/answer/LetterTile.h"
#include "game/scenes/kit/Kit.h"

namespace Zelto {
namespace {

using namespace Engine;

constexpr float RowWidth = 1080 - 2 * Theme::Margin;
constexpr float TileGap = 12;
constexpr int PoolColumns = 8;
constexpr float FieldHeight = 136;

/// Shakes `object`, which must not be placed by a layout group.
Transition& Shake(SceneObject& object) {
    auto& shake = object.Add<Transition>();
    shake.in.timing = {0.45F, Curves::Shake};
    shake.in.OnUpdate.Connect(object, [&object](float swing) {
        // The position is overwritten, not added to, so the object must rest at zero. A swing of
        // 0.5 puts it 14 units to the side, and 0 brings it back.
        object.Transform().SetAnchoredPosition({28 * swing, 0});
    });
    return shake;
}

LetterInventoryUI& AnswerRow(SceneObject& column) {
    SceneObject& object = Kit::Column(column, "Slot", {.spacing = TileGap});
    auto& row = object.Add<LetterInventoryUI>();
    row.letterSlotUITemplate = BuildAnswerSlot;
    row.maxAnswerLengthBeforeSplit = 9;
    for (const char* name : {"First line", "Second line"}) {
        SceneObject& line = Kit::Sized(Kit::Row(object, name, {.spacing = 8}), RowWidth, -1);
        // The slots are sized from this width before the first layout.
        line.Transform().Pin(Anchor::Center, {RowWidth, LetterTileSize.y});
        row.letterSlotUIContainers.emplace_back(line);
    }
    return row;
}

/// Spreads the letters evenly over two lines, or over three flatter ones.
void ShapePool(GridLayoutGroup& grid, int letters) {
    // Up to 16 letters take two lines, and 17 or more take three. The division below rounds up: 17
    // letters give (17 + 2) / 3 = 6 columns. An empty pool would give 0 columns and a division by
    // zero, hence the lower bound of 1.
    const int lines = letters <= 2 * PoolColumns ? 2 : 3;
    const int columns = std::max(1, (letters + lines - 1) / lines);
    // A line of n tiles has n - 1 gaps, so one gap is added before the division and taken off each
    // share. A row of 1000 with 8 columns gives 1012 / 8 - 12 = 114.5. The minimum below keeps a
    // few letters from growing wider than a normal tile.
    const float width = (RowWidth + TileGap) / static_cast<float>(columns) - TileGap;
    grid.SetColumns(columns);
    grid.SetCellSize({std::min(LetterTileSize.x, width), lines == 2 ? LetterTileSize.y : 104});
}

LetterInventoryUI& Pool(SceneObject& column) {
    SceneObject& object = Kit::Sized(column.AddChild("Pool"), RowWidth, -1);
    auto& grid = object.Add<GridLayoutGroup>(GridStyle{.spacing = {TileGap, TileGap}, .alignLastRow = true});
    auto& row = object.Add<LetterInventoryUI>();
    row.letterSlotUITemplate = BuildPoolSlot;
    row.letterSlotUIContainers = {object};
    // The captured grid sits on the same object as the row that raises the event, so the two share
    // one lifetime.
    row.OnRedrawn.Connect(grid, [&grid](int letters) { ShapePool(grid, letters); });
    return row;
}

LettersView& Letters(SceneObject& area) {
    SceneObject& column = Kit::Column(area, "LettersMode");
    column.SetActive(false);
    auto& view = column.Add<LettersView>();
    Kit::Spacer(column);
    view.letterInventoryUIAnswer = AnswerRow(column);
    Kit::Spacer(column, 1.5F);
    view.letterInventoryUIAll = Pool(column);
    Kit::Spacer(column);
    // Answer and pool shake together, although the handle is kept on the answer row. The column
    // may be moved this way because its parent, "Answer", has no layout group.
    view.letterInventoryUIAnswer->wrongAnswerTransition = Shake(column);
    return view;
}

/// The text is emptied at once after a wrong answer, so it is the field's rim that turns red.
void RedRim(SceneObject& face, Transition& shake) {
    Image& rim = Kit::Surface(face, "Rim", Theme::Red, Theme::ButtonRadius);
    rim.SetOutlineWidth(8);
    auto& flash = rim.Object().Add<FadeTransition>();
    flash.out.timing = {0.9F, Curves::EaseIn};
    flash.deactivateWhenOut = true;
    rim.Object().SetActive(false);
    shake.in.OnStart.Connect(flash, [&flash] {
        // The last fade left the rim deactivated, so it must be active again before the fade
        // starts. At 0.9 seconds, the fade lasts twice as long as the shake.
        flash.Object().SetActive(true);
        flash.PlayOut();
    });
}

KeyboardView& Field(SceneObject& area) {
    SceneObject& row = Kit::Row(area, "KeyboardMode", {.spacing = 20, .padding = Insets::Symmetric(Theme::Margin, 0)});
    row.SetActive(false);
    const Kit::CardParts card = Kit::Card(row, "Field", Theme::Plain, Theme::ButtonRadius);
    // A base width of 0 with a weight of 1 lets the field take the width that the square button of
    // `BackToLetters` leaves over.
    Kit::Flexible(Kit::Sized(card.object, 0, FieldHeight), 1);

    auto& input = row.Add<LettersInput>();
    Theme::TextLook typed = Theme::Heading.Sized(64);
    // A long answer is cut at its start, so that its end and the caret stay in sight.
    typed.style.keepsEndInView = true;
    input.inputText = Kit::Text(card.face.Object(), "Typed", typed);
    input.inputText->Transform().Stretch(Insets::Symmetric(32, 8));
    input.correctColor = Theme::Green;
    input.wrongColor = Theme::Red;

    auto& view = row.Add<KeyboardView>();
    view.lettersInput = input;
    // The row is a direct child of `plan.fieldArea`, so that area must not arrange its children
    // with a layout group.
    view.wrongAnswerTransition = Shake(row);
    RedRim(card.face.Object(), *view.wrongAnswerTransition);
    return view;
}

void BackToLetters(QuestionAnswerView& view) {
    const Kit::ButtonParts parts = Kit::EmptyButton(view.keyboardView->Object(), "Letters", Theme::Plain);
    Kit::Flexible(Kit::Sized(parts.button.Object(), FieldHeight, FieldHeight), 0);
    Kit::Icon(parts.row, "tiles", 72, Theme::Plain.content);
    parts.button.OnClick.Connect(view, &QuestionAnswerView::ToggleKeyboard);
}

/// The player may have put the keyboard away with the back key.
void ReopenOnTap(QuestionAnswerView& view) {
    // The name must match the one given to the card in `Field`, since the result of `Find` is
    // dereferenced at once.
    Kit::MakeTappable(*view.keyboardView->Object().Find("Field"))
        .OnClick.Connect(view, &QuestionAnswerView::ShowKeyboard);
}

} // namespace

QuestionAnswerView& AnswerArea(const AnswerAreaPlan& plan) {
    // The two parts live under different areas of the plan, but this one view controls both.
    SceneObject& area = plan.lettersArea.AddChild("Answer");
    auto& view = area.Add<QuestionAnswerView>();
    view.lettersView = Letters(area);
    view.lettersView->questionView = plan.allower;
    view.keyboardView = Field(plan.fieldArea);
    ReopenOnTap(view);
    if (plan.offersLetters) {
        BackToLetters(view);
    }
    return view;
}

} // namespace Zelto
