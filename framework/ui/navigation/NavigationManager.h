#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Lifetime.h"
#include "framework/ui/navigation/PopupData.h"
#include "framework/ui/navigation/ScreenData.h"

namespace Talvek::Navigation {

/// Shows screens and makes popups.
class INavigationManager {
public:
    virtual ~INavigationManager() = default;

    virtual void ShowScreen(const Engine::Ref<ScreenData>& newScreen, ScreenParameters parameters = {}) = 0;
    /// The name's case does not count.
    virtual void ShowScreen(std::string_view name, ScreenParameters parameters = {}) = 0;
    /// The popup comes back hidden, or empty when it cannot be made. A transition id that is empty or unknown keeps the
    /// template's transition.
    virtual Engine::Ref<PopupView> CreatePopup(const Engine::Ref<PopupData>& popup, std::string identifier = {},
                                               PopupPersistenceMode mode = PopupPersistenceMode::Inherit,
                                               std::string_view transitionIn = {},
                                               std::string_view transitionOut = {}) = 0;
    /// Shows the previous screen, or else the home screen, or else quits.
    virtual void GoBack() = 0;
};

/// The one navigation service: it keeps the current screen and its history, and ticks the views once a second.
class NavigationManager : public Engine::Component, public INavigationManager {
public:
    [[nodiscard]] static Engine::Ref<NavigationManager> Instance();

    void ShowScreen(const Engine::Ref<ScreenData>& newScreen, ScreenParameters parameters = {}) override;
    void ShowScreen(std::string_view name, ScreenParameters parameters = {}) override;
    void GoBack() override;
    /// Replaces the whole history with one screen.
    void SetBackScreen(const Engine::Ref<ScreenData>& screen);
    void SetBackScreen(std::string_view name);
    [[nodiscard]] Engine::Ref<ScreenData> CurrentScreen() const { return currentScreen; }

    Engine::Ref<PopupView> CreatePopup(const Engine::Ref<PopupData>& popup, std::string identifier = {},
                                       PopupPersistenceMode mode = PopupPersistenceMode::Inherit,
                                       std::string_view transitionIn = {},
                                       std::string_view transitionOut = {}) override;
    /// The name's case counts.
    Engine::Ref<PopupView> CreatePopup(std::string_view name, std::string identifier = {},
                                       PopupPersistenceMode mode = PopupPersistenceMode::Inherit,
                                       std::string_view transitionIn = {}, std::string_view transitionOut = {});
    /// Makes the first of `Popups` whose view is a `T`.
    template <std::derived_from<PopupView> T>
    Engine::Ref<T> CreatePopup(std::string identifier = {}, PopupPersistenceMode mode = PopupPersistenceMode::Inherit,
                               std::string_view transitionIn = {}, std::string_view transitionOut = {}) {
        const auto popup = FindPopupData(ViewType::Of<T>());
        return dynamic_cast<T*>(CreatePopup(popup, std::move(identifier), mode, transitionIn, transitionOut).Get());
    }
    [[nodiscard]] Engine::Ref<PopupData> FindPopupData(ViewType type) const;

    /// These search the open popups, oldest first.
    [[nodiscard]] static Engine::Ref<PopupView> FindPopup(std::string_view identifier);
    template <std::derived_from<PopupView> T>
    [[nodiscard]] static Engine::Ref<T> FindPopup() {
        const auto found = FindPopups<T>();
        return found.empty() ? nullptr : dynamic_cast<T*>(found.front().Get());
    }
    template <std::derived_from<PopupView> T>
    [[nodiscard]] static std::vector<Engine::Ref<PopupView>> FindPopups() {
        auto found = PopupView::AllPopups();
        std::erase_if(found, [](const auto& popup) { return !dynamic_cast<T*>(popup.Get()); });
        return found;
    }
    /// The open popup that was opened last.
    [[nodiscard]] static Engine::Ref<PopupView> GetForegroundedPopup();
    /// Newest first, each with its default result.
    static void CloseAllPopups();
    void WarmupPopups();

    static inline bool DebugLogsEnabled = false;
    static inline Engine::Event<bool> OnApplicationFocusChanged;
    static inline const Engine::Lifetime::Enrolment freshStatics{[] {
        DebugLogsEnabled = false;
        OnApplicationFocusChanged.Clear();
    }};

    Engine::Event<> OnTick;
    Engine::Ref<ScreenData> HomeScreen;
    std::vector<Engine::Ref<ScreenData>> Screens;
    std::vector<Engine::Ref<PopupData>> Popups;
    std::vector<Engine::Ref<const UITransitionData>> Transitions;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { CancelInvokes(); }
    void OnApplicationFocus(bool hasFocus) override { OnApplicationFocusChanged.Raise(hasFocus); }

    void Tick() const { OnTick.Raise(); }
    [[nodiscard]] bool IsHome(const ScreenData& screen) const { return HomeScreen && screen.Name == HomeScreen->Name; }
    [[nodiscard]] Engine::Ref<ScreenData> FindScreen(std::string_view name) const;
    [[nodiscard]] Engine::Ref<const UITransitionData> FindTransition(std::string_view id) const;

    Engine::Ref<ScreenData> currentScreen;
    std::vector<Engine::Ref<ScreenData>> screenHistory;
    bool homeScreenReached = false;
};

} // namespace Talvek::Navigation
