/*
 * Converts C++ types to JSON and back, choosing the form of each type at compile time. ToJson
 * hands a JsonWriter to WriteTo, which calls itself for members and elements; FromJson parses the
 * text into a Value, from which FromValue fills a new item through ReadInto. Both functions test a
 * type in a fixed order, and the order matters because one type can pass several tests. Errors
 * found while reading gather their place on the way out, one level at a time.
 */
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"

namespace Engine {

/// One stored member of a record. A record lists its fields once, and reading, writing and copying follow that list:
///
///     struct Price {
///         int Amount = 0;
///         static constexpr auto Fields() { return std::tuple{Engine::Field{"Amount", &Price::Amount}}; }
///     };
template <class Owner, class Member>
struct Field {
    // Only a view, so the characters must outlive the field; a string literal does.
    std::string_view name;
    Member Owner::*member;
};

// Takes both types from the member pointer, so that a list of fields need not spell them out.
template <class Owner, class Member>
Field(const char*, Member Owner::*) -> Field<Owner, Member>;

template <class T>
concept Record = requires {
    T::Fields();
};

/// A type that has its own JSON form.
template <class T>
concept SelfConverting = requires(T item, const Value& value) {
    { std::as_const(item).ToValue() } -> std::convertible_to<Value>;
    { T::FromValue(value) } -> std::convertible_to<T>;
};

template <Record T, class Visitor>
void ForEachField(Visitor&& visit) {
    // The fold over the comma runs from left to right, so members are visited, and written, in the
    // order in which Fields() lists them.
    std::apply([&](const auto&... field) { (visit(field), ...); }, T::Fields());
}

namespace Detail {

// A type without value_type merely fails the first half, so a shared_ptr still reaches the second.
template <class T>
concept Nullable = std::same_as<T, std::optional<typename T::value_type>> ||
    std::same_as<T, std::shared_ptr<typename T::element_type>>;

template <class T>
concept Map = requires {
    typename T::mapped_type;
};

template <class T>
concept Pair = std::same_as<T, std::pair<typename T::first_type, typename T::second_type>>;

// Enumerations count as integers here, while bool and char16_t are left out because they have
// branches of their own.
template <class T>
concept Integer = std::is_enum_v<T> ||(std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char16_t>);

/// Finds a member by its exact name, or else ignoring case.
const Value* FindMember(const ValueMap& map, std::string_view name);
char16_t ReadCharacter(const Value& value);
TimeSpan ReadTimeSpan(const Value& value);
[[noreturn]] void RefuseOutOfRange(std::int64_t number);
[[noreturn]] void RethrowAt(std::string_view place, const ValueError& error);

// Names in a JSON map are text, so an integer or enumeration key is written in decimal: 7 becomes
// "7".
template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (Integer<Key>) {
        return std::to_string(static_cast<std::int64_t>(key));
    } else {
        return std::string(key);
    }
}

} // namespace Detail

/// Writes a record, container, optional or plain value. Enumerations are integers, a pair has "Item1" and "Item2".
template <class T>
void WriteTo(JsonWriter& writer, const T& item) {
    const auto writeMember = [&](std::string_view name, const auto& member) {
        writer.Name(name);
        WriteTo(writer, member);
    };
    // Tested before Record, so a record that also has ToValue and FromValue is written in the form
    // it chose itself.
    if constexpr (SelfConverting<T>) {
        writer.Write(item.ToValue());
    } else if constexpr (Record<T>) {
        writer.BeginMap();
        ForEachField<T>([&](const auto& field) { writeMember(field.name, item.*field.member); });
        writer.EndMap();
    } else if constexpr (std::same_as<T, bool>) {
        writer.Bool(item);
    } else if constexpr (Detail::Integer<T>) {
        writer.Integer(static_cast<std::int64_t>(item));
    } else if constexpr (std::same_as<T, char16_t>) {
        writer.String(Text::ToUtf8({&item, 1}));
    } else if constexpr (std::same_as<T, TimeSpan>) {
        writer.String(FormatDuration(item));
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        // Must come before the test for begin(), which a std::string passes too; it would
        // otherwise be written as a list of characters.
        writer.String(item);
    } else if constexpr (Detail::Nullable<T>) {
        // An empty optional and a null shared_ptr are both written as null. A full one leaves no
        // trace of the wrapper: an optional 5 is written as 5.
        item ? WriteTo(writer, *item) : writer.Null();
    } else if constexpr (Detail::Pair<T>) {
        writer.BeginMap();
        writeMember("Item1", item.first);
        writeMember("Item2", item.second);
        writer.EndMap();
    } else if constexpr (Detail::Map<T>) {
        // Maps also have begin(), so they are caught here, before the branch for lists.
        writer.BeginMap();
        for (const auto& [key, member] : item) {
            writeMember(Detail::KeyText(key), member);
        }
        writer.EndMap();
    } else if constexpr (requires { item.begin(); }) {
        writer.BeginList();
        for (const typename T::value_type& element : item) {
            WriteTo(writer, element);
        }
        writer.EndList();
    } else {
        // Whatever no branch has claimed, such as a double, needs a matching Write in JsonWriter,
        // or the call does not compile.
        writer.Write(item);
    }
}

template <class T>
[[nodiscard]] T FromValue(const Value& value);

/// Reads into `item`. A record keeps the members that `value` lacks and skips those that it does not know; null empties
/// a text or a container. Throws a `ValueError` that names the place of whatever does not fit.
template <class T>
void ReadInto(const Value& value, T& item) {
    const auto readMember = [&](std::string_view name, auto& member) {
        // A member that is not found is left as it was, which is how the defaults of a record
        // survive a partial input.
        if (const Value* found = Detail::FindMember(value.AsMap(), name)) {
            try {
                ReadInto(*found, member);
            } catch (const ValueError& error) {
                Detail::RethrowAt(name, error);
            }
        }
    };
    if constexpr (std::same_as<T, Value>) {
        item = value;
    } else if constexpr (SelfConverting<T>) {
        item = T::FromValue(value);
    } else if constexpr (Record<T>) {
        // Members are read in place, so a nested record keeps its own defaults for whatever the
        // input lacks.
        ForEachField<T>([&](const auto& field) { readMember(field.name, item.*field.member); });
    } else if constexpr (std::same_as<T, bool>) {
        item = value.AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        // Going through the underlying type brings its range check along: with std::uint8_t
        // beneath, 300 is refused. A number within range is accepted even when no enumerator has
        // it.
        item = static_cast<T>(FromValue<std::underlying_type_t<T>>(value));
    } else if constexpr (Detail::Integer<T>) {
        const std::int64_t number = value.AsInteger();
        // Checked before the cast, which would wrap silently: for std::int8_t, 127 passes and 128
        // throws.
        if (!std::in_range<T>(number)) {
            Detail::RefuseOutOfRange(number);
        }
        item = static_cast<T>(number);
    } else if constexpr (std::floating_point<T>) {
        item = static_cast<T>(value.AsDouble());
    } else if constexpr (std::same_as<T, char16_t>) {
        item = Detail::ReadCharacter(value);
    } else if constexpr (std::same_as<T, std::string>) {
        item = value.AsString();
    } else if constexpr (std::same_as<T, DateTime>) {
        item = value.AsDateTime();
    } else if constexpr (std::same_as<T, TimeSpan>) {
        item = Detail::ReadTimeSpan(value);
    } else if constexpr (Detail::Pair<T>) {
        readMember("Item1", item.first);
        // The reset in this condition runs for every type that gets this far, not only for null.
        // Pointers, optionals, maps and lists therefore start empty, and old elements never mix
        // with the new ones.
        readMember("Item2", item.second);
    } else if (item = T(); value.IsNull()) {
        return;
    } else if constexpr (requires { typename T::element_type; }) {
        // A new object is made instead of writing into the old one, which others may share.
        // Dropping const lets a shared_ptr to a const type be filled before it is handed over.
        item =
            std::make_shared<typename T::element_type>(FromValue<std::remove_const_t<typename T::element_type>>(value));
    } else if constexpr (Detail::Nullable<T>) {
        item = FromValue<typename T::value_type>(value);
    } else if constexpr (Detail::Map<T>) {
        for (const auto& [key, member] : value.AsMap()) {
            try {
                // If two names convert to the same key, the later one replaces the earlier.
                item.insert_or_assign(FromValue<typename T::key_type>(key), FromValue<typename T::mapped_type>(member));
            } catch (const ValueError& error) {
                Detail::RethrowAt(key, error);
            }
        }
    } else {
        for (const Value& element : value.AsList()) {
            try {
                // Inserting at the end suits both sequences and sets, as a set takes the position
                // as a mere hint.
                item.insert(item.end(), FromValue<typename T::value_type>(element));
            } catch (const ValueError& error) {
                // The failed element was not inserted, so in a vector the size is its index: when
                // the third one fails, the place is "2".
                Detail::RethrowAt(std::to_string(item.size()), error);
            }
        }
    }
}

template <class T>
T FromValue(const Value& value) {
    // Value-initialised, so numbers start at zero and records at their member defaults before
    // anything is read.
    T item{};
    ReadInto(value, item);
    return item;
}

template <class T>
[[nodiscard]] T FromJson(std::string_view json) {
    return FromValue<T>(ParseJson(json));
}

/// Reads a JSON text from outside into a `T`, within the cost that `ParseOutsideJson` allows.
template <class T>
[[nodiscard]] T FromOutsideJson(std::string_view json) {
    return FromValue<T>(ParseOutsideJson(json));
}

template <class T>
[[nodiscard]] std::string ToJson(const T& item) {
    JsonWriter writer;
    WriteTo(writer, item);
    return std::move(writer).Take();
}

template <class T>
[[nodiscard]] Value ToValue(const T& item) {
    // Goes through JSON text, which costs a full write and a parse; the result holds what the
    // parser makes of that text.
    return ParseJson(ToJson(item));
}

/// Copies each field of `source` to the field of `destination` that has exactly the same name and can take it.
template <Record Source, Record Destination>
void CopyFields(const Source& source, Destination& destination) {
    ForEachField<Source>([&](const auto& from) {
        ForEachField<Destination>([&](const auto& to) {
            // Decided at compile time for every pair of fields, so pairs that cannot be assigned
            // produce no code, even under the same name. Types may differ if assignment converts
            // them; that follows the rules of C++, without the range check of ReadInto.
            if constexpr (requires { destination.*to.member = source.*from.member; }) {
                if (from.name == to.name) {
                    destination.*to.member = source.*from.member;
                }
            }
        });
    });
}

} // namespace Engine
