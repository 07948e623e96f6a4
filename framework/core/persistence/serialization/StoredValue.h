#pragma once

#include <any>
#include <utility>

#include "engine/base/Record.h"

namespace Talvek::Persistence {

/// A value of any type as a store holds it in memory: what a caller set, or the `Engine::Value` that was loaded.
class StoredValue {
public:
    StoredValue() : StoredValue(Engine::Value()) {}

    template <class T>
    explicit StoredValue(T value) : held(std::move(value)), write(&WriteAs<T>) {}

    /// The held value when it is exactly a `T`, else null.
    template <class T>
    [[nodiscard]] const T* If() const {
        return std::any_cast<T>(&held);
    }

    /// The held value, which must be exactly a `T`.
    template <class T>
    [[nodiscard]] T Take() && {
        return std::any_cast<T>(std::move(held));
    }

    /// Lets a record or a container hold stored values and still be written without a tree in between.
    friend void WriteTo(Engine::JsonWriter& writer, const StoredValue& value) { value.write(writer, value); }

private:
    template <class T>
    static void WriteAs(Engine::JsonWriter& writer, const StoredValue& value) {
        Engine::WriteTo(writer, *value.If<T>());
    }

    std::any held;
    void (*write)(Engine::JsonWriter&, const StoredValue&);
};

} // namespace Talvek::Persistence
