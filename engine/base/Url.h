#pragma once

#include <string>
#include <string_view>

namespace Engine::Url {

/// Percent-encodes everything but letters, digits and "-._~".
[[nodiscard]] std::string Escape(std::string_view text);
/// Leaves "+" and broken escapes as they are.
[[nodiscard]] std::string Unescape(std::string_view text);

/// Whether the text has a scheme and something after it.
[[nodiscard]] bool IsAbsolute(std::string_view url);
/// Whether it is an http or https address with a host, a port in range where it names one, and no control characters.
[[nodiscard]] bool IsWeb(std::string_view url);

} // namespace Engine::Url
