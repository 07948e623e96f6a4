#pragma once

#include <string>

#include "framework/ui/navigation/PopupView.h"

namespace Talvek::Navigation {

/// Whether a popup survives a scene load. `NonPersistent` does not undo a persistent `PopupData`.
enum class PopupPersistenceMode { Inherit, Persistent, NonPersistent };

struct PopupOptions {
    bool recyclable = false;
    bool warmUp = false;
    bool persistent = false;
};

/// Describes a popup and makes its views: `static auto noLife = PopupData::For<NoLifePopup>("noLife", BuildNoLife);`.
class PopupData : public Engine::Tracked {
public:
    PopupData(std::string name, Engine::Template build, PopupOptions options = {});

    /// For a template whose view is a `View`, so that `NavigationManager::CreatePopup<View>` finds it.
    template <std::derived_from<PopupView> View>
        requires std::default_initializable<View>
    [[nodiscard]] static PopupData For(std::string name, Engine::Template build, PopupOptions options = {}) {
        PopupData data(std::move(name), std::move(build), options);
        data.viewType = ViewType::Of<View>();
        return data;
    }

    /// A hidden view that will draw above the open popups; empty without a template.
    Engine::Ref<PopupView> Create(std::string identifier = {},
                                  PopupPersistenceMode mode = PopupPersistenceMode::Inherit);
    PopupView& CreateInstance();
    /// Builds a recyclable popup's instance ahead of its first use.
    void Warm();
    [[nodiscard]] static int GetMaxSortingOrder();
    [[nodiscard]] bool Carries(ViewType type) const { return Template && viewType.IsA(type); }

    std::string Name;
    Engine::Template Template;
    /// Keeps one instance and uses it again, instead of building a new one each time.
    bool Recyclable;
    bool WarmUp;
    bool Persistent;

private:
    PopupView& RecycleOrCreateInstance();

    ViewType viewType = ViewType::Of<PopupView>();
    Engine::Ref<PopupView> instance;
};

} // namespace Talvek::Navigation
