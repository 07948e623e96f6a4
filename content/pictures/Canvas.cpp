/*
 * Renders SVG drawings and plain rectangles onto one cairo image and encodes the result as PNG or
 * JPEG. Fill and Draw paint over what is already there, so a background has to be painted before
 * the drawing on top of it. Both encoders read the shared pixels without changing them, so they
 * can be called in any order and between paint calls.
 */
#include "content/pictures/Canvas.h"

#include <bit>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>
#include <librsvg/rsvg.h>

#include "content/Files.h"

namespace Content {

namespace {

constexpr int JpegQuality = 90;

// A unique_ptr that releases a C object with the given function. The function is part of the type,
// so the handle stores nothing but the pointer, and a null pointer is not released.
template <class T, auto Release>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

// Size 256 with width 0.5 and height 1 gives x 64, y 0, width 128 and height 256.
RsvgRectangle Centered(int size, double width, double height) {
    return {size * (1 - width) / 2, size * (1 - height) / 2, size * width, size * height};
}

} // namespace

// Members are destroyed in reverse order, so the context goes before the surface it paints on.
struct Canvas::Surface {
    Handle<cairo_surface_t, cairo_surface_destroy> pixels;
    Handle<cairo_t, cairo_destroy> context;
};

Canvas::Canvas(int size) : size(size), surface(std::make_unique<Surface>()) {
    surface->pixels.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
    surface->context.reset(cairo_create(surface->pixels.get()));
}

// Defined here because unique_ptr needs the complete Surface to delete it, and the header merely
// declares it.
Canvas::~Canvas() = default;

void Canvas::Fill(Engine::Color color, double width, double height) {
    cairo_t* context = surface->context.get();
    const RsvgRectangle area = Centered(size, width, height);
    cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
    cairo_rectangle(context, area.x, area.y, area.width, area.height);
    cairo_fill(context);
}

void Canvas::Draw(std::string_view svg, double width, double height) {
    const RsvgRectangle area = Centered(size, width, height);
    GError* failure = nullptr;
    const Handle<RsvgHandle, g_object_unref> drawing(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure));
    // A failed parse skips the rendering, so at most one of the two calls sets the failure.
    if (!drawing || !rsvg_handle_render_document(drawing.get(), surface->context.get(), &area, &failure)) {
        // Frees the GError when the scope is left. It is null if librsvg failed without giving a
        // reason, which the fixed text covers.
        const Handle<GError, g_error_free> reason(failure);
        throw Error(reason ? reason->message : "the drawing is empty");
    }
}

std::string Canvas::Png() const {
    std::string png;
    // Cairo hands over the file in pieces. The lambda captures nothing, so that it converts to a C
    // callback, and gets the string through the closure pointer.
    const auto append = [](void* output, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(output)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    if (const auto status = cairo_surface_write_to_png_stream(surface->pixels.get(), append, &png)) {
        throw Error(cairo_status_to_string(status));
    }
    return png;
}

// JPEG has no alpha, and cairo stores colours multiplied by theirs, so whatever is left
// transparent comes out black. Fill the canvas first for another background.
std::string Canvas::Jpeg() const {
    jpeg_error_mgr errors{};
    jpeg_compress_struct encoder{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long count = 0;
    jpeg_mem_dest(&encoder, &bytes, &count);

    encoder.image_width = encoder.image_height = size;
    encoder.input_components = 4;
    // Cairo keeps a pixel as one native 32-bit word with alpha on top, so its bytes run B, G, R, A
    // on a little-endian machine and A, R, G, B on a big-endian one. The X skips the alpha byte.
    encoder.in_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    // Picks its defaults from the input colour space, so that must be set before, while quality
    // and sampling must be set after or they would be overwritten.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, JpegQuality, TRUE);
    // Colour at full resolution, since the drawings are all hard edges between strong colours.
    encoder.comp_info->h_samp_factor = encoder.comp_info->v_samp_factor = 1;

    cairo_surface_t* pixels = surface->pixels.get();
    // Completes pending drawing before the pixels are read directly from memory.
    cairo_surface_flush(pixels);
    jpeg_start_compress(&encoder, TRUE);
    // Rows are a stride apart, which is counted in bytes and may exceed four times the width.
    // Writing a row advances next_scanline, which ends the loop.
    for (JSAMPROW row = cairo_image_surface_get_data(pixels); encoder.next_scanline < encoder.image_height;
         row += cairo_image_surface_get_stride(pixels)) {
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);

    // The buffer that jpeg_mem_dest allocated is left to the caller, even after the encoder is
    // destroyed. It is freed once the returned string has been built from it.
    const Handle<unsigned char, std::free> owner(bytes);
    return {reinterpret_cast<const char*>(bytes), count};
}

} // namespace Content
