#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Talvek::Navigation {

/// A view class as a value, so that a popup can be found by its class, or by a base of it, before it is built.
class ViewType {
public:
    template <std::derived_from<Engine::Component> T>
    [[nodiscard]] static ViewType Of() {
        ViewType type;
        type.makeSample = []() -> std::unique_ptr<Engine::Component> {
            if constexpr (std::default_initializable<T>) {
                return std::make_unique<T>();
            } else {
                return nullptr;
            }
        };
        type.matches = [](const Engine::Component* view) { return dynamic_cast<const T*>(view) != nullptr; };
        return type;
    }

    /// Whether this class is `base` or derives from it. The sample that is asked joins no object, so no hook runs.
    [[nodiscard]] bool IsA(ViewType base) const { return base.matches(makeSample().get()); }

private:
    ViewType() = default;

    std::unique_ptr<Engine::Component> (*makeSample)() = nullptr;
    bool (*matches)(const Engine::Component*) = nullptr;
};

} // namespace Talvek::Navigation
