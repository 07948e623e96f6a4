#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"
#include "framework/ui/navigation/UIView.h"

namespace Talvek::Navigation {

/// One way in which a popup can end. Results are compared by identity and reported by name.
class PopupResult : public Engine::Tracked {
public:
    explicit PopupResult(std::string name) : name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return name; }

private:
    std::string name;
};

/// Empty when a popup without a default result is closed without one.
using PopupResultRef = Engine::Ref<const PopupResult>;

/// A view above the screen. It is created hidden: set it up, connect to its events and `Show` it.
/// Its own events lose their listeners each time it is hidden.
class PopupView : public UIView {
public:
    /// The open popups, oldest first.
    [[nodiscard]] static const std::vector<Engine::Ref<PopupView>>& AllPopups();

    /// Does nothing when the popup is open already.
    void Show() override;
    void GoBack() override { Close(); }
    /// A subclass that overrides this keeps the other form with `using PopupView::Close`.
    virtual void Close(const PopupResultRef& result);
    void Close() { Close(DefaultResult); }
    /// From `Close` until the popup is hidden.
    [[nodiscard]] bool IsClosing() const { return isClosing; }
    /// What `OnResultWithData` hands over.
    [[nodiscard]] virtual std::any GetResultData() { return {}; }

    [[nodiscard]] int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value);

    static inline Engine::Event<PopupView&> OnPopupOpened;
    static inline Engine::Event<PopupView&, const PopupResultRef&> OnPopupClosed;
    static inline const Engine::Lifetime::Enrolment freshEvents{[] {
        OnPopupOpened.Clear();
        OnPopupClosed.Clear();
    }};

    Engine::Event<> OnOpened;
    Engine::Event<> OnClosed;
    Engine::Event<const PopupResultRef&> OnResult;
    Engine::Event<const PopupResultRef&, const std::any&> OnResultWithData;

    /// Tells apart several open popups of one kind.
    std::string Identifier;
    bool Recyclable = true;
    /// The result of the back key and of a close that names none.
    PopupResultRef DefaultResult;

protected:
    /// An override of any of these must call its base class's.
    void OnCreated() override { Object().SetActive(false); }
    void OnEnter() override;
    void OnExit() override;
    void OnDisable() override;

private:
    bool isClosing = false;
    int sortingOrder = 0;
};

} // namespace Talvek::Navigation
