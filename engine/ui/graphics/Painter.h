#pragma once

#include <optional>
#include <tuple>
#include <unordered_map>

#include "engine/system/drawing/DrawList.h"
#include "engine/system/drawing/Resample.h"
#include "engine/system/drawing/TextureCache.h"
#include "engine/ui/graphics/DrawOrder.h"
#include "engine/ui/graphics/Mesh.h"

namespace Engine {

/// A texture that is ready to be drawn. An empty one draws a plain surface.
struct Picture {
    TexturePtr texture;
    bool opaque = false;
};

/// What a shape is filled with: a colour, times a picture, times a gradient.
struct Brush {
    /// Runs from one point to another, and keeps its end colours beyond them.
    struct Ramp {
        Gradient gradient;
        Vec2 from;
        Vec2 to;
    };

    Color color = Colors::White;
    Picture picture;
    /// Where the whole picture lies.
    Rect pictureRect;
    std::optional<Ramp> ramp;
};

/// Turns the scene into a draw list. Each graphic paints with it in its own space, and it sees to place, clip and fade.
class Painter {
public:
    /// The list is good until the next call.
    [[nodiscard]] const DrawList& PaintScene();

    /// `placement` moves the mesh and its brush together.
    void Fill(const Mesh& mesh, const Brush& brush, const Affine& placement = {});
    /// Draws a whole texture, or a plain surface for none.
    void DrawTexture(const TexturePtr& texture, const Rect& rect, Color color);

    /// A texture scaled down to the pixels that `size` covers, so that it neither shimmers nor blurs.
    [[nodiscard]] Picture Prepare(const TexturePtr& texture, Vec2 size, Wash wash = {});
    /// A rounded rectangle with the cheapest edges that look smooth; `rect` should have been snapped.
    [[nodiscard]] Mesh Surface(const Rect& rect, float radius = 0) const;

    /// Whether any of `rect` can show.
    [[nodiscard]] bool IsVisible(const Rect& rect) const;
    /// The size of a window pixel.
    [[nodiscard]] Vec2 Pixel() const { return pixel; }
    /// The pixels to a unit at which to prepare pictures and text. It is exact for a graphic at rest, and moves in
    /// large steps while one grows or shrinks.
    [[nodiscard]] float Density() const { return density; }

    /// These move onto whole pixels, unless the graphic is turned or changes its scale. `SnapEdges` leaves no gap
    /// between neighbours; `SnapWhole` gives the same size wherever the rectangle lies.
    [[nodiscard]] Vec2 Snap(Vec2 point) const;
    [[nodiscard]] Rect SnapEdges(const Rect& rect) const;
    [[nodiscard]] Rect SnapWhole(const Rect& rect) const;

private:
    using Zooms = std::unordered_map<const Graphic*, float>;

    [[nodiscard]] bool Enter(const PlacedGraphic& place, Zooms& zooms);
    void Emit(std::span<const Mesh::Point> points, const Brush& brush, const Affine& transform, bool blended);

    DrawList list;
    TextureCache<Picture, std::tuple<int, int, Wash>> pictures;
    /// The scale of each scaled graphic in the last frame, if there was one.
    std::optional<Zooms> lastZooms;

    Affine toWindow;
    Affine fromWindow;
    Rect clip;
    PixelBox clipBox;
    Vec2 pixel;
    float density = 1;
    float alpha = 1;
    bool snaps = false;
};

} // namespace Engine
