#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"
#include "framework/ui/tutorial/TutorialBase.h"

namespace Talvek::Tutorial {

/// Something that must hold for a tutorial to show.
class ITutorialCondition {
public:
    virtual ~ITutorialCondition() = default;
    [[nodiscard]] virtual bool CheckCondition() const = 0;
};

/// Points the player at one element of a screen. Of the tutorials with one condition type, one shows at a time.
/// The tutorials of a screen share one object, and are checked when the last of them has been enabled.
template <std::derived_from<ITutorialCondition> T>
class Tutorial : public TutorialBase {
    static inline TutorialRegistry shared;

public:
    Tutorial() : TutorialBase(shared) { (void)fresh; }

    [[nodiscard]] static const std::vector<Engine::Ref<TutorialBase>>& Tutorials() { return shared.tutorials; }
    /// False while a tutorial is starting or showing.
    [[nodiscard]] static bool CanShowTutorial() { return shared.canShowTutorial; }
    static void SetCanShowTutorial(bool value) {
        (void)fresh;
        shared.canShowTutorial = value;
    }

    /// Marks a tutorial as done, without saving the preferences yet.
    void ValidateInCache() { ValidateInCache(key); }
    static void ValidateInCache(const std::string& tutorialKey) {
        SetDoneFlag(tutorialKey, true);
        OnAnyTutorialValidateInCache.Raise(tutorialKey);
    }
    static void UnValidateInCache(const std::string& tutorialKey) {
        SetDoneFlag(tutorialKey, false);
        OnAnyTutorialUnvalidateInCache.Raise(tutorialKey);
    }

    static constexpr auto& OnAnyTutorialShowed = shared.showed;
    static constexpr auto& OnAnyTutorialClosed = shared.closed;
    static constexpr auto& OnAnyTutorialClicked = shared.clicked;
    static inline Engine::Event<const std::string&> OnAnyTutorialValidateInCache;
    static inline Engine::Event<const std::string&> OnAnyTutorialUnvalidateInCache;

    std::vector<T> tutorialConditions;

private:
    /// A member of a template is made only where it is used, as the constructor and the setter do.
    static inline const Engine::Lifetime::Enrolment fresh{[] {
        shared.Reset();
        OnAnyTutorialValidateInCache.Clear();
        OnAnyTutorialUnvalidateInCache.Clear();
    }};

    [[nodiscard]] bool ConditionsHold() const final {
        return std::ranges::all_of(tutorialConditions, [](const T& each) { return each.CheckCondition(); });
    }
};

} // namespace Talvek::Tutorial
