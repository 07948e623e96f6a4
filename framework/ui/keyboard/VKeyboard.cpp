/*
 * Keeps the typed text and mirrors it, with a blinking caret, into a target label, while sliding
 * the keyboard in and out. Each edit ends in SetText(), which stores the text, redraws the label
 * and tells the listeners. The state runs from Closed through Opening to Opened and back through
 * Closing, and the Finish methods complete a move whether or not it was animated. BuildLayouts()
 * must have filled the layouts before a switch can find one.
 */
#include "framework/ui/keyboard/VKeyboard.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Format.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Text.h"
#include "engine/scene/Time.h"
#include "engine/scene/animation/Tween.h"
#include "framework/ui/keyboard/VKeyboardEventHandler.h"
#include "framework/ui/keyboard/VKeyboardLayout.h"

namespace Talvek::VKeyboard {
namespace {

using Engine::Ref;
using Engine::Vec2;
using enum VKeyboardState;

constexpr Vec2 SlideOffset{0, -500};
constexpr float SlideSeconds = 0.2F;

Ref<VKeyboard> instance;
VKeyboardState state = Closed;
VKeyboardStandard currentStandard = VKeyboardStandard::Qwerty;

const Engine::Lifetime::Enrolment fresh([] {
    state = Closed;
    currentStandard = VKeyboardStandard::Qwerty;
});

} // namespace

Ref<VKeyboard> VKeyboard::Instance() {
    return instance;
}

VKeyboardState VKeyboard::State() {
    return state;
}

std::optional<std::string> VKeyboard::OutputString() {
    return instance ? std::optional(instance->outputString) : std::nullopt;
}

// On a keyboard that is already open or opening, this only swaps the target and the layout; no new
// slide starts.
void VKeyboard::Open(const Ref<Engine::Label>& target, VKeyboardLayoutType layoutType, bool animated) {
    if (!instance) {
        Engine::Log::Warning("VKeyboard - Open() there is no instance of VKeyboard");
        return;
    }
    VKeyboard& keyboard = *instance;
    keyboard.SetTargetOutput(target);
    keyboard.SwitchLayout(layoutType);
    if (state == Opening || state == Opened) {
        return;
    }
    // Stops a closing slide still under way, whose end would otherwise hide the canvas and set
    // Closed on the reopened keyboard.
    keyboard.StopAllRoutines();
    keyboard.canvas->SetEnabled(true);
    // Set before the redraw, because RefreshOutput() adds no caret while the state is Closed.
    state = Opening;
    keyboard.RefreshOutput();
    if (const Vec2 rest = keyboard.initialContentPosition; animated) {
        keyboard.Slide(rest + SlideOffset, rest, Engine::Curves::EaseOutExpo, &VKeyboard::FinishOpening);
    } else {
        keyboard.FinishOpening();
    }
}

void VKeyboard::Close(bool animated) {
    if (!instance || state == Closed || state == Closing) {
        return;
    }
    VKeyboard& keyboard = *instance;
    keyboard.StopAllRoutines();
    state = Closing;
    if (animated) {
        // Starts from wherever the content is now, so closing halfway through an opening slide
        // does not jump.
        keyboard.Slide(keyboard.content->Transform().AnchoredPosition(), keyboard.initialContentPosition + SlideOffset,
                       Engine::Curves::EaseInExpo, &VKeyboard::FinishClosing);
    } else {
        keyboard.FinishClosing();
    }
}

// Keeps the type that is shown, so Qwerty capitals become Azerty capitals. If the new standard has
// no layout of that type, the shown one stays.
void VKeyboard::SetStandard(VKeyboardStandard standard) {
    currentStandard = standard;
    if (instance && instance->currentLayout) {
        instance->SwitchLayout(instance->currentLayout->LayoutData().Type);
    }
}

VKeyboardStandard VKeyboard::GetCurrentStandard() {
    return currentStandard;
}

void VKeyboard::SetCanvasSortingOrder(int order) {
    if (instance) {
        instance->canvas->SetSortingOrder(order);
    }
}

void VKeyboard::Write(std::string_view text) {
    // Joined before it is cut, so the limit counts the whole text: with maxChars at 5, "abc" and
    // then "def" give "abcde".
    const std::string longer = outputString + std::string(text);
    SetText(maxChars < 0 ? longer : Engine::Text::Left(longer, static_cast<std::size_t>(maxChars)));
}

void VKeyboard::Erase() {
    if (!outputString.empty()) {
        SetText(Engine::Text::Left(outputString, Engine::Text::Length(outputString) - 1));
    }
}

void VKeyboard::Clear() {
    SetText({});
}

void VKeyboard::Submit() const {
    if (!outputString.empty()) {
        // A copy, because a listener may edit the text before the next one hears it.
        OnSubmit.Raise(std::string(outputString));
    }
}

// The order matters when the label is already the target: the caret must go before the text is
// read, or its bar would count as typed, and the reading must precede Clear(), which writes to the
// label. Listeners of OnValueChanged hear an empty text first, then the former one.
void VKeyboard::SetTargetOutput(const Ref<Engine::Label>& label) {
    RemoveCaret();
    const std::string formerText = label ? label->PlainText() : std::string();
    targetOutput = label ? label : defaultOutputText;
    defaultOutputPanel->SetActive(!label);
    Clear();
    if (label) {
        Write(formerText);
    }
}

void VKeyboard::SwitchLayout(VKeyboardLayoutType type) {
    const auto layout = GetLayout(type);
    if (!layout) {
        return;
    }
    // Hides the old layout before showing the new one, so that switching to the layout already
    // shown leaves it visible.
    std::exchange(currentLayout, layout)->Object().SetActive(false);
    layout->Object().SetActive(true);
    layout->Arrange();
    OnLayoutChanged.Raise(type);
}

Ref<VKeyboardLayout> VKeyboard::GetLayout(VKeyboardLayoutType type) const {
    const auto found = std::ranges::find_if(layouts, [type](const Ref<VKeyboardLayout>& layout) {
        return layout->LayoutData().Type == type && layout->LayoutData().Standard == currentStandard;
    });
    return found == layouts.end() ? nullptr : *found;
}

void VKeyboard::BuildLayouts() {
    backgroundImage->SetColor(style.BackgroundColor);
    for (const VKeyboardLayoutData& data : layoutDataList) {
        layoutContainer->AddChild("Layout", [&](Engine::SceneObject& root) {
            keyboardLayoutTemplate(root);
            // Asked before the layout joins the list, so only the first one built starts active,
            // in step with currentLayout below.
            root.SetActive(layouts.empty());
            layouts.emplace_back(root.Require<VKeyboardLayout>())->Setup(*this, data);
        });
    }
    currentLayout = layouts.empty() ? nullptr : layouts.front();
}

IKeyboardEventHandler& VKeyboard::EventHandler() const {
    return Object().Require<IKeyboardEventHandler>();
}

void VKeyboard::OnCreate() {
    if (instance) {
        Engine::Log::Warning("VKeyboard - OnCreate() several keyboards are not allowed");
        Object().Destroy();
        return;
    }
    instance = this;
    Object().KeepAcrossScenes();
    initialContentPosition = content->Transform().AnchoredPosition();
    canvas->SetEnabled(false);
}

void VKeyboard::OnStart() {
    // Someone may have opened it before its first frame.
    if (state == Closed) {
        Clear();
        FinishClosing();
    }
}

void VKeyboard::OnUpdate() {
    if (state != Opened) {
        return;
    }
    if (caretBlinkRate <= 0) {
        caretState = false;
        return;
    }
    caretTime += Engine::Time::Delta();
    // At a rate of 0.85 the caret is on for the first 0.425 seconds of a blink: a time of 1.0
    // leaves 0.15 and is on, 0.5 is off. The label is rewritten only when this changes.
    const bool on = std::fmod(caretTime, caretBlinkRate) < caretBlinkRate / 2;
    if (std::exchange(caretState, on) != on) {
        RefreshOutput();
    }
}

void VKeyboard::OnDisable() {
    if (IsDestroyed()) {
        instance = nullptr;
        state = Closed;
    }
}

void VKeyboard::Slide(Vec2 from, Vec2 to, Engine::Curve curve, void (VKeyboard::*finish)()) {
    const auto move = [this, from, to](float progress) {
        content->Transform().SetAnchoredPosition(Engine::Lerp(from, to, progress));
    };
    StartRoutine(Engine::Tween({SlideSeconds, std::move(curve)}, move, Engine::Bind(this, finish)));
}

// Sets the resting place even without a slide, since a closing slide cut short leaves the content
// part way.
void VKeyboard::FinishOpening() {
    content->Transform().SetAnchoredPosition(initialContentPosition);
    state = Opened;
    OnOpened.Raise();
}

void VKeyboard::FinishClosing() {
    state = Closed;
    canvas->SetEnabled(false);
    RemoveCaret();
    OnClosed.Raise();
}

// Listeners get the local text, not outputString, so an edit by one of them does not change what
// the next one hears.
void VKeyboard::SetText(std::string text) {
    outputString = text;
    caretTime = 0;
    RefreshOutput();
    OnValueChanged.Raise(text);
}

void VKeyboard::RefreshOutput() {
    if (!targetOutput) {
        return;
    }
    shownMarkup = Engine::Label::Escape(outputString);
    if (caretBlinkRate > 0 && state != Closed) {
        shownMarkup =
            Engine::Format(caretState ? displayedTextFormatBlinkOn : displayedTextFormatBlinkOff, {shownMarkup});
    }
    targetOutput->SetText(shownMarkup);
}

void VKeyboard::RemoveCaret() {
    // Text that differs from shownMarkup came from the label's owner, and is left alone.
    if (targetOutput && targetOutput->Text() == shownMarkup) {
        targetOutput->SetText(Engine::Label::Escape(outputString));
    }
}

} // namespace Talvek::VKeyboard
