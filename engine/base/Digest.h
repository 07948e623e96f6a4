#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Digests and unguessable bytes. All of them are raw bytes until `Hex` or `Base64Url` spells them.
namespace Engine::Digest {

[[nodiscard]] std::string Md5(std::string_view data);
[[nodiscard]] std::string Sha1(std::string_view data);
[[nodiscard]] std::string Sha256(std::string_view data);
[[nodiscard]] std::string RandomBytes(std::size_t count);

/// Lower case.
[[nodiscard]] std::string Hex(std::string_view bytes);
/// Without padding.
[[nodiscard]] std::string Base64Url(std::string_view bytes);

/// A random identifier such as 3f2504e0-4f89-41d3-9a0c-0305e82c3301.
[[nodiscard]] std::string NewGuid();

} // namespace Engine::Digest
