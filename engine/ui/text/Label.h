#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/system/drawing/Font.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

struct TextStyle {
    bool operator==(const TextStyle&) const = default;

    float size = 48;
    FontWeight weight = FontWeight::Bold;
    /// Where the text sits in its rectangle.
    Vec2 alignment = Anchor::Center;
    bool wrap = true;
    /// A text that does not fit its rectangle shrinks, down to this fraction of its size.
    float minScale = 0.5F;
    /// What does not fit even then is cut at its start rather than at its end, so that the end shows, where a typed
    /// text has its caret.
    bool keepsEndInView = false;
};

/// Shows text with markup: <b>, <u>, <color=#RRGGBB>, <size=80%>, <link="id">, <sprite name="icon"> and <noparse>.
/// Whatever is not a well-formed tag shows as it stands.
class Label : public Graphic, public ILayoutSource {
public:
    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    explicit Label(std::string text = {}, TextStyle style = {});
    ~Label() override;

    /// Markup that shows exactly `plain`, whatever it holds.
    [[nodiscard]] static std::string Escape(std::string_view plain);

    [[nodiscard]] const std::string& Text() const { return text; }
    void SetText(std::string value);
    /// The text without its tags.
    [[nodiscard]] std::string PlainText() const;

    [[nodiscard]] const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    void SetFontSize(float size);

    /// The rest keeps its room but does not show.
    [[nodiscard]] int MaxVisibleCharacters() const { return maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { Changes::SetLook(maxVisibleCharacters, count); }

    /// The id of the link at a point of the screen.
    [[nodiscard]] std::optional<std::string> LinkAt(Vec2 worldPoint) const;
    /// Whether the text spills out of its rectangle even at its smallest.
    [[nodiscard]] bool Overflows() const;

    [[nodiscard]] Extent Measure(Axis axis) const override;
    void Paint(Painter& painter, const Rect& rect) const override;

private:
    class Cache;

    [[nodiscard]] Cache& Cached() const;

    std::string text;
    TextStyle style;
    int maxVisibleCharacters = AllCharacters;
    mutable std::unique_ptr<Cache> cache;
};

} // namespace Engine
