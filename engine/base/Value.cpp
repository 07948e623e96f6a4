/*
 * Turns a value whose type is known only at run time into the type that a caller asks for. The
 * scalar conversions return a held value of the wanted type as it is, convert between numbers and
 * flags where they can, and parse a text last. Whatever is left ends in `Refuse`, which throws.
 * Lookup by name and `ToString` do not go through `Refuse`: a missing member reads as null, and
 * null reads as an empty text.
 */
#include "engine/base/Value.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/base/Json.h"
#include "engine/base/Text.h"

namespace Engine {
namespace {

[[noreturn]] void Refuse(const Value& value, std::string_view wanted) {
    // The value is quoted as JSON, and a long list or text is cut to 40 units so that the message
    // stays readable.
    constexpr std::size_t ShownLength = 40;
    throw ValueError(fmt::format("{} is not {}", Text::Left(WriteJson(value), ShownLength), wanted));
}

// `Refuse` does not return, so the optional holds a value whenever it is dereferenced.
template <class T>
T OrRefuse(const std::optional<T>& converted, const Value& value, std::string_view wanted) {
    if (!converted) {
        Refuse(value, wanted);
    }
    return *converted;
}

} // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(std::int64_t number) : data(number) {}
Value::Value(double number) : data(number) {}
// Widening 0.1F directly would give 0.10000000149..., so the float goes through its shortest
// decimal text and is read back as the double 0.1. Where that text does not parse, the widened
// float is kept.
Value::Value(float number) : data(Text::ParseDouble(fmt::to_string(number)).value_or(number)) {}
Value::Value(std::string text) : data(std::move(text)) {}
Value::Value(std::string_view text) : data(std::string(text)) {}
Value::Value(const char* text) : data(std::string(text)) {}
Value::Value(DateTime moment) : data(moment) {}
Value::Value(ValueList list) : data(std::move(list)) {}
Value::Value(ValueMap map) : data(std::move(map)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

bool Value::AsBool() const {
    if (const auto* flag = If<bool>()) {
        return *flag;
    }
    // Any number but zero counts as true. A text must spell out the word, so the number 1 is true
    // while the text "1" is refused.
    if (IsNumber()) {
        return AsDouble() != 0;
    }
    return OrRefuse(Is<std::string>() ? Text::ParseBool(*If<std::string>()) : std::nullopt, *this, "true or false");
}

std::int64_t Value::AsInteger() const {
    if (const auto* number = If<std::int64_t>()) {
        return *number;
    }
    if (const auto* flag = If<bool>()) {
        return *flag ? 1 : 0;
    }
    // The bound keeps `llrint` within 64 bits. NaN fails the comparison too, so it is refused
    // along with numbers that are too large. Rounding follows the current mode, by default to the
    // nearest with ties to even: 2.5 gives 2 and 3.5 gives 4.
    if (const auto* number = If<double>(); number && std::abs(*number) < 0x1p63) {
        return std::llrint(*number);
    }
    return OrRefuse(Is<std::string>() ? Text::ParseInt64(*If<std::string>()) : std::nullopt, *this, "an integer");
}

double Value::AsDouble() const {
    if (const auto* number = If<double>()) {
        return *number;
    }
    if (Is<std::int64_t>() || Is<bool>()) {
        return static_cast<double>(AsInteger());
    }
    return OrRefuse(Is<std::string>() ? Text::ParseDouble(*If<std::string>()) : std::nullopt, *this, "a number");
}

std::string Value::AsString() const {
    // Null passes this test and becomes an empty text; only the two containers are refused,
    // although `ToString` would write them as JSON.
    if (Is<ValueList>() || Is<ValueMap>()) {
        Refuse(*this, "a text");
    }
    return ToString();
}

DateTime Value::AsDateTime() const {
    if (const auto* moment = If<DateTime>()) {
        return *moment;
    }
    return OrRefuse(Is<std::string>() ? DateTime::Parse(*If<std::string>()) : std::nullopt, *this, "a date");
}

const ValueList& Value::AsList() const {
    if (!Is<ValueList>()) {
        Refuse(*this, "a list");
    }
    return *If<ValueList>();
}

const ValueMap& Value::AsMap() const {
    if (!Is<ValueMap>()) {
        Refuse(*this, "an object");
    }
    return *If<ValueMap>();
}

const Value& Value::operator[](const std::string& name) const {
    // One shared null serves every miss, so the returned reference stays valid and lookups can be
    // chained through members that do not exist.
    static const Value null;
    if (const auto* map = If<ValueMap>()) {
        if (const auto found = map->find(name); found != map->end()) {
            return found->second;
        }
    }
    return null;
}

std::string Value::ToString() const {
    if (const auto* text = If<std::string>()) {
        return *text;
    }
    if (const auto* flag = If<bool>()) {
        return *flag ? "True" : "False";
    }
    if (const auto* number = If<double>()) {
        // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 shows as 0.3. Large
        // numbers turn to an exponent: 1e15 shows as 1E+15.
        return fmt::format("{:.15G}", *number);
    }
    if (const auto* moment = If<DateTime>()) {
        return moment->ToIsoString();
    }
    return IsNull() ? std::string() : WriteJson(*this);
}

bool Value::operator==(const Value& other) const {
    // The variant compares the held type first, so the integer 1 and the double 1.0 are not equal.
    return data == other.data;
}

} // namespace Engine
