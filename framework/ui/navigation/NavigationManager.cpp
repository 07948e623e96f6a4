/*
 * Switches between screens, remembers where to go back to, and makes, finds and closes popups by
 * way of PopupData and PopupView. Lookups by name, type or id go through First and yield an empty
 * reference on a miss, which the show and create paths accept as nothing to do. OnCreate registers
 * the single instance and drops empty list entries before OnStart warms up the views, and OnEnable
 * starts the repeating tick that OnDisable cancels.
 */
#include "framework/ui/navigation/NavigationManager.h"

#include <algorithm>
#include <chrono>
#include <ranges>

#include "engine/base/DateTime.h"
#include "engine/base/Text.h"
#include "engine/system/device/Application.h"
#include "framework/ui/navigation/UITransition.h"

namespace Talvek::Navigation {
namespace {

using namespace std::chrono_literals;
using Engine::Ref;

Ref<NavigationManager> instance;

template <class... Args>
void Trace(fmt::format_string<Args...> pattern, Args&&... args) {
    if (NavigationManager::DebugLogsEnabled) {
        Engine::Log::Info(pattern, std::forward<Args>(args)...);
    }
}

// Skips empty references, so the predicate can dereference its argument; when several match, the
// first in list order wins.
template <class T, class Predicate>
Ref<T> First(const std::vector<Ref<T>>& candidates, Predicate matches) {
    const auto found = std::ranges::find_if(candidates, [&](const Ref<T>& each) { return each && matches(*each); });
    return found == candidates.end() ? Ref<T>() : *found;
}

template <class Data>
void WarmUp(const std::vector<Ref<Data>>& views) {
    for (const auto& view : views) {
        if (view->WarmUp) {
            Trace("Warm up {0}", view->Name);
            view->Warm();
        }
    }
}

// The result runs from 0 to just below 1. At 200 ms into a second it is (1500 - 200) % 1000 = 300
// ms, at 700 ms it is 800 ms; starting from 1500 instead of 500 keeps the difference positive.
float SecondsToNextHalfSecond() {
    const auto intoSecond = std::chrono::floor<std::chrono::milliseconds>(Engine::DateTime::Now().Ticks() % 1s);
    return std::chrono::duration<float>((1500ms - intoSecond) % 1s).count();
}

} // namespace

Ref<NavigationManager> NavigationManager::Instance() {
    return instance;
}

void NavigationManager::ShowScreen(const Ref<ScreenData>& newScreen, ScreenParameters parameters) {
    if (!newScreen) {
        return;
    }
    // The handle may belong to the screen that is about to go.
    ScreenData& screen = *newScreen;
    Trace("ScreenManager - ShowScreen() {0}", screen.Name);
    // Asked before anything changes here, so a refusal leaves the current screen shown.
    if (!screen.CanShow(parameters)) {
        Trace("ScreenManager - ShowScreen() rejected by hook ({0})", screen.Name);
        return;
    }

    if (currentScreen) {
        currentScreen->Hide();
    }
    if (currentScreen && currentScreen->Name != screen.Name) {
        // Home is the root: once it is shown the history is empty, so GoBack from there quits
        // unless SetBackScreen has filled the history since.
        if (IsHome(screen)) {
            screenHistory.clear();
        } else {
            screenHistory.push_back(currentScreen);
        }
    }
    homeScreenReached = homeScreenReached || IsHome(screen);
    currentScreen = screen;
    screen.Show(std::move(parameters));
}

void NavigationManager::ShowScreen(std::string_view name, ScreenParameters parameters) {
    ShowScreen(FindScreen(name), std::move(parameters));
}

void NavigationManager::GoBack() {
    if (!screenHistory.empty()) {
        // A copy, because pop_back destroys the element that back() refers to.
        const auto previous = screenHistory.back();
        screenHistory.pop_back();
        ShowScreen(previous);
    } else if (homeScreenReached && !IsHome(*currentScreen)) {
        // ShowScreen sets the flag together with currentScreen, so the condition above reads
        // currentScreen only after a screen has been assigned. If home was never shown, an empty
        // history quits.
        ShowScreen(HomeScreen);
    } else {
        Trace("Exit app");
        Engine::Application::Quit();
    }
}

void NavigationManager::SetBackScreen(const Ref<ScreenData>& screen) {
    // An unknown name arrives here as an empty reference and leaves the history as it was.
    if (screen) {
        screenHistory = {screen};
    }
}

void NavigationManager::SetBackScreen(std::string_view name) {
    SetBackScreen(FindScreen(name));
}

Ref<PopupView> NavigationManager::CreatePopup(const Ref<PopupData>& popup, std::string identifier,
                                              PopupPersistenceMode mode, std::string_view transitionIn,
                                              std::string_view transitionOut) {
    auto view = popup ? popup->Create(std::move(identifier), mode) : nullptr;
    if (view) {
        view->SetUITransitionData(FindTransition(transitionIn), FindTransition(transitionOut));
    }
    return view;
}

Ref<PopupView> NavigationManager::CreatePopup(std::string_view name, std::string identifier, PopupPersistenceMode mode,
                                              std::string_view transitionIn, std::string_view transitionOut) {
    const auto popup = First(Popups, [name](const PopupData& each) { return each.Name == name; });
    return CreatePopup(popup, std::move(identifier), mode, transitionIn, transitionOut);
}

Ref<PopupData> NavigationManager::FindPopupData(ViewType type) const {
    return First(Popups, [type](const PopupData& each) { return each.Carries(type); });
}

Ref<PopupView> NavigationManager::FindPopup(std::string_view identifier) {
    return First(PopupView::AllPopups(), [identifier](const PopupView& each) { return each.Identifier == identifier; });
}

Ref<PopupView> NavigationManager::GetForegroundedPopup() {
    return PopupView::AllPopups().empty() ? nullptr : PopupView::AllPopups().back();
}

void NavigationManager::CloseAllPopups() {
    // A copy, because closing a popup changes the list.
    const auto& open = PopupView::AllPopups();
    for (const auto& popup : std::vector(open.rbegin(), open.rend())) {
        // One popup's listeners may have closed another.
        if (std::ranges::count(PopupView::AllPopups(), popup) > 0) {
            popup->Close();
        }
    }
}

void NavigationManager::WarmupPopups() {
    WarmUp(Popups);
}

void NavigationManager::OnCreate() {
    // A second manager removes its own object and leaves the first one registered.
    if (instance) {
        Object().Destroy();
        return;
    }
    // WarmUp dereferences each entry without a test, so empty ones must go before OnStart.
    std::erase(Screens, Ref<ScreenData>());
    std::erase(Popups, Ref<PopupData>());
    instance = this;
    Object().KeepAcrossScenes();
}

void NavigationManager::OnEnable() {
    // Ticks fall near the middle of each clock second, so a little timer drift does not make two
    // ticks read the same second.
    InvokeRepeating(SecondsToNextHalfSecond(), 1, [this] { Tick(); });
}

void NavigationManager::OnStart() {
    WarmUp(Screens);
    WarmupPopups();
}

Ref<ScreenData> NavigationManager::FindScreen(std::string_view name) const {
    return First(Screens, [name](const ScreenData& each) { return Engine::Text::EqualsIgnoreCase(each.Name, name); });
}

Ref<const UITransitionData> NavigationManager::FindTransition(std::string_view id) const {
    // Without the emptiness test, the default empty id would match a transition whose own id is
    // empty.
    return First(Transitions, [id](const UITransitionData& each) { return !id.empty() && each.Id() == id; });
}

} // namespace Talvek::Navigation
