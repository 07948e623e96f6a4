#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Value.h"
#include "engine/ui/controls/Button.h"

namespace Talvek::Tutorial {

class TutorialBase;
class TutorialViewBase;
class UIElementHighlighter;

/// What a game tells the tutorial framework: its sorting orders, and how it plays sounds and tracks events.
class ITutorial {
public:
    virtual ~ITutorial() = default;

    [[nodiscard]] virtual int UiTutorialViewLayer() const = 0;
    [[nodiscard]] virtual int UiTutorialHighlightLayer() const = 0;
    [[nodiscard]] virtual int UiTutorialTargetLayer() const = 0;
    [[nodiscard]] virtual int UiTutorialContentLayer() const = 0;
    [[nodiscard]] virtual int UiTutorialHandLayer() const = 0;
    virtual void PlaySound(const std::string& soundName) = 0;
    virtual void TrackEvent(const std::string& eventName, const Engine::ValueMap& parameters) = 0;
};

/// An element that a tutorial raises above its overlay.
struct TutorialHighlightObject {
    Engine::Ref<Engine::SceneObject> sceneObject;
    bool enableRaycastTarget = false;
};

/// What the tutorials of one condition type share.
struct TutorialRegistry {
    /// The enabled ones, each key once.
    std::vector<Engine::Ref<TutorialBase>> tutorials;
    bool canShowTutorial = true;
    Engine::Event<TutorialBase&> showed;
    Engine::Event<TutorialBase&> closed;
    Engine::Event<TutorialBase&> clicked;

    /// As a fresh process has it. Events are not assigned, so their listeners go one by one.
    void Reset() {
        tutorials.clear();
        canShowTutorial = true;
        showed.Clear();
        closed.Clear();
        clicked.Clear();
    }
};

/// All of a tutorial that does not depend on its condition type; see `Tutorial`.
class TutorialBase : public Engine::Component, public ITutorial {
public:
    static constexpr std::string_view LogPrefix{};
    static constexpr bool LogEnabled = true;

    /// Does nothing when it is done, or while another is starting or showing.
    void ShowTutorial();
    /// Starts the first tutorial, by `order`, that starts by itself, is not done and whose conditions hold.
    void CheckAllTutorials();
    /// A tap on the overlay: it ends the tutorial once `enableCloseDelay` has passed.
    void CloseTutorial();
    /// A tap on the target.
    void TutorialClicked();
    void DispatchOnHandClicked() { OnHandClicked.Raise(*this); }

    /// False for as long as it is displayed.
    [[nodiscard]] bool IsDone() const { return !isDisplayed && IsDone(key); }
    [[nodiscard]] static bool IsDone(std::string_view tutorialKey) { return DoneFlag(tutorialKey) != 0; }
    [[nodiscard]] static int DoneFlag(std::string_view tutorialKey);
    [[nodiscard]] bool IsDisplayed() const { return isDisplayed; }
    [[nodiscard]] Engine::Ref<TutorialViewBase> TutorialView() const { return view; }
    [[nodiscard]] float StartDelay() const { return startDelay; }
    [[nodiscard]] float EnableCloseDelay() const { return enableCloseDelay; }

    static UIElementHighlighter& AddHighlighter(Engine::SceneObject& element, bool raycastTarget, int sortingOrder);

    Engine::Event<TutorialBase&> OnTutorialShowed;
    Engine::Event<TutorialBase&> OnTutorialClosed;
    Engine::Event<TutorialBase&> OnTutorialClicked;
    /// The animated hand has reached the target.
    Engine::Event<TutorialBase&> OnHandClicked;

    std::string key;
    /// A note for whoever reads the template.
    std::string description;
    int order = 0;
    bool autoStart = true;
    float startDelay = 0;
    bool startOnlyOnce = true;
    bool triggerOtherTutorialsOnEnded = true;
    Engine::Template tutorialViewTemplate;
    /// Negative when only the target ends the tutorial.
    float enableCloseDelay = 1;
    std::string soundOnShow;
    std::string soundOnClick;
    std::string soundOnClose;
    Engine::Ref<Engine::Button> TargetButton;
    std::vector<TutorialHighlightObject> highlightObjects;

protected:
    explicit TutorialBase(TutorialRegistry& registry) : registry(registry) {}

    [[nodiscard]] virtual bool ConditionsHold() const = 0;
    static void SetDoneFlag(std::string_view tutorialKey, bool done);

    void OnEnable() override;
    void OnDisable() override;

private:
    static Engine::Routine ShowAfterDelay(Engine::Ref<TutorialBase> tutorial);
    void Display();
    void TargetClicked();
    void KillTutorial();
    void TakeDown();
    void PlaySoundUnlessBlank(const std::string& soundName);
    void Announce(const std::string& eventName, const Engine::Event<TutorialBase&>& own,
                  const Engine::Event<TutorialBase&>& shared);

    TutorialRegistry& registry;
    Engine::Ref<TutorialViewBase> view;
    std::vector<Engine::Ref<UIElementHighlighter>> highlighters;
    Engine::Subscription targetClick;
    std::optional<Engine::DateTime> closeEnabledDateTime;
    Engine::RoutineHandle showTutorialRoutine;
    std::optional<std::uint64_t> interruptedInFrame;
    bool isDisplayed = false;
};

} // namespace Talvek::Tutorial
