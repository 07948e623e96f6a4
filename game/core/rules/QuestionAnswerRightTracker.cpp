/*
 * Gathers parameters key by key and sends them as a single "question_answer_right" event. The key
 * "questionId" decides whether an answer is waiting: TrackEvent does nothing without it, and
 * sending empties the map, so a second trigger for the same answer finds nothing to send. Loss of
 * focus and destruction are two such triggers, and each names itself in "thumbStatusOrigin".
 */
#include "game/core/rules/QuestionAnswerRightTracker.h"

#include "framework/core/analytics/TalvekTracker.h"

namespace Zelto {

std::string_view ToString(ThumbStatus status) {
    switch (status) {
    case ThumbStatus::Negative:
        return "Negative";
    case ThumbStatus::Positive:
        return "Positive";
    case ThumbStatus::None:
        break;
    }
    return "None";
}

void QuestionAnswerRightTracker::AddEventParams(const Engine::ValueMap& params) {
    for (const auto& [key, value] : params) {
        AddEventParam(key, value);
    }
}

void QuestionAnswerRightTracker::AddEventParam(const std::string& key, Engine::Value value) {
    if (key == "questionId") {
        // Taken when the question arrives, since later saves would otherwise move the point that
        // TrackEvent reports against.
        answer = Engine::Saves::Current();
    }
    eventParams.insert_or_assign(key, std::move(value));
}

void QuestionAnswerRightTracker::TrackEvent() {
    if (eventParams.contains("questionId")) {
        // Once the answer is written, whatever the player has done since.
        const Engine::Saves::Reporting reporting(answer);
        Talvek::Utilities::TalvekTracker::Instance().TrackEvent("question_answer_right", eventParams);
        Dispose();
    }
}

void QuestionAnswerRightTracker::Dispose() {
    eventParams.clear();
}

void QuestionAnswerRightTracker::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        ShouldWatchAdSoon = false;
    } else if (!ShouldWatchAdSoon) {
        AddEventParam("thumbStatusOrigin", "focusLost");
        TrackEvent();
    }
}

void QuestionAnswerRightTracker::OnDestroy() {
    AddEventParam("thumbStatusOrigin", "backButton");
    TrackEvent();
}

} // namespace Zelto
