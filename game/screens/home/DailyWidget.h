#pragma once

#include <string>
#include <string_view>

#include "engine/ui/text/Label.h"
#include "framework/core/images/ImageLoader.h"
#include "framework/online/localization/LocalizeText.h"
#include "framework/ui/navigation/ScreenData.h"
#include "game/core/questions/QuestionWithData.h"

namespace Zelto {

/// The card above the main world's quizzes that offers today's question, or counts down to the next one.
class DailyWidget : public Engine::Component {
public:
    void Refresh();
    /// Makes room for the card above the list, or gives it back.
    void Resize() const;
    void UpdateCountdownText() const;
    void OpenDailyChallenge();

    static void SetRect(Engine::RectTransform& rectangle, float left, float top, float right, float bottom);
    /// Turns a text such as "Next {hh}h{mm}" into a pattern for `Engine::FormatDuration`.
    [[nodiscard]] static std::string FormatAccoladeToDisplayTsOrDt(std::string_view format);

    Engine::Event<> OnDisplay;
    Engine::Event<> OnHide;

    Engine::Ref<Talvek::Navigation::ScreenData> gameScreenData;
    Engine::Ref<Engine::SceneObject> scrollerRt;
    float scrollerOffset = 200;
    Engine::Ref<Talvek::Persistence::ImageLoader> imageLoader;
    Engine::Ref<Talvek::Localization::LocalizeText> contentLocalizeText;
    /// These two show until the question is answered.
    Engine::Ref<Talvek::Localization::LocalizeText> rewardLocalizeText;
    Engine::Ref<Engine::SceneObject> notifGO;
    /// These two show from then on.
    Engine::Ref<Engine::Label> countdownTMP;
    Engine::Ref<Engine::SceneObject> checkGO;

private:
    void OnCreate() override;
    void OnStart() override { Refresh(); }
    void OnUpdate() override;

    void ShowQuestion();

    Engine::Vec2 initialScrollerOffsetMin;
    Engine::Vec2 initialScrollerOffsetMax;
    QuestionWithDataPtr questionWithData;
};

} // namespace Zelto
