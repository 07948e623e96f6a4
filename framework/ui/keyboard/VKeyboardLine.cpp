/*
 * Creates one row's keys and answers which of them lies at a given position. Spacers stay in the
 * list of keys but are left out of the links and of the navigable keys.
 */
#include "framework/ui/keyboard/VKeyboardLine.h"

#include <algorithm>
#include <cmath>

namespace Talvek::VKeyboard {

using Engine::Ref;

void VKeyboardLine::Setup(VKeyboard& keyboard, int row, const std::vector<VKeyData>& keyData) {
    index = row;
    Ref<VKey> previous;
    for (const VKeyData& data : keyData) {
        auto& key = Engine::Instantiate(keyTemplate, Object()).Require<VKey>();
        key.Setup(keyboard, *this, data);
        if (key.IsNavigable()) {
            // The exchange hands over the former key and remembers this one. For A, a spacer and
            // B, the spacer is passed over and B is linked to A.
            key.SetLeftKey(std::exchange(previous, key));
        }
        keys.emplace_back(key);
    }
}

std::vector<Ref<VKey>> VKeyboardLine::NavigableKeys() const {
    auto navigable = keys;
    std::erase_if(navigable, [](const Ref<VKey>& key) { return !key->IsNavigable(); });
    return navigable;
}

Ref<VKey> VKeyboardLine::FirstKey() const {
    const auto navigable = NavigableKeys();
    return navigable.empty() ? nullptr : navigable.front();
}

Ref<VKey> VKeyboardLine::LastKey() const {
    const auto navigable = NavigableKeys();
    return navigable.empty() ? nullptr : navigable.back();
}

Ref<VKey> VKeyboardLine::GetNavigableKeyAtPosition(float x) const {
    const auto navigable = NavigableKeys();
    const auto distance = [x](const Ref<VKey>& key) { return std::abs(key->Transform().LocalPosition().x - x); };
    // A key 40 wide at x = 50 covers 30 to 70, both ends included.
    auto found = std::ranges::find_if(
        navigable, [&](const Ref<VKey>& key) { return distance(key) <= key->Transform().Size().x / 2; });
    if (found == navigable.end()) {
        // For a gap: keys 20 wide at 10 and 50 both miss x = 28, and the first wins with 18
        // against 22. A row without navigable keys gives null.
        found = std::ranges::min_element(navigable, {}, distance);
    }
    return found == navigable.end() ? nullptr : *found;
}

Ref<VKey> VKeyboardLine::FindKeyWithBehaviour(VKeyBehaviour behaviour) const {
    const auto found =
        std::ranges::find_if(keys, [behaviour](const Ref<VKey>& key) { return key->HasBehaviour(behaviour); });
    return found == keys.end() ? nullptr : *found;
}

} // namespace Talvek::VKeyboard
