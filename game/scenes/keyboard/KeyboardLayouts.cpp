/*
 * Turns rows of letters, written as plain strings, into the key data of twelve layouts: four types
 * for each of three standards. A row is split into one key per character, and Layout adds the
 * special keys and sets out four lines. The layouts refer to each other only through the
 * behaviours of their special keys, so a layout without a key that leads on would trap the user in
 * it.
 */
#include "game/scenes/keyboard/KeyboardLayouts.h"

#include <array>
#include <string_view>

#include "engine/base/Text.h"

namespace Zelto {
namespace {

using namespace Talvek::VKeyboard;
using enum VKeyBehaviour;
using Keys = std::vector<VKeyData>;
using Rows = std::array<std::string, 3>;

constexpr float HalfKey = 53;

// Goes through the engine's text helpers instead of indexing bytes, since a letter such as "ü"
// takes two bytes in UTF-8 and would be torn apart.
Keys Characters(std::string_view row) {
    Keys keys;
    for (std::size_t i = 0; i < Engine::Text::Length(row); ++i) {
        keys.push_back({.Label = Engine::Text::Substring(row, i, 1)});
    }
    return keys;
}

Keys Between(VKeyData first, Keys keys, VKeyData last) {
    keys.insert(keys.begin(), std::move(first));
    keys.push_back(std::move(last));
    return keys;
}

// Acts as the finger goes down and does nothing on release. An empty icon gives an empty sprite,
// so that the label stands for the key.
VKeyData Special(std::string label, std::string_view icon, VKeyBehaviour onPress, float width = 15) {
    return {.Label = std::move(label),
            .Icon = icon.empty() ? Engine::Sprite() : Engine::Sprite::Icon(icon),
            .SpecialKey = true,
            .Width = width,
            .OnPressDown = onPress,
            .OnPressUp = None};
}

VKeyboardLayoutData Layout(VKeyboardStandard standard, VKeyboardLayoutType type, const Rows& rows, VKeyData shift,
                           VKeyData mode) {
    const VKeyData spacer{.Width = HalfKey, .OnPressDown = None, .OnPressUp = None};
    const VKeyData space{.Label = " ", .Width = 50, .OnPressDown = None};
    // Unlike the special keys, this one acts on release.
    const VKeyData submit{.Label = "Submit", .Width = 30, .OnPressDown = None, .OnPressUp = Submit};
    VKeyData erase = Special({}, "backspace", Erase);
    erase.OnLongPress = Clear;

    const Keys top = Characters(rows[0]);
    const Keys middle = Characters(rows[1]);
    return {.Standard = standard,
            .Type = type,
            .Line1 = top,
            .Line2 = middle.size() < top.size() ? Between(spacer, middle, spacer) : middle,
            .Line3 = Between(std::move(shift), Characters(rows[2]), std::move(erase)),
            .Line4 = {std::move(mode), space, submit}};
}

// Works on its own copy, so the lower-case rows of the caller stay as they are.
Rows Capitals(Rows rows) {
    for (std::string& row : rows) {
        row = Engine::Text::ToUpper(row);
    }
    return rows;
}

} // namespace

std::vector<VKeyboardLayoutData> KeyboardLayouts() {
    using enum VKeyboardStandard;
    using enum VKeyboardLayoutType;
    const std::array<std::pair<VKeyboardStandard, Rows>, 3> standards{{
        {Qwerty, {"qwertyuiop", "asdfghjkl", "zxcvbnm"}},
        {Azerty, {"azertyuiop", "qsdfghjklm", "wxcvbn'"}},
        {Qwertz, {"qwertzuiopü", "asdfghjklöä", "yxcvbnm"}},
    }};
    const Rows digits{"1234567890", "-/:;()&@+#", ".,?!'\"%"};
    const Rows accents{"àáâäãåæçèé", "êëìíîïñòóô", "öøœùûüß"};
    // Layout takes its keys by value and moves from those copies, so this key and the next can
    // serve in every round of the loop.
    const VKeyData toDigits = Special("123", {}, ToNumbers, 20);
    const VKeyData toLetters = Special("abc", {}, ToLowerLetters, 20);

    std::vector<VKeyboardLayoutData> layouts;
    for (const auto& [standard, letters] : standards) {
        layouts.push_back(Layout(standard, LowerLetter, letters, Special({}, "shift", ToUpperLetters), toDigits));
        layouts.push_back(
            Layout(standard, UpperLetter, Capitals(letters), Special({}, "shift", ToLowerLetters), toDigits));
        // Here the place of the shift key leads to the accents, and in the accents back to the
        // digits. From both, "abc" returns to the lower-case letters.
        layouts.push_back(Layout(standard, Numbers, digits, Special("éà", {}, ToSpecialChars), toLetters));
        layouts.push_back(Layout(standard, SpecialChars, accents, Special("123", {}, ToNumbers), toLetters));
    }
    return layouts;
}

} // namespace Zelto
