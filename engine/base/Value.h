#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"

namespace Engine {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = OrderedMap<std::string, Value>;

/// A text that is not JSON, or a value that cannot become the type that was asked for.
class ValueError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A value whose type is known only at run time: a node of a JSON document, an event parameter, a format argument.
class Value {
public:
    using Variant =
        std::variant<std::monostate, bool, std::int64_t, double, std::string, DateTime, ValueList, ValueMap>;

    // Defined out of line, so that the variant's machinery is compiled once and not in every file.
    Value();
    Value(std::nullptr_t);
    Value(std::int64_t number);
    Value(double number);
    /// Keeps the decimal digits that the float shows: 0.1F becomes 0.1.
    Value(float number);
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    Value(DateTime moment);
    Value(ValueList list);
    Value(ValueMap map);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    /// Takes `bool` too, as a template so that a pointer does not turn into a flag.
    template <std::integral Integer>
    Value(Integer number) : Value(static_cast<std::int64_t>(number)) {
        if constexpr (std::same_as<Integer, bool>) {
            data = number;
        }
    }

    [[nodiscard]] bool IsNull() const { return data.index() == 0; }
    [[nodiscard]] bool IsNumber() const { return Is<std::int64_t>() || Is<double>(); }

    template <class T>
    [[nodiscard]] bool Is() const {
        return std::holds_alternative<T>(data);
    }

    /// The held value when it is exactly a `T`, else null.
    template <class T>
    [[nodiscard]] const T* If() const {
        return std::get_if<T>(&data);
    }

    template <class T>
    [[nodiscard]] T* If() {
        return std::get_if<T>(&data);
    }

    [[nodiscard]] const Variant& Data() const { return data; }

    /// These convert between numbers, flags and their texts where that makes sense, and throw `ValueError` otherwise.
    [[nodiscard]] bool AsBool() const;
    [[nodiscard]] std::int64_t AsInteger() const;
    [[nodiscard]] double AsDouble() const;
    [[nodiscard]] std::string AsString() const;
    [[nodiscard]] DateTime AsDateTime() const;
    [[nodiscard]] const ValueList& AsList() const;
    [[nodiscard]] const ValueMap& AsMap() const;

    /// The member of that name; a null value when this is no map or has no such member.
    [[nodiscard]] const Value& operator[](const std::string& name) const;

    /// The standard text form: empty for null, "True" or "False", a number's digits, JSON for a list or a map.
    [[nodiscard]] std::string ToString() const;

    bool operator==(const Value& other) const;

private:
    Variant data;
};

} // namespace Engine
