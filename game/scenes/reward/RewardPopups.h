/*
 * Declares the builders for the popups about rewards, an unlocked quiz and rating a question.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelto {

void BuildQuizStepRewardPopup(Engine::SceneObject& root);
void BuildQuizCompletedPopup(Engine::SceneObject& root);
void BuildQuizUnlockedPopup(Engine::SceneObject& root);
void BuildQuestionRatingPopup(Engine::SceneObject& root);

} // namespace Zelto
