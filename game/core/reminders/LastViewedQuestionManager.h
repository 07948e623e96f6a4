#pragma once

#include <optional>

#include "engine/base/DateTime.h"
#include "engine/base/Lifetime.h"
#include "game/core/questions/QuestionWithData.h"

namespace Zelto {

/// The question that was displayed last, and when.
struct LastViewedQuestionData {
    QuestionWithDataPtr LastViewedQuestion;
    Engine::DateTime QuestionStartDate;
    std::optional<Engine::DateTime> ApplicationFocusOffDt;
    /// The time spent away from the game since the question was displayed.
    Engine::TimeSpan ApplicationFocusOffToOnTs{};
};

class ILastViewedQuestionManager {
public:
    virtual ~ILastViewedQuestionManager() = default;

    [[nodiscard]] virtual Zelto::LastViewedQuestionData LastViewedQuestionData() const = 0;
};

/// Remembers the last viewed question after its screen has gone.
class LastViewedQuestionManager final : public ILastViewedQuestionManager {
public:
    [[nodiscard]] Zelto::LastViewedQuestionData LastViewedQuestionData() const override { return record; }

private:
    /// The question screen's component, which alone writes the record.
    friend class LastViewedQuestionTracker;

    static inline Zelto::LastViewedQuestionData record;
    static inline const Engine::Lifetime::Enrolment fresh{[] { record = {}; }};
};

} // namespace Zelto
