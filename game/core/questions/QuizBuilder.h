#pragma once

#include <memory>
#include <vector>

#include "game/core/content/ContentDtos.h"
#include "game/core/questions/Quiz.h"

namespace Zelto {

/// Joins the content of the world that `worldRecord` names with the player's progress. Both records are fitted to the
/// content, and the quizzes point into them and keep them alive.
[[nodiscard]] std::vector<QuizPtr> BuildQuizzes(const WorldDto& content, const CountableResourcePtr& costResource,
                                                const std::shared_ptr<WorldPersistentData>& worldRecord,
                                                const std::shared_ptr<GlobalQuizPersistentData>& globalRecord);

} // namespace Zelto
