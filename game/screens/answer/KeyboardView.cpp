/*
 * Passes what the player types into the letters input on to its own listeners, but only while it
 * is enabled.
 */
#include "game/screens/answer/KeyboardView.h"

namespace Zelto {

void KeyboardView::SetQuestion(const Question& value) {
    question = value;
    lettersInput->Setup();
    lettersInput->Show();
}

void KeyboardView::Display() {
    Object().SetActive(true);
    lettersInput->Show();
}

void KeyboardView::Hide() {
    Object().SetActive(false);
    LettersInput::Hide();
}

void KeyboardView::NotifyWrongAnswer() {
    if (IsActiveAndEnabled()) {
        lettersInput->NotifyWrongAnswer();
        wrongAnswerTransition->PlayIn();
    }
}

// OnDisable drops these subscriptions, so enabling again does not double them. An empty text is
// not passed on as an answer.
void KeyboardView::OnEnable() {
    inputEvents += lettersInput->OnFilled.Subscribe(this, [this](const std::string& text) {
        if (!text.empty()) {
            OnFilled.Raise(text, true);
        }
    });
    inputEvents += lettersInput->OnValueChanged.Subscribe(this, [this] { OnValueChanged.Raise(); });
}

} // namespace Zelto
