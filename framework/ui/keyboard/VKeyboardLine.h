#pragma once

#include <vector>

#include "framework/ui/keyboard/VKey.h"

namespace Talvek::VKeyboard {

/// One row of keys.
class VKeyboardLine : public Engine::Component {
public:
    /// Builds the keys from `keyTemplate`, and links each to its left and right neighbours.
    void Setup(VKeyboard& keyboard, int row, const std::vector<VKeyData>& keyData);

    [[nodiscard]] int Index() const { return index; }
    /// From left to right, without the spacers.
    [[nodiscard]] std::vector<Engine::Ref<VKey>> NavigableKeys() const;
    [[nodiscard]] Engine::Ref<VKey> FirstKey() const;
    [[nodiscard]] Engine::Ref<VKey> LastKey() const;
    /// The key that spans `x` in the row's own space, or else the nearest.
    [[nodiscard]] Engine::Ref<VKey> GetNavigableKeyAtPosition(float x) const;
    [[nodiscard]] Engine::Ref<VKey> FindKeyWithBehaviour(VKeyBehaviour behaviour) const;

    Engine::Template keyTemplate;

private:
    int index = 0;
    std::vector<Engine::Ref<VKey>> keys;
};

} // namespace Talvek::VKeyboard
