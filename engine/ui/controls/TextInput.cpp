/*
 * Edits a line or a block of text from the keyboard while the field has the focus. A single shared
 * reference names the focused field, and only while focused is a field subscribed to the step
 * before input, where it reads keys. Edits all pass through SetText, which limits the length,
 * redraws and tells listeners.
 */
#include "engine/ui/controls/TextInput.h"

#include <algorithm>
#include <ranges>

#include "engine/base/Text.h"
#include "engine/system/input/Input.h"
#include "engine/ui/loop/FrameLoop.h"

namespace Engine {
namespace {

Ref<TextInput> focused;

bool TakeKey(Key key) {
    const bool pressed = Input::WasPressed(key);
    // Keeps later readers in the frame from acting on a key that the field has used.
    Input::Consume(key);
    return pressed;
}

/// Shows as much of the text's end as fits, because that is where the typing goes on.
void ShowEnd(Label& label, const std::string& text) {
    const auto overflowsFrom = [&](std::size_t start) {
        label.SetText(Label::Escape(start == 0 ? text : "…" + Text::Substring(text, start)));
        return label.Overflows();
    };
    if (overflowsFrom(0)) {
        const auto starts = std::views::iota(0, static_cast<int>(Text::Length(text)) - 1);
        // The search assumes that a shorter tail never overflows where a longer one fits. For five
        // characters it tries starts 0 to 3 and falls back to 4, the last character. Each probe
        // changes the label, so the start that was found is applied once more.
        overflowsFrom(std::ranges::partition_point(starts, overflowsFrom) - starts.begin());
    }
}

} // namespace

void TextInput::SetText(std::string value) {
    value = Text::Left(value, maxLength);
    // Compared after the cut, so typing at the end of a full field raises nothing.
    if (value != text) {
        text = value;
        Refresh();
        OnValueChanged.Raise(value);
    }
}

void TextInput::Focus() {
    if (focused) {
        focused->Unfocus();
    }
    focused = this;
    // Ahead of the scene, so that the back key ends the editing before it closes anything.
    typing = FrameLoop::OnBeforeInput.Subscribe(this, &TextInput::ReadInput);
    Refresh();
}

void TextInput::Unfocus() {
    // A field that is disabled while another one is being edited must not take the focus from it.
    if (IsFocused()) {
        focused = nullptr;
        typing = {};
        Refresh();
    }
}

bool TextInput::IsFocused() const {
    return focused.Get() == this;
}

bool TextInput::IsAnyFocused() {
    return static_cast<bool>(focused);
}

void TextInput::ReadInput() {
    const bool touchedElsewhere = std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
        return touch.phase == TouchPhase::Began && !Transform().Contains(touch.position);
    });
    // A touch that begins outside ends the editing before any key is looked at, so the keys of
    // that frame stay unconsumed here.
    if (touchedElsewhere || TakeKey(Key::Escape) || (!multiline && TakeKey(Key::Return))) {
        Unfocus();
    } else if (TakeKey(Key::Return)) {
        SetText(text + '\n');
    } else if (TakeKey(Key::Backspace) && !text.empty()) {
        SetText(Text::Left(text, Text::Length(text) - 1));
    } else if (!Input::TypedText().empty()) {
        SetText(text + Input::TypedText());
    }
}

void TextInput::Refresh() {
    if (label) {
        ShowEnd(*label, IsFocused() ? text + '|' : text);
    }
    if (placeholder) {
        placeholder->SetActive(text.empty() && !IsFocused());
    }
}

} // namespace Engine
