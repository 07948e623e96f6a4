#pragma once

#include <type_traits>
#include <utility>

#include "engine/base/Lifetime.h"

/// What has changed since the scene was last laid out and drawn, so that a still frame does neither.
namespace Engine::Changes {

inline bool look = true;
inline bool layout = true;

inline const Lifetime::Enrolment fresh{[] { look = layout = true; }};

inline void MarkLook() {
    look = true;
}

inline void MarkLayout() {
    layout = look = true;
}

/// Assigns a field that shows, and answers whether it changed.
template <class T>
bool SetLook(T& field, std::type_identity_t<T> value) {
    if (field == value) {
        return false;
    }
    field = std::move(value);
    MarkLook();
    return true;
}

/// Assigns a field that sizes or places something, and answers whether it changed.
template <class T>
bool SetLayout(T& field, std::type_identity_t<T> value) {
    const bool changed = SetLook(field, std::move(value));
    layout = layout || changed;
    return changed;
}

} // namespace Engine::Changes
