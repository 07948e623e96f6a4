/*
 * Turns a plan into a tutorial component on a shared holder, moving the plan's strings and
 * conditions into it.
 */
#include "game/scenes/kit/Tutorials.h"

#include "game/scenes/tutorial/TutorialOverlay.h"

namespace Zelto::Kit {

using namespace Talvek::Tutorial;

TalvekTutorial& Tutorial(Engine::SceneObject& holder, TutorialPlan plan) {
    // Counted before the new tutorial is added, so the first on a holder gets 0, the second 1, and
    // so on.
    const auto order = static_cast<int>(holder.GetAll<TalvekTutorial>().size());
    auto& tutorial = holder.Add<TalvekTutorial>();
    tutorial.key = std::move(plan.key);
    tutorial.order = order;
    tutorial.autoStart = plan.autoStart;
    tutorial.startDelay = plan.startDelay;
    tutorial.tutorialConditions = std::move(plan.conditions);
    tutorial.tutorialConditions.emplace_back(TalvekTutoCondition::NoPopupDisplayed);
    tutorial.tutorialViewTemplate = TutorialOverlay<TalvekTutorialView>(std::move(plan.text));
    tutorial.soundOnShow = "tutorial";
    tutorial.soundOnClose = "click";
    return tutorial;
}

} // namespace Zelto::Kit
