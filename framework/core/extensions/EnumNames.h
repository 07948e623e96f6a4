#pragma once

#include <string_view>

namespace Talvek::Utilities {

/// One member of an enumeration that is read from text or counted. Such an enumeration lists its members beside itself:
///
///     enum class Mode { Keyboard, Letters };
///     constexpr auto EnumNames(Mode) { return std::array{EnumName{"Keyboard", Mode::Keyboard}, ...}; }
template <class Enum>
struct EnumName {
    std::string_view name;
    Enum value;
};

template <class Enum>
EnumName(const char*, Enum) -> EnumName<Enum>;

template <class T>
concept NamedEnum = requires(T value) {
    EnumNames(value);
};

} // namespace Talvek::Utilities
