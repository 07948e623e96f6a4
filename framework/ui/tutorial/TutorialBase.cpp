/*
 * Runs a tutorial from registration to its end, with at most one starting or showing per registry
 * through the `canShowTutorial` gate. `OnEnable` registers it, `CheckAllTutorials` or
 * `ShowTutorial` starts `ShowAfterDelay`, and that closes the gate and calls `Display`. A tap
 * leads through `CloseTutorial` or `TutorialClicked` to `KillTutorial`, which records the tutorial
 * as done and opens the gate again. `OnDisable` can cut in at any point, and then opens the gate
 * without marking anything as done.
 */
#include "framework/ui/tutorial/TutorialBase.h"

#include <algorithm>
#include <ranges>

#include "engine/base/Text.h"
#include "engine/scene/Time.h"
#include "engine/system/storage/Preferences.h"
#include "framework/ui/tutorial/TutorialViewBase.h"
#include "framework/ui/tutorial/UIElementHighlighter.h"

namespace Talvek::Tutorial {
namespace {

using Engine::Ref;

constexpr float SecondsBetweenTutorials = 0.5F;

// The key "shop" is stored as "__TUTORIAL_KEY__shop". Changing the prefix would orphan the flags
// that players have already saved.
std::string PreferenceKey(std::string_view tutorialKey) {
    return fmt::format("__TUTORIAL_KEY__{}", tutorialKey);
}

// The prefix is passed as argument {0}, so a caller's own arguments start at {1}.
template <class... Args>
void Trace(fmt::format_string<const std::string_view&, Args...> pattern, Args&&... args) {
    if constexpr (TutorialBase::LogEnabled) {
        Engine::Log::Info(pattern, TutorialBase::LogPrefix, std::forward<Args>(args)...);
    }
}

} // namespace

void TutorialBase::ShowTutorial() {
    // The conditions are not asked here, but `ShowAfterDelay` still checks them before it displays
    // anything.
    if (registry.canShowTutorial && !IsDone()) {
        showTutorialRoutine = StartRoutine(ShowAfterDelay(this));
    }
}

void TutorialBase::CheckAllTutorials() {
    if (!registry.canShowTutorial) {
        return;
    }
    const auto next = std::ranges::find_if(registry.tutorials, [](const Ref<TutorialBase>& each) {
        return each->autoStart && !each->IsDone() && each->ConditionsHold();
    });
    if (next != registry.tutorials.end()) {
        Trace("{0} CheckAllTutorials() - Check for tutorial {1} succeeded !", (*next)->key);
        // The routine belongs to this component even when `next` is another one, so disabling this
        // one stops it. `OnDisable` then opens the gate that the routine had closed.
        showTutorialRoutine = StartRoutine(ShowAfterDelay(*next));
    }
}

void TutorialBase::CloseTutorial() {
    if (!isDisplayed) {
        return;
    }
    // Has to come before the time check: a negative delay puts `closeEnabledDateTime` in the past,
    // which would let the tap through.
    if (enableCloseDelay < 0) {
        Trace("{0} Cannot close tutorial, delay={1}", enableCloseDelay);
        return;
    }
    // With a delay of 1 second, a tap 0.4 seconds after showing is refused with 600 ms remaining.
    if (const auto now = Engine::DateTime::UtcNow(); closeEnabledDateTime && now < *closeEnabledDateTime) {
        Trace("{0} Cannot close tutorial, remaining time={1}ms",
              Engine::TotalMilliseconds(*closeEnabledDateTime - now));
        return;
    }
    PlaySoundUnlessBlank(soundOnClose);
    // Ending comes before announcing, so listeners find the tutorial no longer displayed and its
    // done flag already written.
    KillTutorial();
    Announce("tutorial_closed", OnTutorialClosed, registry.closed);
}

void TutorialBase::TutorialClicked() {
    PlaySoundUnlessBlank(soundOnClick);
    KillTutorial();
    Announce("tutorial_clicked", OnTutorialClicked, registry.clicked);
}

int TutorialBase::DoneFlag(std::string_view tutorialKey) {
    return Engine::Preferences::GetInt(PreferenceKey(tutorialKey));
}

UIElementHighlighter& TutorialBase::AddHighlighter(Engine::SceneObject& element, bool raycastTarget, int sortingOrder) {
    auto& highlighter = element.Add<UIElementHighlighter>();
    highlighter.RaycastTarget = raycastTarget;
    highlighter.SortingOrder = sortingOrder;
    return highlighter;
}

// Changes the preference without saving it; `KillTutorial` does the saving itself.
void TutorialBase::SetDoneFlag(std::string_view tutorialKey, bool done) {
    Engine::Preferences::SetInt(PreferenceKey(tutorialKey), done ? 1 : 0);
}

void TutorialBase::OnEnable() {
    showTutorialRoutine = {};
    // The key names the done flag, so two enabled tutorials with one key would end each other. The
    // check precedes registration, or a tutorial would find itself.
    if (std::ranges::any_of(registry.tutorials, [this](const auto& each) { return each->key == key; })) {
        throw std::logic_error(fmt::format("A tutorial with the key '{}' is already registered.", key));
    }
    registry.tutorials.emplace_back(this);

    const auto onThisObject = std::ranges::count_if(
        Object().GetAll<TutorialBase>(), [this](const TutorialBase* each) { return &each->registry == &registry; });
    // With three tutorials on the object, the sizes 1 and 2 do not match and the third does, so
    // sorting and checking wait for the full list. Only those of the same registry count, as the
    // object may also carry tutorials of other condition types.
    if (std::ssize(registry.tutorials) == onThisObject) {
        std::ranges::stable_sort(registry.tutorials, {}, [](const auto& each) { return each->order; });
        CheckAllTutorials();
    }
}

void TutorialBase::OnDisable() {
    // `targetClick` is deliberately left alone here: the click that hid the screen may still be on
    // its way to `TargetClicked`.
    std::exchange(showTutorialRoutine, {}).Stop();
    if (isDisplayed) {
        interruptedInFrame = Engine::Time::Frame();
        TakeDown();
    }
    std::erase(registry.tutorials, Ref<TutorialBase>(this));
    registry.canShowTutorial = true;
}

// Static, with the handle taken by value, because the routine may run on another component and
// must keep its own handle across the wait.
Engine::Routine TutorialBase::ShowAfterDelay(Ref<TutorialBase> tutorial) {
    tutorial->registry.canShowTutorial = false;
    if (tutorial->startDelay > 0) {
        co_await Engine::Seconds(tutorial->startDelay);
        // This may run on another tutorial's component. Being disabled has opened the gate already.
        if (!tutorial || !tutorial->IsActiveAndEnabled()) {
            co_return;
        }
    }
    // Both are asked again because they may have changed during the delay. A refusal must open the
    // gate, or no tutorial of this registry could start.
    if (tutorial->IsDone() || !tutorial->ConditionsHold()) {
        tutorial->registry.canShowTutorial = true;
    } else if (!tutorial->isDisplayed) {
        tutorial->Display();
    }
}

void TutorialBase::Display() {
    Trace("{0} ShowTutorialRoutine() - key={1}", key);
    for (const auto& [element, takesTouches] : highlightObjects) {
        if (element) {
            highlighters.emplace_back(AddHighlighter(*element, takesTouches, UiTutorialHighlightLayer()));
        }
    }
    if (TargetButton) {
        highlighters.emplace_back(AddHighlighter(TargetButton->Object(), true, UiTutorialTargetLayer()));
        targetClick = TargetButton->OnClick.Subscribe(this, &TutorialBase::TargetClicked);
    }
    // The view gets its `Tutorial` while the child is being built, because its `OnStart` uses it
    // unchecked.
    Object().AddChild(fmt::format("[Tutorial] {}", key), [this](Engine::SceneObject& root) {
        tutorialViewTemplate(root);
        view = root.Require<TutorialViewBase>();
        view->Tutorial = this;
    });
    closeEnabledDateTime = Engine::DateTime::UtcNow() + Engine::FromSeconds(enableCloseDelay);
    isDisplayed = true;
    PlaySoundUnlessBlank(soundOnShow);
    Announce("tutorial_showed", OnTutorialShowed, registry.showed);
}

// If the button hides the screen in frame 500, `OnDisable` notes 500 and the click still counts in
// that frame. A click in a later frame, with the tutorial still down, does not.
void TutorialBase::TargetClicked() {
    // The button's own action comes first, and has often just hidden the screen with this tutorial on it.
    if (isDisplayed || interruptedInFrame == Engine::Time::Frame()) {
        TutorialClicked();
    }
}

void TutorialBase::KillTutorial() {
    TakeDown();
    targetClick = {};
    // Without `startOnlyOnce` no flag is written, so the tutorial stays eligible for the next
    // check.
    if (startOnlyOnce) {
        SetDoneFlag(key, true);
        Engine::Preferences::Save();
    }
    // Once this one is disabled, the gate may belong to a tutorial of the next screen.
    if (!IsActiveAndEnabled()) {
        return;
    }
    registry.canShowTutorial = true;
    if (triggerOtherTutorialsOnEnded) {
        Invoke(SecondsBetweenTutorials, &TutorialBase::CheckAllTutorials);
    }
}

void TutorialBase::TakeDown() {
    isDisplayed = false;
    // The field is emptied before the object is destroyed, so a second call finds nothing to take
    // down.
    if (const auto shown = std::exchange(view, {})) {
        shown->Object().Destroy();
    }
    // Last added goes first, since one element can carry two highlighters when the target is also
    // listed in `highlightObjects`. A handle is empty if its element has gone already.
    for (const auto& highlighter : highlighters | std::views::reverse) {
        if (highlighter) {
            highlighter->Destroy();
        }
    }
    highlighters.clear();
}

void TutorialBase::PlaySoundUnlessBlank(const std::string& soundName) {
    if (!Engine::Text::IsBlank(soundName)) {
        PlaySound(soundName);
    }
}

void TutorialBase::Announce(const std::string& eventName, const Engine::Event<TutorialBase&>& own,
                            const Engine::Event<TutorialBase&>& shared) {
    TrackEvent(eventName, {{"id", key}});
    own.Raise(*this);
    shared.Raise(*this);
}

} // namespace Talvek::Tutorial
