/*
 * Switches a cell between its locked and unlocked look. SetQuiz toggles the two groups of objects
 * and the preview's material, then fills in only the side that shows: the progression bar of an
 * open quiz, or the price and lock text of a closed one.
 */
#include "game/screens/home/list/ProgressionQuizRecapView.h"

#include "game/core/GameManager.h"

namespace Zelto {
namespace {

constexpr float LockedWhiteFactor = 0.25F;

// Empty references are skipped, which is what lets a template leave out the optional parts.
void SetShown(std::initializer_list<Engine::Ref<Engine::SceneObject>> objects, bool shown) {
    for (const auto& object : objects) {
        if (object) {
            object->SetActive(shown);
        }
    }
}

/// Only classic quizzes have a level, so any others in between are passed over.
int LevelBefore(const Quiz& quiz) {
    // For a bonus quiz at index 5, with another unclassic quiz at 4 and a classic one of level 4
    // at 3, the result is 4. It is 0 when no classic quiz comes earlier.
    for (int index = quiz.Index - 1; index >= 0; --index) {
        if (const QuizPtr earlier = GameManager::QuestionManager().GetQuiz(index); earlier->IsClassic()) {
            return earlier->Level;
        }
    }
    return 0;
}

} // namespace

void ProgressionQuizRecapView::SetQuiz(const Quiz& quiz, bool isLocked) const {
    SetShown({lockView, lockedBackground, lockedOutline, quizLockWithBackground}, isLocked);
    SetShown({progressionBar->Object(), unlockedBackground, unlockedOutline}, !isLocked);
    quizCompletedIcon->SetActive(quiz.IsCompleted());
    WashPreview(isLocked);
    if (isLocked) {
        ShowWhatOpens(quiz);
    } else {
        progressionBar->SetProgression(quiz.GetProgression().fraction, true);
    }
}

void ProgressionQuizRecapView::ShowWhatOpens(const Quiz& quiz) const {
    if (costText && quiz.IsPayable()) {
        costText->SetCost(quiz.Cost);
    }
    if (quizLockWithBackground) {
        const bool isFirst = quiz.Index == 0;
        firstQuizLockText->Object().SetActive(isFirst);
        quizLockText->Object().SetActive(!isFirst);
        // A bonus quiz names the level before it, and other quizzes the stars they need. At index
        // 0 the parameter is set as well, but on a hidden text.
        quizLockText->SetParameter(0, quiz.IsBonus ? LevelBefore(quiz) : quiz.UnlockStarsCount);
    }
}

void ProgressionQuizRecapView::WashPreview(bool isLocked) const {
    Engine::Material material = previewImage->Material();
    // Both parameters are written in both states, since a reused cell would otherwise keep the
    // locked look of the quiz it showed before.
    material.parameters["_IsActive"] = isLocked ? 1.0F : 0.0F;
    material.parameters["_WhiteFactor"] = isLocked ? LockedWhiteFactor : 0.0F;
    previewImage->SetMaterial(std::move(material));
}

} // namespace Zelto
