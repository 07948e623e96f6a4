#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/ui/navigation/ScreenData.h"

namespace Zelto {

struct Question;
struct QuestionWithData;

[[nodiscard]] std::string PictureUrlOf(const Question& question);

/// Reports the question that the motor has moved to, and shows its screen after any interstitial that is due, unless
/// `opener` has gone by then.
void OpenQuestion(const QuestionWithData& question, const Engine::Ref<Talvek::Navigation::ScreenData>& screen,
                  Engine::Component& opener);

} // namespace Zelto
