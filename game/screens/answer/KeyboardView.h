#pragma once

#include <string>

#include "engine/ui/effects/Transition.h"
#include "game/core/content/Question.h"
#include "game/screens/answer/LettersInput.h"

namespace Zelto {

/// Keyboard mode: the player types the answer into a field.
class KeyboardView : public Engine::Component {
public:
    void SetQuestion(const Question& value);
    /// Starts from an empty field, even when it shows already.
    void Display();
    void Hide();
    void SetShown(bool isShown) { isShown ? Display() : Hide(); }
    void Resume() const { lettersInput->Resume(); }

    void NotifyGoodAnswer() { lettersInput->NotifyGoodAnswer(); }
    void NotifyWrongAnswer();

    /// The answer and `isCash`.
    Engine::Event<const std::string&, bool> OnFilled;
    Engine::Event<> OnValueChanged;

    Engine::Ref<LettersInput> lettersInput;
    Engine::Ref<Engine::Transition> wrongAnswerTransition;

private:
    void OnEnable() override;
    void OnDisable() override { inputEvents = {}; }

    Question question;
    Engine::Subscriptions inputEvents;
};

} // namespace Zelto
