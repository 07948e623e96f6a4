#pragma once

#include <optional>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/pointer/PointerEvents.h"
#include "engine/ui/text/Label.h"
#include "framework/ui/keyboard/VKeyboardLayoutData.h"

namespace Talvek::VKeyboard {

class VKeyboard;
class VKeyboardLine;

/// One key of the on-screen keyboard.
class VKey : public Engine::Component, public Engine::IPressHandler {
public:
    static constexpr float LongPressTimeThreshold = 0.6F;

    /// Dresses the key in the keyboard's style, and removes the parts that it has no use for.
    void Setup(VKeyboard& owner, VKeyboardLine& row, VKeyData keyData);
    [[nodiscard]] const std::optional<VKeyData>& Data() const { return data; }
    [[nodiscard]] Engine::Ref<VKeyboardLine> Line() const { return line; }
    [[nodiscard]] bool IsDown() const { return isDown; }

    [[nodiscard]] bool HasBehaviour(VKeyBehaviour behaviour) const;
    [[nodiscard]] bool IsSubmitButton() const { return HasBehaviour(VKeyBehaviour::Submit); }
    [[nodiscard]] bool ShouldHighlight() const { return HasBehaviour(VKeyBehaviour::Highlight); }
    [[nodiscard]] bool IsNavigable() const { return data && (!data->Label.empty() || data->Icon); }

    [[nodiscard]] Engine::Ref<VKey> LeftKey() const { return leftKey; }
    [[nodiscard]] Engine::Ref<VKey> RightKey() const { return rightKey; }
    [[nodiscard]] Engine::Ref<VKey> UpKey() const { return upKey; }
    [[nodiscard]] Engine::Ref<VKey> DownKey() const { return downKey; }
    /// Left and right link both ways; up and down one way only.
    void SetLeftKey(const Engine::Ref<VKey>& key);
    void SetRightKey(const Engine::Ref<VKey>& key);
    void SetUpKey(const Engine::Ref<VKey>& key) { upKey = key; }
    void SetDownKey(const Engine::Ref<VKey>& key) { downKey = key; }

    void Select() const;
    /// Also lets go of the key.
    void Unselect();
    /// Lets go of a held key without its release doing anything.
    void LetGo();
    void StartHighlight() const;
    void StopHighlight() const;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    /// Acts only while the keyboard is open and within a finger's reach. A held key is let go without acting as soon
    /// as it is not, so that nothing that a cover hides or a closing keyboard takes away is typed or erased later. A
    /// cancelled touch only lets go.
    void OnPointerUp(const Engine::PointerEvent& event) override;

    Engine::Event<> OnPressDown;
    Engine::Event<> OnPressUp;
    Engine::Event<> OnLongPress;

    /// Each of these has an object of its own, except the layout element.
    Engine::Ref<Engine::Label> labelText;
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::LayoutElement> layoutElement;
    /// The preview above a held key.
    Engine::Ref<Engine::SceneObject> highlightObject;
    Engine::Ref<Engine::Label> highlightText;
    Engine::Ref<Engine::Image> highlightIconImage;
    Engine::Ref<Engine::Image> SelectedImage;

private:
    void OnUpdate() override;
    void OnDisable() override { LetGo(); }
    [[nodiscard]] bool CanAct() const;
    void SetupLabel();
    void SetupIcon();
    void SetupBackground();

    std::optional<VKeyData> data;
    Engine::Ref<VKeyboard> keyboard;
    Engine::Ref<VKeyboardLine> line;
    Engine::Ref<VKey> leftKey;
    Engine::Ref<VKey> rightKey;
    Engine::Ref<VKey> upKey;
    Engine::Ref<VKey> downKey;
    bool isDown = false;
    bool longPressed = false;
    float pressTime = 0;
};

} // namespace Talvek::VKeyboard
