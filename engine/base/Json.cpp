#include "engine/base/Json.h"

#include <array>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/Text.h"

namespace Engine {
namespace {

// Values are copied, written and destroyed by recursion, so their depth must be bounded.
constexpr std::size_t MaxDepth = 64;

/// Builds a `Value` from the parser's events; the parser fixes these method names.
class TreeBuilder {
public:
    bool null() { return Add(nullptr); }
    bool boolean(bool flag) { return Add(flag); }
    bool number_integer(std::int64_t number) { return Add(number); }
    bool number_float(double number, const std::string& /*text*/) { return Add(number); }
    bool string(std::string& text) { return Add(std::move(text)); }
    static bool binary(nlohmann::json::binary_t& /*bytes*/) { return false; }
    bool start_object(std::size_t /*size*/) { return Open(ValueMap()); }
    bool start_array(std::size_t /*size*/) { return Open(ValueList()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool number_unsigned(std::uint64_t number) {
        return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
    }

    bool key(std::string& name) {
        open.back().name = std::move(name);
        return true;
    }

    static bool parse_error(std::size_t position, const std::string& /*token*/, const std::exception& /*error*/) {
        // The parser's own message quotes the input, which may hold a secret or bytes that are not text.
        throw ValueError(fmt::format("Malformed JSON at byte {}", position));
    }

    Value root;

private:
    struct Container {
        Value value;
        std::string name;
    };

    bool Add(Value value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (auto* list = open.back().value.If<ValueList>()) {
            list->push_back(std::move(value));
        } else if (auto* map = open.back().value.If<ValueMap>()) {
            map->insert_or_assign(std::move(open.back().name), std::move(value));
        }
        return true;
    }

    bool Open(Value container) {
        if (open.size() == MaxDepth) {
            throw ValueError("JSON nested too deeply");
        }
        open.push_back({std::move(container), {}});
        return true;
    }

    bool Close() {
        Value finished = std::move(open.back().value);
        open.pop_back();
        return Add(std::move(finished));
    }

    std::vector<Container> open;
};

/// Whether a text can stand between quotes as it is. Nearly every one can, so the scan has no branch to leave early.
bool IsPlainAscii(std::string_view text) {
    static constexpr auto Plain = [] {
        std::array<bool, 256> table{};
        for (int byte = ' '; byte < 0x80; ++byte) {
            table[byte] = byte != '"' && byte != '\\';
        }
        return table;
    }();
    bool plain = true;
    for (const unsigned char byte : text) {
        plain &= Plain[byte];
    }
    return plain;
}

void AppendEscaped(std::string& output, char byte) {
    constexpr std::string_view Special = "\"\\\b\f\n\r\t";
    constexpr std::string_view Escapes = "\"\\bfnrt";
    if (const auto position = Special.find(byte); position != std::string_view::npos) {
        output += '\\';
        output += Escapes[position];
    } else if (static_cast<unsigned char>(byte) < ' ') {
        output += fmt::format("\\u{:04x}", static_cast<int>(byte));
    } else {
        output += byte;
    }
}

} // namespace

Value ParseJson(std::string_view text) {
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::string WriteJson(const Value& value) {
    JsonWriter writer;
    writer.Write(value);
    return std::move(writer).Take();
}

void JsonWriter::Null() {
    Raw("null");
}

void JsonWriter::Bool(bool flag) {
    Raw(flag ? "true" : "false");
}

void JsonWriter::Integer(std::int64_t number) {
    const fmt::format_int digits(number);
    Raw({digits.data(), digits.size()});
}

void JsonWriter::Double(double number) {
    if (!std::isfinite(number)) {
        String(std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity");
        return;
    }
    const std::string digits = fmt::to_string(number);
    Raw(digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits);
}

void JsonWriter::String(std::string_view text) {
    Separate();
    Quote(text);
}

void JsonWriter::Write(const Value& value) {
    if (const auto* flag = value.If<bool>()) {
        Bool(*flag);
    } else if (const auto* integer = value.If<std::int64_t>()) {
        Integer(*integer);
    } else if (const auto* number = value.If<double>()) {
        Double(*number);
    } else if (const auto* text = value.If<std::string>()) {
        String(*text);
    } else if (const auto* moment = value.If<DateTime>()) {
        String(moment->ToIsoString());
    } else if (const auto* list = value.If<ValueList>()) {
        BeginList();
        for (const Value& item : *list) {
            Write(item);
        }
        EndList();
    } else if (const auto* map = value.If<ValueMap>()) {
        BeginMap();
        for (const auto& [name, member] : *map) {
            Name(name);
            Write(member);
        }
        EndMap();
    } else {
        Null();
    }
}

void JsonWriter::Raw(std::string_view json) {
    Separate();
    output += json;
}

void JsonWriter::BeginList() {
    Separate();
    output += '[';
    needsComma = false;
}

void JsonWriter::EndList() {
    output += ']';
    needsComma = true;
}

void JsonWriter::BeginMap() {
    Separate();
    output += '{';
    needsComma = false;
}

void JsonWriter::Name(std::string_view name) {
    String(name);
    output += ':';
    needsComma = false;
}

void JsonWriter::EndMap() {
    output += '}';
    needsComma = true;
}

void JsonWriter::Separate() {
    if (std::exchange(needsComma, true)) {
        output += ',';
    }
}

void JsonWriter::Quote(std::string_view text) {
    output += '"';
    if (IsPlainAscii(text)) {
        output += text;
    } else {
        for (const char byte : Text::Repair(text)) {
            AppendEscaped(output, byte);
        }
    }
    output += '"';
}

} // namespace Engine
