#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "framework/core/utilities/TypeName.h"

namespace Talvek::Utilities::Misc::ClassExtention::ComponentExtension {

/// Logs a warning that names the component's object.
void Warn(const Engine::Component& component, std::string_view message);

/// Each `Bind` points `property` at the `T` on the component's object. This one adds a `T` that is missing.
template <class T>
void Bind(const Engine::Component& component, Engine::Ref<T>& property) {
    property = component.Object().GetOrAdd<T>();
}

template <class T>
void Bind(const Engine::Component& component, Engine::Ref<T>& property, const Engine::Action& notFoundCallback) {
    property = component.Object().Get<T>();
    if (!property && notFoundCallback) {
        notFoundCallback();
    }
}

/// A template, so that a lambda without captures does not pass for the flag.
template <class T>
void Bind(const Engine::Component& component, Engine::Ref<T>& property, std::same_as<bool> auto createIfNotFound) {
    if (createIfNotFound) {
        Bind(component, property);
    } else {
        Bind(component, property,
             [&] { Warn(component, fmt::format("No component of type {0} where found.", TypeName(typeid(T)))); });
    }
}

} // namespace Talvek::Utilities::Misc::ClassExtention::ComponentExtension
