#pragma once

#include <string>
#include <string_view>

#include "engine/base/Value.h"
#include "engine/system/storage/Saves.h"
#include "framework/core/utilities/ComponentSingleton.h"

namespace Zelto {

enum class ThumbStatus { Negative = -1, None = 0, Positive = 1 };

[[nodiscard]] std::string_view ToString(ThumbStatus status);

/// Gathers the parameters of "question_answer_right" until the player has reacted to the answer, and sends it once.
class QuestionAnswerRightTracker : public Talvek::Utilities::ComponentSingleton<QuestionAnswerRightTracker> {
public:
    void AddEventParams(const Engine::ValueMap& params);
    void AddEventParam(const std::string& key, Engine::Value value);
    /// Does nothing unless a correct answer is waiting.
    void TrackEvent();
    void Dispose();

    /// Set before a rewarded video, whose loss of focus must not send the event.
    bool ShouldWatchAdSoon = false;

private:
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

    Engine::ValueMap eventParams;
    /// The change that saved the answer, which the event tells of.
    Engine::Saves::Change answer;
};

} // namespace Zelto
