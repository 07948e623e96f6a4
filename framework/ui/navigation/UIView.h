#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "framework/ui/navigation/ViewType.h"

namespace Talvek::Navigation {

class PopupData;
class ScreenData;
class UITransition;
class UITransitionData;

/// What a screen is shown with. A value is read back as exactly the type that it was stored as.
using ScreenParameters = std::map<std::string, std::any, std::less<>>;

/// What hiding a view does with its object.
enum class HideBehaviour { Destroy, Deactivate, Nothing };

/// The base of every screen and popup.
class UIView : public Engine::Component {
public:
    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    [[nodiscard]] bool IsBeingDestroy() const { return IsDestroyed(); }

    virtual void Show();
    virtual void Hide();
    /// Answers the back key, when the view's object carries a `BackButtonHandler`.
    virtual void GoBack() {}
    void Recycle() { OnRecycle(); }

    /// An empty handle keeps that side's data.
    void SetUITransitionData(const Engine::Ref<const UITransitionData>& transitionIn,
                             const Engine::Ref<const UITransitionData>& transitionOut);

    static void ShowScreen(std::string_view screenName);
    static void ShowScreen(const Engine::Ref<ScreenData>& screen, ScreenParameters parameters = {});
    static void ShowPopup(std::string_view popupName);
    static void ShowPopup(const Engine::Ref<PopupData>& popup);
    template <class T>
    static void ShowPopup() {
        ShowPopupOfType(ViewType::Of<T>());
    }

    Navigation::HideBehaviour HideBehaviour = Navigation::HideBehaviour::Destroy;
    Engine::Ref<UITransition> transition;

protected:
    virtual void OnCreated() {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
    /// Once a second while the view is enabled.
    virtual void OnTick() {}
    /// A kept instance is about to be used again.
    virtual void OnRecycle() {}

    /// A subclass sets itself up in `OnCreated`.
    void OnCreate() final;
    /// An override of either must call its base class's.
    void OnEnable() override;
    void OnDisable() override;

private:
    static void ShowPopupOfType(ViewType type);

    std::string name;
    Engine::Subscription tick;
};

} // namespace Talvek::Navigation
