#pragma once

#include <string>

#include "engine/ui/pointer/PointerEvents.h"
#include "engine/ui/text/Label.h"

namespace Engine {

/// A field that a tap focuses and the computer's keyboard types into. One field at most has the focus.
class TextInput : public Component, public IPressHandler {
public:
    [[nodiscard]] const std::string& Text() const { return text; }
    void SetText(std::string value);

    void Focus();
    void Unfocus();
    [[nodiscard]] bool IsFocused() const;
    [[nodiscard]] static bool IsAnyFocused();

    void OnPointerClick(const PointerEvent& /*event*/) override { Focus(); }

    /// Shows the text as it stands, with a caret while focused.
    Ref<Label> label;
    /// Shown while the field is empty and without the focus.
    Ref<SceneObject> placeholder;
    std::size_t maxLength = 2000;
    /// Return adds a line; otherwise it ends the editing.
    bool multiline = false;
    Event<const std::string&> OnValueChanged;

private:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Unfocus(); }
    void ReadInput();
    void Refresh();

    std::string text;
    Subscription typing;
};

} // namespace Engine
