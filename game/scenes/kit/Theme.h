#pragma once

#include "engine/base/Color.h"
#include "engine/ui/text/Label.h"

/// The game's colours, sizes and text styles. Sizes are in screen units, of which the screen is 1080 wide.
namespace Zelto::Theme {

using Engine::Color;

inline constexpr Color SkyTop = Color::Hex(0x6A4BF0);
inline constexpr Color SkyBottom = Color::Hex(0x2F8FE8);

inline constexpr Color White = Engine::Colors::White;
inline constexpr Color Ink = Color::Hex(0x2A2060);
inline constexpr Color Muted = Color::Hex(0x716B9A);
inline constexpr Color Accent = Color::Hex(0x5B43E0);
inline constexpr Color Lavender = Color::Hex(0xECE9FB);
inline constexpr Color Track = Color::Hex(0xE2DFF3);
inline constexpr Color Green = Color::Hex(0x2FBF71);
inline constexpr Color Mint = Color::Hex(0x5CE89A);
inline constexpr Color Amber = Color::Hex(0xFFB020);
inline constexpr Color Gold = Color::Hex(0xE08A00);
inline constexpr Color Red = Color::Hex(0xF0506E);
/// Darkens the sky behind a counter, an empty slot or a round button.
inline constexpr Color Glass = Color::Hex(0x1C1260, 0.36F);
/// Darkens the screen behind a popup.
inline constexpr Color Veil = Color::Hex(0x140C3C, 0.72F);

inline constexpr float Margin = 48;
inline constexpr float Gap = 28;
inline constexpr float CardRadius = 44;
inline constexpr float ButtonRadius = 40;
inline constexpr float ButtonHeight = 136;
/// How much of its darker side shows under a card, a tile or a button.
inline constexpr float EdgeDepth = 10;
inline constexpr float RoundButtonSize = 96;
inline constexpr float HeaderHeight = 176;
/// A radius that makes any surface a pill or a disc.
inline constexpr float Round = 10000;

/// Something that stands out from its background, and the colour of what is written on it.
struct Raised {
    Color face;
    Color edge;
    Color content;
};

inline constexpr Raised Primary{Green, Color::Hex(0x1F9455), White};
inline constexpr Raised Costly{Amber, Color::Hex(0xD18A00), Ink};
inline constexpr Raised Alarming{Red, Color::Hex(0xC23653), White};
inline constexpr Raised Plain{White, Color::Hex(0xCFCAE6), Accent};
/// The lesser choice on a white sheet.
inline constexpr Raised Quiet{Lavender, Color::Hex(0xCFCAE6), Accent};
inline constexpr Raised Cream{Color::Hex(0xFFF1C9), Color::Hex(0xE8CF8C), Color::Hex(0x8A6400)};

struct TextLook {
    [[nodiscard]] constexpr TextLook In(Color other) const { return {style, other}; }

    [[nodiscard]] constexpr TextLook Sized(float size) const {
        TextLook look = *this;
        look.style.size = size;
        return look;
    }

    [[nodiscard]] constexpr TextLook Aligned(Engine::Vec2 alignment) const {
        TextLook look = *this;
        look.style.alignment = alignment;
        return look;
    }

    Engine::TextStyle style;
    Color color = Ink;
};

inline constexpr TextLook Title{{.size = 68}};
inline constexpr TextLook Heading{{.size = 56, .wrap = false}};
inline constexpr TextLook Caption{{.size = 48, .wrap = false}};
inline constexpr TextLook Body{{.size = 44, .weight = Engine::FontWeight::Medium}, Muted};
inline constexpr TextLook Small{{.size = 36}, Muted};

} // namespace Zelto::Theme
