/*
 * Holds a cell's title and subtitle, with locked colours set from outside and default ones
 * captured from the template.
 */
#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "game/core/questions/Quiz.h"

namespace Zelto {

/// The two lines that name a quiz in its cell.
class TitleQuizRecapView : public Engine::Component {
public:
    void SetQuiz(const Quiz& quiz, bool isLocked) const;

    Engine::Ref<Engine::Label> quizTitleTMP;
    Engine::Ref<Engine::Label> quizSubtitleTMP;
    Engine::Ref<Engine::Image> subtitleBackgroundImage;
    // Also tints the subtitle's background when a bonus quiz is locked.
    Engine::Color lockedColor = Engine::Colors::White;
    // Used for each locked quiz that goes by its title, bonus or not.
    Engine::Color lockedBonusSubtitleColor = Engine::Colors::White;

private:
    void OnCreate() override;

    void SetTexts(const Quiz& quiz) const;

    Engine::Color defaultTitleColor;
    Engine::Color defaultSubtitleColor;
    Engine::Color defaultSubtitleBackgroundColor;
};

} // namespace Zelto
