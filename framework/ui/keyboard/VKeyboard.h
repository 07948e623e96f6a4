#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/scene/animation/Curve.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "framework/ui/keyboard/VKeyboardLayoutData.h"
#include "framework/ui/keyboard/VKeyboardStyle.h"

namespace Talvek::VKeyboard {

class IKeyboardEventHandler;
class VKeyboardLayout;

enum class VKeyboardState { Closed, Opening, Opened, Closing };

/// The one on-screen keyboard. It collects the typed text and shows it, with a caret, in a label of the caller's.
class VKeyboard : public Engine::Component {
public:
    [[nodiscard]] static Engine::Ref<VKeyboard> Instance();
    [[nodiscard]] static VKeyboardState State();
    /// Nothing without a keyboard.
    [[nodiscard]] static std::optional<std::string> OutputString();

    /// Typing goes on from what `target` shows; without one the keyboard shows its own, empty panel.
    static void Open(const Engine::Ref<Engine::Label>& target, VKeyboardLayoutType layoutType, bool animated);
    static void Close(bool animated);
    static void SetStandard(VKeyboardStandard standard);
    [[nodiscard]] static VKeyboardStandard GetCurrentStandard();
    static void SetCanvasSortingOrder(int order);

    void Write(std::string_view text);
    void Erase();
    void Clear();
    /// Neither clears nor closes, and does nothing while the text is empty.
    void Submit() const;
    void SetTargetOutput(const Engine::Ref<Engine::Label>& label);

    /// These look in the current standard. A switch to a layout that is not there does nothing.
    void SwitchLayout(VKeyboardLayoutType type);
    [[nodiscard]] Engine::Ref<VKeyboardLayout> GetLayout(VKeyboardLayoutType type) const;
    [[nodiscard]] Engine::Ref<VKeyboardLayout> GetCurrentLayout() const { return currentLayout; }
    [[nodiscard]] const std::vector<Engine::Ref<VKeyboardLayout>>& Layouts() const { return layouts; }
    /// For the template: builds each of `layoutDataList` into `layoutContainer`. The first is the current one.
    void BuildLayouts();

    [[nodiscard]] const VKeyboardStyle& Style() const { return style; }
    [[nodiscard]] IKeyboardEventHandler& EventHandler() const;

    static inline Engine::Event<const std::string&> OnSubmit;
    static inline Engine::Event<const std::string&> OnValueChanged;
    static inline Engine::Event<> OnOpened;
    static inline Engine::Event<> OnClosed;
    static inline Engine::Event<VKeyboardLayoutType> OnLayoutChanged;
    static inline const Engine::Lifetime::Enrolment freshEvents{[] {
        OnSubmit.Clear();
        OnValueChanged.Clear();
        OnOpened.Clear();
        OnClosed.Clear();
        OnLayoutChanged.Clear();
    }};

    VKeyboardStyle style;
    Engine::Template keyboardLayoutTemplate;
    std::vector<VKeyboardLayoutData> layoutDataList;
    Engine::Ref<Engine::SceneObject> defaultOutputPanel;
    Engine::Ref<Engine::Label> defaultOutputText;
    /// Negative for no limit.
    int maxChars = -1;
    /// Seconds for a whole blink; at 0 there is no caret.
    float caretBlinkRate = 0.85F;
    std::string displayedTextFormatBlinkOn = "{0}<color=#AAAAAA>|</color>";
    std::string displayedTextFormatBlinkOff = "{0}<color=#FFFFFF>|</color>";
    Engine::Ref<Engine::Canvas> canvas;
    /// The part that slides.
    Engine::Ref<Engine::SceneObject> content;
    Engine::Ref<Engine::SceneObject> layoutContainer;
    Engine::Ref<Engine::Image> backgroundImage;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void Slide(Engine::Vec2 from, Engine::Vec2 to, Engine::Curve curve, void (VKeyboard::*finish)());
    void FinishOpening();
    void FinishClosing();
    void SetText(std::string text);
    void RefreshOutput();
    void RemoveCaret();

    std::vector<Engine::Ref<VKeyboardLayout>> layouts;
    Engine::Ref<VKeyboardLayout> currentLayout;
    std::string outputString;
    Engine::Ref<Engine::Label> targetOutput;
    /// What was last written to the target, to tell whether its owner has changed it since.
    std::string shownMarkup;
    Engine::Vec2 initialContentPosition;
    bool caretState = false;
    float caretTime = 0;
};

} // namespace Talvek::VKeyboard
