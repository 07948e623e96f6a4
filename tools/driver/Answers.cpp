/*
 * Answers the open question through taps and key presses, rightly or wrongly. It first runs frames
 * until the question takes input, then moves letter tiles or types on the keyboard, depending on
 * what the answer area shows. A step found to have had no effect throws a `DriverError` with the
 * game's state as JSON.
 */
#include "tools/driver/Answers.h"

#include "engine/base/Text.h"
#include "framework/ui/keyboard/VKeyboard.h"
#include "game/core/GameManager.h"
#include "game/screens/answer/QuestionAnswerView.h"
#include "tools/driver/GameState.h"

namespace Tools {
namespace {

using Engine::Ref;
using Talvek::VKeyboard::VKeyboard;
using Zelto::LetterSlotUI;
using Zelto::QuestionAnswerView;
using Tiles = std::vector<Ref<LetterSlotUI>>;

constexpr float PatienceSeconds = 5;
constexpr std::string_view Nonsense = "qzxqzxqzx";

[[noreturn]] void Refuse(std::string_view reason) {
    throw DriverError(fmt::format("{}: {}", reason, GameState::Read().ToJson()));
}

/// The area is watched through a weak handle, since any frame may take it away.
Ref<QuestionAnswerView> AwaitAnswerArea(Driver& driver) {
    // Looks the area up afresh at each check; `IsQuestionOpen` comes first because it also rules
    // out a null area.
    const auto isReady = [] {
        return IsQuestionOpen() && !FindRunning<QuestionAnswerView>()->lettersView->AreInputsLocked();
    };
    if (!driver.RunUntil(isReady, PatienceSeconds)) {
        Refuse("No question is open");
    }
    return FindRunning<QuestionAnswerView>();
}

std::u16string RightAnswer() {
    return Zelto::GameManager::Motor().GetCurrentQuestionWithData()->Question.Letters();
}

char16_t LetterOf(const Ref<LetterSlotUI>& tile) {
    return tile->letterVisual->Letter().Value;
}

Tiles MovableTiles(const Zelto::LetterInventoryUI& row) {
    Tiles tiles = row.LetterSlots();
    // A slot whose number is 0 has nothing to move, and `MoveTiles` expects a tapped one to end up
    // so.
    std::erase_if(tiles, [](const auto& tile) { return tile->IsLocked() || tile->GetNumber() == 0; });
    return tiles;
}

void MoveTiles(Driver& driver, const Tiles& tiles) {
    for (const auto& tile : tiles) {
        driver.Tap(tile->Object());
        if (tile->GetNumber() > 0) {
            Refuse("A letter did not move");
        }
    }
}

/// Empties the answer row, and fills it with the right letters or else with as many wrong ones as the pool allows.
/// False, with the row left empty, when the pool cannot do that.
bool Spell(Driver& driver, const Zelto::LettersView& view, bool rightly) {
    MoveTiles(driver, MovableTiles(*view.letterInventoryUIAnswer));

    const std::u16string answer = RightAnswer();
    // Starts as the answer, so that locked positions, which are skipped below, count as right.
    std::u16string spelled = answer;
    Tiles pool = MovableTiles(*view.letterInventoryUIAll);
    Tiles chosen;
    for (int position = 0; position < std::ssize(answer) && !pool.empty(); ++position) {
        if (view.letterInventoryUIAnswer->GetLetterSlot(position).IsLocked()) {
            continue;
        }
        // Picks the first tile that fits the aim, or the first of all if none does. To miss "cat"
        // with the tiles c, a, t, x it takes a, then c, then x.
        const auto best = std::ranges::max_element(
            pool, {}, [&](const auto& tile) { return (LetterOf(tile) == answer[position]) == rightly; });
        spelled[position] = LetterOf(*best);
        chosen.push_back(*best);
        pool.erase(best);
    }
    // None of the chosen tiles has been tapped yet. For "cat" with the tiles c, a, r the result is
    // "car", so spelling it rightly ends here.
    if ((spelled == answer) != rightly) {
        return false;
    }
    MoveTiles(driver, chosen);
    return true;
}

void TypeAndSubmit(Driver& driver, const std::string& text) {
    // The length is taken once, before the first press, and a missing text counts as empty.
    for (auto left = Engine::Text::Length(VKeyboard::OutputString().value_or("")); left > 0; --left) {
        driver.Press(Engine::Key::Backspace);
    }
    driver.Type(text);
    // Checked before Return, so that a mistyped text is not submitted; a difference in case alone
    // is accepted.
    if (const std::string typed = VKeyboard::OutputString().value_or("");
        !Engine::Text::EqualsIgnoreCase(typed, text)) {
        Refuse(fmt::format(R"(Typing "{}" gave "{}")", text, typed));
    }
    driver.Press(Engine::Key::Return);
}

} // namespace

bool IsQuestionOpen() {
    const auto* area = FindRunning<QuestionAnswerView>();
    return area && area->IsAwaitingAnswer();
}

void AwaitQuestion(Driver& driver) {
    std::ignore = AwaitAnswerArea(driver);
}

void Solve(Driver& driver) {
    const auto area = AwaitAnswerArea(driver);
    if (area->IsKeyboardDisplayed()) {
        TypeAndSubmit(driver, Engine::Text::ToLower(Engine::Text::ToUtf8(RightAnswer())));
    } else if (!Spell(driver, *area->lettersView, true)) {
        Refuse("The pool lacks a letter of the answer");
    }
    // Acceptance is seen only by the question no longer awaiting an answer.
    if (!driver.RunUntil([] { return !IsQuestionOpen(); }, PatienceSeconds)) {
        Refuse("The right answer was not accepted");
    }
}

void Miss(Driver& driver) {
    const auto area = AwaitAnswerArea(driver);
    if (!area->IsKeyboardDisplayed()) {
        // Fails when the pool holds only right letters, as for "aa" with the tiles a, a; the
        // keyboard is then used instead.
        if (Spell(driver, *area->lettersView, false)) {
            return;
        }
        driver.Tap("Type");
    }
    TypeAndSubmit(driver, std::string(Nonsense));
    // Any other text, or none, counts as judged.
    if (!driver.RunUntil([] { return VKeyboard::OutputString() != Nonsense; }, PatienceSeconds)) {
        Refuse("The wrong answer was not judged");
    }
}

} // namespace Tools
