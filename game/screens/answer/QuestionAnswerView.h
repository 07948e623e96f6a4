#pragma once

#include <string>

#include "game/screens/answer/KeyboardView.h"
#include "game/screens/answer/LettersView.h"

namespace Zelto {

/// The answer area of the question screen: it shows one of the two ways to answer, and reports what either submits.
class QuestionAnswerView : public Engine::Component {
public:
    void SetQuestion(const Question& question, bool showKeyboardViewFirst);
    void SetHints(const QuestionWithData& questionWithData, bool settingHintAfterWrongAnswer);
    /// Does nothing once the question is answered or the area hidden.
    void ToggleKeyboard();
    /// Keyboard mode with its keyboard open: from letters mode, or, when the player has put the keyboard away, that
    /// keyboard again on what they had typed.
    void ShowKeyboard();
    void SubmitRow(bool cameFromHint) const { lettersView->SubmitRow(cameFromHint); }
    void Hide();

    void NotifyGoodAnswer();
    void NotifyWrongAnswer();

    [[nodiscard]] bool IsKeyboardDisplayed() const { return isKeyboardDisplayed; }
    [[nodiscard]] bool IsInputFieldEmpty() const { return lettersView->IsInputFieldEmpty(); }
    /// From `SetQuestion` until a good answer or `Hide`.
    [[nodiscard]] bool IsAwaitingAnswer() const { return isAwaitingAnswer; }

    /// The answer, `isCash` and `cameFromHint`.
    Engine::Event<const std::string&, bool, bool> OnSubmited;
    Engine::Event<> OnValueChanged;

    Engine::Ref<KeyboardView> keyboardView;
    Engine::Ref<LettersView> lettersView;

private:
    void OnDisable() override { modeEvents = {}; }
    void ListenToModes();
    void RefreshModeView();

    Engine::Subscriptions modeEvents;
    bool isKeyboardDisplayed = false;
    bool hasPerformedCashback = false;
    bool isAwaitingAnswer = false;
};

} // namespace Zelto
