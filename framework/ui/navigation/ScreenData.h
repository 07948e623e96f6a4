#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/ui/navigation/ScreenView.h"

namespace Talvek::Navigation {

/// Lets a screen refuse to be entered.
class NavigationHook : public Engine::Tracked {
public:
    virtual ~NavigationHook() = default;

    [[nodiscard]] virtual bool Check(const ScreenData& /*destination*/, const ScreenParameters& /*parameters*/) {
        return true;
    }
};

struct ScreenOptions {
    bool recyclable = false;
    bool warmUp = false;
    std::vector<Engine::Ref<NavigationHook>> hooks;
};

/// Describes a screen and keeps its current instance: `static ScreenData home("Home", BuildHome, {.warmUp = true});`.
class ScreenData : public Engine::Tracked {
public:
    ScreenData(std::string name, Engine::Template build, ScreenOptions options = {});

    [[nodiscard]] bool CanShow(const ScreenParameters& parameters) const;
    /// Builds the instance ahead of its first show, hidden.
    void Warm();
    void Show(ScreenParameters parameters);
    void Hide();
    ScreenView& CreateInstance();
    [[nodiscard]] Engine::Ref<ScreenView> GetInstance() const { return instance; }

    std::string Name;
    Engine::Template Template;
    /// Keeps one instance and shows it again, instead of building a new one each time.
    bool Recyclable;
    bool WarmUp;
    /// All must agree before the screen is shown.
    std::vector<Engine::Ref<NavigationHook>> Hooks;

private:
    [[nodiscard]] bool HasLiveInstance() const { return instance && !instance->IsBeingDestroy(); }

    Engine::Ref<ScreenView> instance;
    /// How many runs had ended when it was last shown: it counts as shown only in that run.
    std::optional<std::uint64_t> shownInRun;
};

} // namespace Talvek::Navigation
