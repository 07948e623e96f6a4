/*
 * Walks the graphics in draw order and turns the meshes they fill into window-space vertices in a
 * draw list. Enter sets the transform, clip, pixel size, density and alpha for one graphic, and
 * everything that graphic calls while it paints reads this state, so these calls make sense only
 * during its Paint. Fill splits a mesh where its gradient bends, chooses between blended and
 * unblended drawing, and hands the points to Emit. Scales are compared from frame to frame to tell
 * moving graphics from resting ones, as only those at rest are snapped and drawn at exact density.
 */
#include "engine/ui/graphics/Painter.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/base/Log.h"
#include "engine/system/device/Screen.h"

namespace Engine {
namespace {

// Half of one part in 255; anything fainter is skipped.
constexpr float MinAlpha = 0.5F / 255;
/// Below this many pixels, drawing without blending saves less than the batch that it breaks.
constexpr float MinUnblendedArea = 40'000;
// A floor for the zoom of a moving graphic, so that its density stops falling as it shrinks
// towards nothing.
constexpr float MinMovingZoom = 0.25F;
constexpr int MaxPictureSide = 4096;

// Halves go up for negative values too, -2.5 to -2, so a shift by whole pixels never changes how a
// point rounds.
Vec2 Round(Vec2 point) {
    return {std::floor(point.x + 0.5F), std::floor(point.y + 0.5F)};
}

// The y axis flips: up on the screen is down in the window.
Affine ScreenToWindow() {
    return {{Screen::Scale(), 0}, {0, -Screen::Scale()}, Screen::ToWindow({})};
}

/// Points along a ramp, and measures 0 at its start and 1 at its end.
HalfPlane Ruler(const Brush::Ramp& ramp) {
    const Vec2 span = ramp.to - ramp.from;
    // The lower bound avoids a division by zero when both ends coincide; the ruler then measures 0
    // everywhere.
    return {ramp.from, span / std::max(span.SquaredLength(), 1e-6F)};
}

/// Colours blend evenly between vertices, so a mesh needs vertices wherever its ramp bends.
Mesh SplitAtStops(Mesh mesh, const Brush::Ramp& ramp) {
    const HalfPlane ruler = Ruler(ramp);
    const std::size_t stops = ramp.gradient.colors.size();
    // Stops are evenly spaced, three of them at 0, 0.5 and 1. The end stops count as well, since
    // the colour stays constant beyond them.
    for (std::size_t stop = 0; stops > 1 && stop < stops; ++stop) {
        const float amount = static_cast<float>(stop) / static_cast<float>(stops - 1);
        const HalfPlane beyond{Lerp(ramp.from, ramp.to, amount), ruler.normal};
        // The mesh must have points for this, which the area test in Fill ensures.
        const auto [low, high] =
            std::ranges::minmax(mesh.Points() | std::views::transform([&](const Mesh::Point& point) {
                                    return beyond.Distance(point.position);
                                }));
        // In the ruler's measure, a hundredth of the ramp: a mesh that barely crosses a stop is
        // not worth cutting.
        constexpr float Slack = 0.01F;
        if (low < -Slack && high > Slack) {
            Mesh split = mesh.Cut(beyond);
            split.Add(mesh.Cut(beyond.Opposite()));
            mesh = std::move(split);
        }
    }
    return mesh;
}

bool IsOpaque(const Brush& brush) {
    const auto isSolid = [](Color color) { return color.a >= 1; };
    return isSolid(brush.color) && (!brush.picture.texture || brush.picture.opaque) &&
           (!brush.ramp || std::ranges::all_of(brush.ramp->gradient.colors, isSolid));
}

} // namespace

const DrawList& Painter::PaintScene() {
    list.Clear();
    Zooms zooms;
    for (const PlacedGraphic& place : GraphicsInDrawOrder()) {
        if (Enter(place, zooms)) {
            Log::Guard([&] { place.graphic->Paint(*this, place.rect); });
        }
    }
    // Replaced only after the loop, since Enter compares with the previous frame. Graphics that
    // are gone or back at scale 1 drop out here.
    lastZooms = std::move(zooms);
    pictures.EndFrame();
    return list;
}

bool Painter::Enter(const PlacedGraphic& place, Zooms& zooms) {
    alpha = place.alpha;
    // A determinant that is zero, subnormal, infinite or NaN would spoil the inverse and the pixel
    // size below.
    if (alpha * place.graphic->Color().a < MinAlpha || !std::isnormal(place.toWorld.Determinant())) {
        return false;
    }
    const Affine screenToWindow = ScreenToWindow();
    toWindow = screenToWindow * place.toWorld;
    fromWindow = toWindow.Inverse();
    pixel = {1 / toWindow.xAxis.Length(), 1 / toWindow.yAxis.Length()};

    const Rect exactClip = screenToWindow.Bounds(place.clip);
    // Both edges are rounded, not the size, so clips that touch still touch: 10.4 to 20.6 becomes
    // 10 to 21.
    clip = {Round(exactClip.min), Round(exactClip.Max()) - Round(exactClip.min)};
    if (!(clip.size.x > 0 && clip.size.y > 0)) {
        return false;
    }
    clipBox = {static_cast<int>(clip.min.x), static_cast<int>(clip.min.y), static_cast<int>(clip.Max().x),
               static_cast<int>(clip.Max().y)};

    const Vec2 scale(place.toWorld.xAxis.Length(), place.toWorld.yAxis.Length());
    const float exactZoom = std::max(scale.x, scale.y);
    // Rounding noise around 1 must not count as a change of scale.
    const float zoom = std::abs(exactZoom - 1) < 1e-4F ? 1 : exactZoom;
    bool atRest = true;
    if (zoom != 1) {
        zooms[place.graphic] = zoom;
        // In the very first frame everything is at rest. Later, a scaled graphic must have had
        // exactly this zoom in the last frame, so one that has just appeared counts as moving.
        atRest = !lastZooms || (lastZooms->contains(place.graphic) && lastZooms->at(place.graphic) == zoom);
    }
    if (!atRest) {
        // The next frame tells whether it has come to rest, and then draws it sharp.
        Changes::MarkLook();
    }
    // A moving zoom is rounded up to a half power of two, 1.2 to about 1.41, so prepared pictures
    // can be reused over many frames.
    density =
        Screen::Scale() * (atRest ? zoom : std::exp2(std::ceil(std::log2(std::max(zoom, MinMovingZoom)) * 2) / 2));
    snaps = atRest && place.toWorld.xAxis.y == 0 && place.toWorld.yAxis.x == 0;
    return true;
}

void Painter::Fill(const Mesh& mesh, const Brush& brush, const Affine& placement) {
    const Affine transform = toWindow * placement;
    const Rect shown = transform.Bounds(mesh.Bounds()).Intersection(clip);
    const float area = shown.size.x * shown.size.y;
    // Negated so that a NaN area is rejected too.
    if (!(area > 0) || alpha * brush.color.a < MinAlpha) {
        return;
    }
    const Mesh split = brush.ramp ? SplitAtStops(mesh, *brush.ramp) : Mesh();
    // A view without a copy, so `split` has to live until the points are emitted.
    const std::span points = (brush.ramp ? split : mesh).Points();
    if (area < MinUnblendedArea || alpha < 1 || !IsOpaque(brush)) {
        Emit(points, brush, transform, true);
        return;
    }

    std::vector<Mesh::Point> solid;
    std::vector<Mesh::Point> fading;
    for (std::size_t first = 0; first < points.size(); first += 3) {
        const auto triangle = points.subspan(first, 3);
        // One corner below full coverage is enough to make the whole triangle need blending.
        auto& group = std::ranges::min(triangle, {}, &Mesh::Point::coverage).coverage >= 1 ? solid : fading;
        group.insert(group.end(), triangle.begin(), triangle.end());
    }
    Emit(solid, brush, transform, false);
    Emit(fading, brush, transform, true);
}

void Painter::Emit(std::span<const Mesh::Point> points, const Brush& brush, const Affine& transform, bool blended) {
    const Color tint = brush.color.WithAlpha(brush.color.a * alpha);
    const PackedColor solid = Pack(tint);
    const HalfPlane ruler = brush.ramp ? Ruler(*brush.ramp) : HalfPlane();
    const Rect& area = brush.pictureRect;

    auto vertex = list.Append({brush.picture.texture, clipBox, blended}, points.size()).begin();
    // The ramp and the picture are measured at the untransformed position, which is how
    // `placement` moves them with the mesh.
    for (const auto& [position, coverage] : points) {
        vertex->position = transform.Apply(position);
        if (coverage >= 1 && !brush.ramp) {
            vertex->color = solid;
        } else if (coverage > 0) {
            const Color color = brush.ramp ? tint * brush.ramp->gradient.At(Clamp01(ruler.Distance(position))) : tint;
            vertex->color = Pack(color.WithAlpha(color.a * coverage));
        }
        if (brush.picture.texture) {
            // Soft edges reach half a pixel beyond the rectangle; clamping repeats the picture's
            // border there. v runs down from the top. The picture rectangle must not be empty.
            vertex->uv = {Clamp01((position.x - area.min.x) / area.size.x),
                          Clamp01((area.Max().y - position.y) / area.size.y)};
        }
        ++vertex;
    }
}

void Painter::DrawTexture(const TexturePtr& texture, const Rect& rect, Color color) {
    if (IsVisible(rect)) {
        const Rect snapped = SnapWhole(rect);
        // The picture is prepared for the unsnapped size, which Prepare rounds to whole pixels
        // itself, as SnapWhole does.
        Fill(Surface(snapped), {.color = color, .picture = Prepare(texture, rect.size), .pictureRect = snapped});
    }
}

Picture Painter::Prepare(const TexturePtr& texture, Vec2 size, Wash wash) {
    if (!texture) {
        return {};
    }
    // Never larger than the texture and never below 1: 300 wanted of 256 gives 256.
    const auto fit = [](float wanted, int available) {
        const auto limit = static_cast<float>(std::min(available, MaxPictureSide));
        return wanted > 1 ? static_cast<int>(std::min(wanted, limit)) : 1;
    };
    const Vec2 wanted = Round(size * density);
    const int width = fit(wanted.x, texture->Width());
    const int height = fit(wanted.y, texture->Height());
    const bool unchanged = width == texture->Width() && height == texture->Height() && wash == Wash{};

    // The cache must not hold the texture itself, which would then never go.
    const Picture& made = pictures.Get(texture, {width, height, wash}, unchanged ? 0 : width * height, [&] {
        const TexturePtr copy = unchanged ? nullptr : Resample(*texture, width, height, wash);
        return Picture{copy, IsOpaque(copy ? *copy : *texture)};
    });
    // An unchanged entry stores only whether the texture is opaque, so the caller's own texture is
    // returned.
    return {unchanged ? texture : made.texture, made.opaque};
}

Mesh Painter::Surface(const Rect& rect, float radius) const {
    // Snapped edges lie on pixel borders and need no fade, so two triangles do.
    return snaps && radius <= 0 ? Mesh::Quad(rect) : Mesh::RoundedRect(rect, radius, pixel);
}

bool Painter::IsVisible(const Rect& rect) const {
    const Rect bounds = toWindow.Bounds(rect);
    const Vec2 shown = bounds.Intersection(clip).size;
    return rect.size.x > 0 && rect.size.y > 0 && shown.x > 0 && shown.y > 0 &&
           std::isfinite(bounds.Max().x + bounds.Max().y);
}

Vec2 Painter::Snap(Vec2 point) const {
    return snaps ? fromWindow.Apply(Round(toWindow.Apply(point))) : point;
}

Rect Painter::SnapEdges(const Rect& rect) const {
    if (!snaps) {
        return rect;
    }
    const Vec2 min = Snap(rect.min);
    const Vec2 size = Snap(rect.Max()) - min;
    // A thin line may have both edges round to the same pixel; it still gets one.
    return {min, {std::max(size.x, pixel.x), std::max(size.y, pixel.y)}};
}

Rect Painter::SnapWhole(const Rect& rect) const {
    if (!snaps) {
        return rect;
    }
    // The size is rounded before the position. At one pixel to a unit, a width of 9.6 is always
    // 10, while SnapEdges makes 0.5 to 10.1 only 9 wide.
    const Vec2 pixels = Round({rect.size.x / pixel.x, rect.size.y / pixel.y});
    const Vec2 size = Vec2(std::max(pixels.x, 1.F), std::max(pixels.y, 1.F)) * pixel;
    return {Snap(rect.Center() - size / 2), size};
}

} // namespace Engine
