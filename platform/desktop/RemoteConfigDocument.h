#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace Platform::Desktop::RemoteConfigDocument {

/// A remote configuration may hold the game content and the daily content beside its settings, and both have caps
/// of their own; this leaves room for them at theirs.
inline constexpr std::size_t MaxBytes = 24 << 20;

/// Each value as the game reads it: a text as it stands, anything else as compact JSON. A value that cannot be read
/// is left out with a warning, as the reader of a value of the wrong type would do. Throws `Engine::ValueError` for a
/// document larger than `MaxBytes` or that is no JSON object, with what follows its name in a sentence.
[[nodiscard]] std::map<std::string, std::string> Read(std::string_view json);

} // namespace Platform::Desktop::RemoteConfigDocument
