/*
 * Lays the scene out first if a change is pending, so that the picture shows current sizes and
 * positions.
 */
#include "engine/ui/loop/ScreenCapture.h"

#include "engine/system/device/Screen.h"
#include "engine/system/drawing/Rasterizer.h"
#include "engine/ui/graphics/Painter.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

TexturePtr CaptureScreen() {
    Layout::RebuildSceneIfChanged();
    return Rasterize(Painter().PaintScene(), Screen::WindowSize());
}

} // namespace Engine
