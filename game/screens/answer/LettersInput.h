#pragma once

#include <optional>
#include <string>

#include "engine/ui/text/Label.h"

namespace Zelto {

/// Ties a label to the on-screen keyboard, and reports what is typed into it.
class LettersInput : public Engine::Component {
public:
    /// Gives the text its usual colour again.
    void Setup();
    /// Opens the keyboard on an empty text.
    void Show();
    /// Opens the keyboard again on what the field shows, once the player has put it away.
    void Resume() const;
    static void Hide();
    static void Clear();

    /// Without a text, it sends the keyboard's.
    void Validate() const;
    void Validate(const std::string& text) const { OnFilled.Raise(text); }

    void NotifyGoodAnswer();
    void NotifyWrongAnswer() { Tint(wrongColor); }

    Engine::Event<const std::string&> OnFilled;
    Engine::Event<const std::string&> OnValueChanged;

    Engine::Ref<Engine::Label> inputText;
    Engine::Color correctColor;
    Engine::Color wrongColor;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Tint(Engine::Color color);

    std::optional<Engine::Color> defaultTextColor;
    Engine::Subscriptions keyboardEvents;
};

} // namespace Zelto
