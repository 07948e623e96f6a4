#pragma once

#include <string>

#include "engine/base/Record.h"

namespace Talvek::Utilities::Misc::ClassExtention::ObjectExtension {

template <class T>
[[nodiscard]] std::string ToJSON(const T& obj) {
    return Engine::ToJson(obj);
}

/// Copies the fields that both records name alike.
template <Engine::Record Source, Engine::Record Destination>
void CopyPropertiesTo(const Source& source, Destination& dest) {
    Engine::CopyFields(source, dest);
}

} // namespace Talvek::Utilities::Misc::ClassExtention::ObjectExtension
