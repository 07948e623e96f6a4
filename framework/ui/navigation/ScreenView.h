#pragma once

#include "engine/base/Lifetime.h"
#include "framework/ui/navigation/UIView.h"

namespace Talvek::Navigation {

/// A view that fills the screen; one is shown at a time.
class ScreenView : public UIView {
public:
    void Hide() override;
    void GoBack() override;

    void SetScreenParameters(ScreenParameters value) { parameters = std::move(value); }

    /// Throws when the value was stored as another type.
    template <class T>
    [[nodiscard]] T GetScreenParameter(std::string_view key, T defaultValue = {}) const {
        const auto found = parameters.find(key);
        return found == parameters.end() ? std::move(defaultValue) : std::any_cast<T>(found->second);
    }

    static inline Engine::Event<ScreenView&> OnScreenShown;
    static inline const Engine::Lifetime::Enrolment freshEvents{[] { OnScreenShown.Clear(); }};

    bool Recyclable = true;

protected:
    void OnEnter() override { OnScreenShown.Raise(*this); }

private:
    ScreenParameters parameters;
};

} // namespace Talvek::Navigation
