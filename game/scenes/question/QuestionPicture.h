#pragma once

#include "engine/ui/graphics/Canvas.h"
#include "framework/core/images/ImageLoader.h"
#include "game/screens/question/ShareButton.h"
#include "game/screens/zoom/BiggerImageHandler.h"
#include "game/screens/zoom/QQuestionZoom.h"
#include "game/screens/zoom/QuestionZoom.h"

namespace Zelto {

struct QuestionPictureParts {
    /// What is added to it lies over the picture while that is not zoomed.
    Engine::SceneObject& frame;
    Engine::CanvasGroup& pictureGroup;
    Engine::CanvasGroup& zoomButtonGroup;
    Talvek::Persistence::ImageLoader& loader;
    ShareButton& share;
    BiggerImageHandler& tapZoom;
    QuestionZoom& pinchZoom;
    QQuestionZoom& overlayZoom;
};

/// Adds a question's picture to a column, with its share button and its three ways to look closer, which take the whole
/// of `screen`.
QuestionPictureParts QuestionPicture(Engine::SceneObject& column, Engine::SceneObject& screen);

} // namespace Zelto
