/*
 * Paints a sprite or a plain surface by building one mesh and filling it with one or more brushes.
 * `Image::Paint` fits and snaps the rectangle, has `Shape` work corners, outline and fill amount
 * into the mesh, and then chooses between a tiled mask, a nine-slice, a whole picture and a plain
 * surface. The tiled and sliced ways crop that same mesh for each piece, so that corners and fill
 * run on across the pieces.
 */
#include "engine/ui/graphics/Image.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/ui/graphics/Painter.h"

namespace Engine {
namespace {

/// Keeps a mask that is far too small for its image from costing thousands of tiles.
constexpr float MinTileShare = 1.F / 48;

// A shape of 200 by 100 in a rectangle of 100 by 100 is scaled by 0.5, the smaller ratio, and
// centred at 100 by 50. Neither side of the shape may be 0.
Rect FitInside(const Rect& rect, Vec2 shape) {
    const Vec2 size = shape * std::min(rect.size.x / shape.x, rect.size.y / shape.y);
    return {rect.Center() - size / 2, size};
}

std::optional<Brush::Ramp> RampOf(const GradientFill* fill, const Rect& rect) {
    if (!fill || !fill->IsEnabled()) {
        return std::nullopt;
    }
    const float radians = fill->Angle() * std::numbers::pi_v<float> / 180;
    const Vec2 direction(std::sin(radians), -std::cos(radians));
    // Half the rectangle's extent along the direction, so the ramp spans it exactly at any angle.
    // At 0 degrees and a height of 60 it points 30 downward, which puts the first colour on the
    // top edge.
    const Vec2 reach = direction * (std::abs(direction.x) * rect.size.x + std::abs(direction.y) * rect.size.y) / 2;
    return Brush::Ramp{fill->Gradient(), rect.Center() - reach, rect.Center() + reach};
}

Wash WashOf(const Material& material) {
    if (material.shader != Material::Shader::Washed) {
        return {};
    }
    return {Clamp01(material.Get<float>("_IsActive")), Clamp01(material.Get<float>("_WhiteFactor"))};
}

/// One of the three stretches of a nine-slice along an axis, and where the whole picture would lie at its scale.
struct Slice {
    float start = 0;
    float length = 0;
    float pictureStart = 0;
    float pictureLength = 0;
};

// The outer stretches keep their length in the texture and the middle takes the rest. A texture of
// 100 with borders of 20, shown over 200, gives 20, 160 and 20. When the borders do not fit they
// shrink alike: over a length of 30 they are scaled by 0.75 to 15 each.
std::vector<Slice> Slices(float start, float length, float textureLength, float before, float after) {
    const float squeeze = std::min(length / (before + after), 1.F);
    const std::array source{0.F, before, textureLength - after, textureLength};
    const std::array target{start, start + before * squeeze, start + length - after * squeeze, start + length};

    std::vector<Slice> slices;
    for (std::size_t index = 0; index < 3; ++index) {
        const float shown = target.at(index + 1) - target.at(index);
        // Stretches without length are left out, so the list may hold fewer than three.
        if (shown > 0) {
            // The lower bound keeps a stretch with no length in the texture from dividing by 0.
            const float stretch = shown / std::max(source.at(index + 1) - source.at(index), 0.01F);
            // The picture is laid out as if all of it had this stretch's scale. In the example
            // above, the middle shows 60 over 160, so from a start of 0 the whole picture would
            // begin at about -33 and be 267 long.
            slices.push_back(
                {target.at(index), shown, target.at(index) - source.at(index) * stretch, textureLength * stretch});
        }
    }
    return slices;
}

void PaintSliced(Painter& painter, const Mesh& shape, Brush brush, const Sprite& sprite) {
    // Copied first, because the loop overwrites `brush.pictureRect` for each piece.
    const Rect rect = brush.pictureRect;
    const Vec2 size = sprite.Size();
    const Insets& border = sprite.border;
    for (const Slice& row : Slices(rect.min.y, rect.size.y, size.y, border.bottom, border.top)) {
        for (const Slice& column : Slices(rect.min.x, rect.size.x, size.x, border.left, border.right)) {
            brush.pictureRect = {{column.pictureStart, row.pictureStart}, {column.pictureLength, row.pictureLength}};
            painter.Fill(shape.Crop({{column.start, row.start}, {column.length, row.length}}), brush);
        }
    }
}

void PaintMasked(Painter& painter, const Mesh& shape, Brush brush, const Material& material) {
    const auto mask = material.Get<Sprite>("_MaskTex");
    if (!mask) {
        return;
    }
    const Rect rect = brush.pictureRect;
    const auto shares = material.Get<Material::Vec4>("_OnMainTextureMaskUV", {1, 1, 0, 0});
    // A share that is not finite counts as 1, one tile over the whole side. The lower bound also
    // catches 0 and negative shares, with which the loops below would not advance.
    const auto limit = [](float share) { return std::isfinite(share) ? std::max(share, MinTileShare) : 1; };
    const Vec2 share(limit(shares[0]), limit(shares[1]));
    const Vec2 tile = painter.SnapWhole({{}, rect.size * share}).size;
    const auto heightOf = [&](const std::string& name, float usual) {
        return rect.min + Vec2(0, rect.size.y * material.Get(name, usual));
    };

    brush.picture = painter.Prepare(mask.texture, tile);
    // Replaces the ramp that a `GradientFill` may have put into the brush.
    brush.ramp = {{{material.Get("_ColorA", Colors::White), material.Get("_ColorB", Colors::White)}},
                  heightOf("_ColorStart", 0),
                  heightOf("_ColorEnd", 1)};
    const auto fraction = [](float tiles) { return tiles - std::floor(tiles); };
    // The grid starts at or before the edge, so an offset leaves no gap: 0.25 starts it at -0.25
    // tiles, and -0.25 at -0.75. Whole tiles of offset change nothing.
    const Vec2 first(-fraction(shares[2]), -fraction(shares[3]));
    for (Vec2 index = first; index.y * tile.y < rect.size.y; ++index.y) {
        for (index.x = first.x; index.x * tile.x < rect.size.x; ++index.x) {
            brush.pictureRect = {rect.min + index * tile, tile};
            painter.Fill(shape.Crop(brush.pictureRect), brush);
        }
    }
}

} // namespace

void Image::Paint(Painter& painter, const Rect& rect) const {
    const Engine::Sprite& shown = DisplayedSprite();
    const bool sliced = shown && shown.border != Insets{};
    // A nine-slice ignores `preserveAspect` and fills the whole rectangle.
    const Rect exact = shown && preserveAspect && !sliced ? FitInside(rect, shown.Size()) : rect;
    if (!painter.IsVisible(exact) || (fill != FillMethod::None && fillAmount <= 0)) {
        return;
    }
    const Rect area = shown || cornerRadius > 0 ? painter.SnapWhole(exact) : painter.SnapEdges(exact);
    const Mesh shape = Shape(painter, area);

    Brush brush{.color = Color(), .pictureRect = area, .ramp = RampOf(Object().Get<GradientFill>(), area)};
    // The mask goes before the sprite, which then only affects the area and the shape.
    if (material.shader == Engine::Material::Shader::Masked) {
        PaintMasked(painter, shape, brush, material);
    } else if (sliced) {
        brush.picture = painter.Prepare(shown.texture, shown.Size(), WashOf(material));
        PaintSliced(painter, shape, brush, shown);
    } else if (shown) {
        brush.picture = painter.Prepare(shown.texture, exact.size, WashOf(material));
        painter.Fill(shape, brush);
    } else {
        // There is no picture to wash, so the wash falls on the colour itself.
        brush.color = WashOf(material).Apply(brush.color);
        painter.Fill(shape, brush);
    }
}

// A partial fill cuts the whole shape, except for a ring and a plain rounded bar, which are built
// at their filled size.
Mesh Image::Shape(const Painter& painter, const Rect& area) const {
    const Vec2 pixel = painter.Pixel();
    const bool plain = !DisplayedSprite();
    const bool outlined = plain && outlineWidth > 0;
    const auto whole = [&](const Rect& rect) {
        return outlined ? Mesh::Frame(rect, cornerRadius, outlineWidth, pixel) : painter.Surface(rect, cornerRadius);
    };
    if (fill == FillMethod::None || fillAmount >= 1) {
        return whole(area);
    }

    if (fill == FillMethod::Radial) {
        const float radius = std::min(area.size.x, area.size.y) / 2;
        // The pixel of tolerance lets a nearly round frame count: in an area of 100 by 100 with
        // pixels of 1, a corner radius of 49 is enough.
        const bool isRing = outlined && cornerRadius + pixel.x >= std::max(area.size.x, area.size.y) / 2;
        return isRing ? Mesh::Arc(area.Center(), radius, std::min(outlineWidth, radius), fillAmount, pixel)
                      : whole(area).Sector(area.Center(), fillAmount, pixel.x);
    }

    const bool across = fill == FillMethod::Horizontal;
    const Vec2 filled = area.size * (across ? Vec2(fillAmount, 1) : Vec2(1, fillAmount));
    // The half-plane lies on the fill's edge and faces left or down, toward the part that stays.
    const HalfPlane cut{area.min + filled, across ? Vec2(-1, 0) : Vec2(0, -1)};
    if (!plain || outlined || cornerRadius <= 0) {
        return whole(area).Cut(cut, across ? pixel.x : pixel.y);
    }
    // A rounded bar keeps both of its round ends, and shrinks to a dot when there is no room for them.
    const float thickness = std::min(across ? filled.y : filled.x, cornerRadius * 2);
    // A bar of 100 by 20 with a radius of 10, filled to 0.05, is 5 wide and lacks 15 of its
    // thickness, so it becomes a dot of 5 by 5 on the bar's middle line. At 0.5 nothing is missing
    // and it is 50 by 20.
    const float missing = std::max(thickness - (across ? filled.x : filled.y), 0.F);
    const Vec2 squeeze = across ? Vec2(0, missing) : Vec2(missing, 0);
    return whole({area.min + squeeze / 2, filled - squeeze});
}

} // namespace Engine
