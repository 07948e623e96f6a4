#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/core/persistence/serialization/StoredValue.h"

namespace Talvek::Persistence {

/// Turns typed values into the text that a storage holds, and back. What does not fit throws `Engine::ValueError`.
class ISerializer {
public:
    virtual ~ISerializer() = default;

    [[nodiscard]] virtual std::string_view Id() const = 0;

    template <class T>
    [[nodiscard]] std::string Serialize(const T& data) const {
        return Encode([&](Engine::JsonWriter& writer) { WriteTo(writer, data); });
    }

    template <class T>
    [[nodiscard]] T Deserialize(std::string_view data) const {
        if constexpr (std::same_as<T, Engine::Value>) {
            return Decode(data);
        } else {
            return Engine::FromValue<T>(Decode(data));
        }
    }

    /// A value that is a `T` already comes back as it is, so a `shared_ptr` still points at the caller's own object.
    template <class T>
    [[nodiscard]] static T ConvertData(const StoredValue& data) {
        if (const T* same = data.If<T>()) {
            return *same;
        }
        if (const auto* parsed = data.If<Engine::Value>()) {
            return Engine::FromValue<T>(*parsed);
        }
        return Engine::FromValue<T>(ToValue(data));
    }

private:
    static Engine::Value ToValue(const StoredValue& data);

    [[nodiscard]] virtual std::string Encode(const std::function<void(Engine::JsonWriter&)>& write) const = 0;
    [[nodiscard]] virtual Engine::Value Decode(std::string_view data) const = 0;
};

} // namespace Talvek::Persistence
