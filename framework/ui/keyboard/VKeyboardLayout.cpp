/*
 * Builds four rows from the layout's data and links them vertically. Setup() creates the rows
 * once, while Arrange() sets the up and down links each time the layout is shown.
 */
#include "framework/ui/keyboard/VKeyboardLayout.h"

namespace Talvek::VKeyboard {

using Engine::Ref;

void VKeyboardLayout::Setup(VKeyboard& keyboard, VKeyboardLayoutData data) {
    layoutData = std::move(data);
    for (const auto* keys : {&layoutData.Line1, &layoutData.Line2, &layoutData.Line3, &layoutData.Line4}) {
        const int index = static_cast<int>(lines.size());
        auto& line = Object().AddChild(fmt::format("Line{}", index + 1), lineTemplate).Require<VKeyboardLine>();
        line.Setup(keyboard, index, *keys);
        lines.emplace_back(line);
    }
    defaultKey = lines.front()->FirstKey();
}

void VKeyboardLayout::Arrange() {
    // Must come first, as the links below are worked out from the keys' positions and sizes.
    Engine::Layout::Rebuild(Object());
    for (std::size_t row = 1; row < lines.size(); ++row) {
        const VKeyboardLine& upper = *lines[row - 1];
        const VKeyboardLine& lower = *lines[row];
        // Up and down are searched separately because they need not mirror each other: two keys
        // may both lead down to one wide key, which leads up to only one of them.
        for (const auto& key : upper.NavigableKeys()) {
            key->SetDownKey(lower.GetNavigableKeyAtPosition(key->Transform().LocalPosition().x));
        }
        for (const auto& key : lower.NavigableKeys()) {
            key->SetUpKey(upper.GetNavigableKeyAtPosition(key->Transform().LocalPosition().x));
        }
    }
}

Ref<VKey> VKeyboardLayout::FindKeyWithBehaviour(VKeyBehaviour behaviour) const {
    for (const auto& line : lines) {
        if (auto key = line->FindKeyWithBehaviour(behaviour)) {
            return key;
        }
    }
    return {};
}

Ref<VKey> VKeyboardLayout::FindKeyThatWrites(std::string_view text) const {
    for (const auto& line : lines) {
        for (const auto& key : line->NavigableKeys()) {
            // The match is exact, so "a" does not find a key labelled "A".
            if (key->HasBehaviour(VKeyBehaviour::Write) && key->Data()->Label == text) {
                return key;
            }
        }
    }
    return {};
}

} // namespace Talvek::VKeyboard
