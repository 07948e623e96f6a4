/*
 * Binds the generic tutorial to this game by fixing its condition type and overriding its layers,
 * sounds and analytics. The tutorial ids are kept here as constants, so that code naming a
 * tutorial need not repeat the text.
 */
#pragma once

#include <string>

#include "framework/ui/tutorial/TutorialView.h"
#include "game/screens/tutorials/TalvekTutorialCondition.h"

namespace Talvek::Tutorial {

/// The game's kind of tutorial: its conditions, its layers, and its way to the sounds and the analytics.
class TalvekTutorial : public Tutorial<TalvekTutorialCondition> {
public:
    static constexpr const char* LetterHintTutorialId = "letterHint";
    // The text is capitalised unlike the other ids, so it has to be matched exactly as it stands.
    static constexpr const char* LettersModeInativeTutorialId = "LettersModeInactive";
    static constexpr const char* SkipQuestionTutorialId = "skipQuestion";
    static constexpr const char* SelectQuestionTutorialId = "selectQuestion";
    static constexpr const char* SelectLevelTutorialId = "selectLevel";
    static constexpr const char* PremiumTutorialId = "premium";
    static constexpr const char* CelebrityTutorialId = "celebrity";
    static constexpr const char* GeniusTutorialId = "genius";

    // The five layers rise in steps of ten, from the view at 30 through highlight, target and
    // content to the hand at 70. Keep that order when changing one; the gaps leave room for values
    // in between.
    [[nodiscard]] int UiTutorialViewLayer() const override { return 30; }
    [[nodiscard]] int UiTutorialHighlightLayer() const override { return 40; }
    [[nodiscard]] int UiTutorialTargetLayer() const override { return 50; }
    [[nodiscard]] int UiTutorialContentLayer() const override { return 60; }
    [[nodiscard]] int UiTutorialHandLayer() const override { return 70; }

    void PlaySound(const std::string& soundName) override;
    void TrackEvent(const std::string& eventName, const Engine::ValueMap& parameters) override;
};

// Uses the same condition type as `TalvekTutorial`, so the two instantiate their templates alike.
class TalvekTutorialView : public TutorialView<TalvekTutorialCondition> {};

} // namespace Talvek::Tutorial
