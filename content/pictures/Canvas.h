#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Color.h"

namespace Content {

/// A square image, transparent at first, that SVG drawings are rendered onto.
class Canvas {
public:
    explicit Canvas(int size);
    ~Canvas();

    /// Paints a centred rectangle, measured in fractions of the canvas.
    void Fill(Engine::Color color, double width = 1, double height = 1);
    /// Fits the drawing into a centred rectangle. Throws an `Error` when it is no SVG.
    void Draw(std::string_view svg, double width = 1, double height = 1);

    [[nodiscard]] std::string Png() const;
    [[nodiscard]] std::string Jpeg() const;

private:
    struct Surface;

    int size;
    std::unique_ptr<Surface> surface;
};

} // namespace Content
