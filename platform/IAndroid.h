#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

class IAndroidObject;
using AndroidObject = std::shared_ptr<IAndroidObject>;

/// What crosses the bridge. The first alternative is null, or no result.
using AndroidValue = std::variant<std::monostate, bool, int, std::string, AndroidObject>;
using AndroidArguments = std::vector<AndroidValue>;

/// An object or a class on the Android side, or a callback that is handed to it. An unknown member throws.
class IAndroidObject {
public:
    virtual ~IAndroidObject() = default;

    virtual AndroidValue Call(std::string_view method, const AndroidArguments& arguments = {}) = 0;
    /// Reads a field.
    virtual AndroidValue Get(std::string_view field) = 0;
};

/// The phone's Android classes, by their full names. An unknown class throws.
class IAndroid {
public:
    virtual ~IAndroid() = default;

    virtual AndroidObject CurrentActivity() = 0;
    /// The class itself, for its static members.
    virtual AndroidObject FindClass(std::string_view className) = 0;
    virtual AndroidObject NewObject(std::string_view className) = 0;
};

/// Null reads as the empty text.
[[nodiscard]] inline std::string AndroidText(const AndroidValue& value) {
    return std::holds_alternative<std::monostate>(value) ? std::string() : std::get<std::string>(value);
}

} // namespace Platform
