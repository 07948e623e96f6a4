#pragma once

#include "framework/core/images/ImageLoader.h"
#include "framework/ui/navigation/ScreenData.h"
#include "game/core/questions/QuestionWithData.h"

namespace Zelto {

/// One question in a quiz's grid: its picture, marked once it is completed, which a tap opens.
class QuestionButton : public Engine::Component {
public:
    void Setup(QuestionWithDataPtr question);
    void Play();

    Engine::Ref<Talvek::Navigation::ScreenData> gameScreenData;
    Engine::Ref<Talvek::Persistence::ImageLoader> preview;
    Engine::Ref<Engine::SceneObject> blur;
    Engine::Ref<Engine::SceneObject> questionCompletedIcon;

private:
    QuestionWithDataPtr questionWithData;
};

} // namespace Zelto
