#pragma once

#include <optional>

#include "engine/ui/controls/TextInput.h"
#include "engine/ui/graphics/Image.h"

namespace Talvek::BugReport {

/// Colours the icon and the border of the text field on its object, by whether that is focused, filled or neither.
class EnhancedInputField : public Engine::Component {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> border;
    Engine::Color iconSelectedColor = Engine::Colors::White;
    Engine::Color borderSelectedColor = Engine::Colors::White;
    Engine::Color iconUnselectedColor = Grey;
    Engine::Color borderUnselectedColor = Grey;
    Engine::Color iconFilledColor = Engine::Colors::Black;
    Engine::Color borderFilledColor = Engine::Colors::Black;

private:
    static constexpr Engine::Color Grey{0.5F, 0.5F, 0.5F, 1};

    void OnCreate() override { input = Object().Require<Engine::TextInput>(); }
    void OnUpdate() override;

    Engine::Ref<Engine::TextInput> input;
    /// Unknown at first, so that the first frame colours the field.
    std::optional<bool> isFocused;
};

} // namespace Talvek::BugReport
