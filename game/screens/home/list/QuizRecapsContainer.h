#pragma once

#include <vector>

#include "engine/ui/controls/RecyclingList.h"
#include "game/core/questions/Quiz.h"

namespace Zelto {

/// Fills a list with the quizzes of the current world, starting at the one that the player opened last.
class QuizRecapsContainer : public Engine::Component, public Engine::RecyclingList::ISource {
public:
    /// Builds a cell with a `QuizRecapView` on its root.
    struct QuizRecapTemplate {
        Engine::Template build;
        float height = 0;
    };

    /// Shows the current world from the top.
    void ReloadData();

    [[nodiscard]] int CellCount() const override { return static_cast<int>(quizzes.size()); }
    [[nodiscard]] float CellHeight(int index) const override { return TemplateOf(index).height; }
    [[nodiscard]] const Engine::Template& CellTemplate(int index) const override { return TemplateOf(index).build; }
    void SetUpCell(int index, Engine::SceneObject& cell) override;

    /// The list has been filled for the first time.
    Engine::Event<> OnLoaded;

    QuizRecapTemplate quizRecapViewTemplate;
    QuizRecapTemplate quizRecapViewBonusTemplate;
    QuizRecapTemplate quizRecapViewPayableTemplate;
    QuizRecapTemplate quizRecapViewCelebTemplate;
    QuizRecapTemplate quizRecapViewGeniusTemplate;
    Engine::Ref<Engine::RecyclingList> scroller;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { worldChanged = {}; }

    [[nodiscard]] const QuizRecapTemplate& TemplateOf(int index) const;

    std::vector<QuizPtr> quizzes;
    std::vector<bool> quizUnlocks;
    bool isWorldUnlocked = false;
    Engine::Subscription worldChanged;
};

} // namespace Zelto
