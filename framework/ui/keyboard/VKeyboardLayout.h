#pragma once

#include <string_view>
#include <vector>

#include "framework/ui/keyboard/VKeyboardLine.h"

namespace Talvek::VKeyboard {

/// One set of rows, of one type in one standard.
class VKeyboardLayout : public Engine::Component {
public:
    /// Builds the rows from `lineTemplate`.
    void Setup(VKeyboard& keyboard, VKeyboardLayoutData data);
    /// Lays the active layout out now, and links each key to the ones above and below it.
    void Arrange();

    [[nodiscard]] const VKeyboardLayoutData& LayoutData() const { return layoutData; }
    [[nodiscard]] Engine::Ref<VKey> DefaultKey() const { return defaultKey; }
    /// Throws outside the layout.
    [[nodiscard]] VKeyboardLine& GetLine(int index) const { return *lines.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] Engine::Ref<VKey> FindKeyWithBehaviour(VKeyBehaviour behaviour) const;
    [[nodiscard]] Engine::Ref<VKey> FindKeyThatWrites(std::string_view text) const;

    Engine::Template lineTemplate;

private:
    VKeyboardLayoutData layoutData;
    std::vector<Engine::Ref<VKeyboardLine>> lines;
    Engine::Ref<VKey> defaultKey;
};

} // namespace Talvek::VKeyboard
