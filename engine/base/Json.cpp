#include "engine/base/Json.h"

#include <algorithm>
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

/// What the tree of a text from outside may take, for each byte of the text and beyond that. A document of short
/// records, with an id and a word or two each, takes some 15 times its size.
constexpr std::size_t OutsideCostPerByte = 24;
constexpr std::size_t OutsideAllowance = 1 << 20;
/// A text this long lives in the `std::string` itself.
constexpr std::size_t ShortText = 15;

[[noreturn]] void RefuseMalformed(std::size_t position) {
    // The parser's own message quotes the input, which may hold a secret or bytes that are not text.
    throw ValueError(fmt::format("Malformed JSON at byte {}", position));
}

/// Builds a `Value` from the parser's events; the parser fixes these method names.
class TreeBuilder {
public:
    explicit TreeBuilder(std::size_t budget = std::numeric_limits<std::size_t>::max()) : budget(budget) {}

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
        Charge(sizeof(std::string) + HeapOf(name));
        open.back().name = std::move(name);
        return true;
    }

    static bool parse_error(std::size_t position, const std::string& /*token*/, const std::exception& /*error*/) {
        RefuseMalformed(position);
    }

    Value root;

private:
    struct Container {
        Value value;
        std::string name;
    };

    static std::size_t HeapOf(const std::string& text) { return text.size() > ShortText ? text.size() : 0; }

    /// Counts what a value takes where it is kept, not the room that a growing list keeps spare.
    void Charge(std::size_t bytes) {
        if (bytes > budget - spent) {
            throw ValueError(fmt::format("JSON that would take more than {} MB in memory", budget >> 20));
        }
        spent += bytes;
    }

    bool Add(Value value) {
        const auto* text = value.If<std::string>();
        Charge(sizeof(Value) + (text ? HeapOf(*text) : 0));
        return Place(std::move(value));
    }

    bool Place(Value value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (auto* list = open.back().value.If<ValueList>()) {
            if (list->size() == list->capacity()) {
                // The room that the list takes as it grows, which is what a list of tiny values costs most.
                Charge(std::max<std::size_t>(list->capacity(), 1) * sizeof(Value));
                list->reserve(std::max<std::size_t>(list->capacity() * 2, 1));
            }
            list->push_back(std::move(value));
        } else if (auto* map = open.back().value.If<ValueMap>()) {
            map->insert_or_assign(std::move(open.back().name), std::move(value));
        }
        return true;
    }

    bool Open(Value container) {
        Charge(sizeof(Value));
        if (open.size() == MaxDepth) {
            throw ValueError("JSON nested too deeply");
        }
        open.push_back({std::move(container), {}});
        return true;
    }

    bool Close() {
        Value finished = std::move(open.back().value);
        open.pop_back();
        return Place(std::move(finished));
    }

    std::vector<Container> open;
    std::size_t budget;
    std::size_t spent = 0;
};

/// Writes the parser's events straight out again.
class CompactWriter {
public:
    bool null() {
        return Do([this] { output.Null(); });
    }
    bool boolean(bool flag) {
        return Do([&] { output.Bool(flag); });
    }
    bool number_integer(std::int64_t number) {
        return Do([&] { output.Integer(number); });
    }
    bool number_float(double number, const std::string& /*text*/) {
        return Do([&] { output.Double(number); });
    }
    bool string(std::string& text) {
        return Do([&] { output.String(text); });
    }
    static bool binary(nlohmann::json::binary_t& /*bytes*/) { return false; }
    bool key(std::string& name) {
        return Do([&] { output.Name(name); });
    }
    bool start_object(std::size_t /*size*/) {
        return Open([this] { output.BeginMap(); });
    }
    bool start_array(std::size_t /*size*/) {
        return Open([this] { output.BeginList(); });
    }
    bool end_object() {
        return Close([this] { output.EndMap(); });
    }
    bool end_array() {
        return Close([this] { output.EndList(); });
    }

    bool number_unsigned(std::uint64_t number) {
        return std::in_range<std::int64_t>(number) ? number_integer(static_cast<std::int64_t>(number))
                                                   : number_float(static_cast<double>(number), {});
    }

    static bool parse_error(std::size_t position, const std::string& /*token*/, const std::exception& /*error*/) {
        RefuseMalformed(position);
    }

    JsonWriter output;

private:
    template <class Action>
    static bool Do(Action&& action) {
        std::forward<Action>(action)();
        return true;
    }

    template <class Action>
    bool Open(Action&& action) {
        // The same depth as a tree may have, so that what this writes can be read again.
        if (++depth > MaxDepth) {
            throw ValueError("JSON nested too deeply");
        }
        return Do(std::forward<Action>(action));
    }

    template <class Action>
    bool Close(Action&& action) {
        --depth;
        return Do(std::forward<Action>(action));
    }

    std::size_t depth = 0;
};

/// Finds where each member of an object begins and ends, reading only its strings and brackets.
class MemberScanner {
public:
    explicit MemberScanner(std::string_view text) : text(text) {}

    std::vector<std::pair<std::string, std::string_view>> Members() {
        std::vector<std::pair<std::string, std::string_view>> members;
        Expect('{');
        if (!Skip('}')) {
            do {
                std::string name = Name();
                Expect(':');
                members.emplace_back(std::move(name), ValueText());
            } while (Skip(','));
            Expect('}');
        }
        SkipSpace();
        if (at != text.size()) {
            RefuseMalformed(at);
        }
        return members;
    }

private:
    void SkipSpace() {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) {
            ++at;
        }
    }

    bool Skip(char expected) {
        SkipSpace();
        if (at < text.size() && text[at] == expected) {
            ++at;
            return true;
        }
        return false;
    }

    void Expect(char expected) {
        if (!Skip(expected)) {
            RefuseMalformed(at);
        }
    }

    /// Moves past the string that begins here.
    void SkipString() {
        for (++at; at < text.size() && text[at] != '"'; ++at) {
            at += text[at] == '\\' ? 1 : 0;
        }
        if (at >= text.size()) {
            RefuseMalformed(text.size());
        }
        ++at;
    }

    std::string Name() {
        SkipSpace();
        const std::size_t start = at;
        if (at >= text.size() || text[at] != '"') {
            RefuseMalformed(at);
        }
        SkipString();
        return ParseJson(text.substr(start, at - start)).AsString();
    }

    /// Ends before the comma or the brace that follows at the top level.
    std::string_view ValueText() {
        SkipSpace();
        const std::size_t start = at;
        std::size_t depth = 0;
        while (at < text.size()) {
            const char byte = text[at];
            if (byte == '"') {
                SkipString();
                continue;
            }
            if ((byte == ',' || byte == '}' || byte == ']') && depth == 0) {
                break;
            }
            depth += byte == '[' || byte == '{' ? 1 : 0;
            depth -= (byte == ']' || byte == '}') ? 1 : 0;
            ++at;
        }
        std::size_t end = at;
        while (end > start && std::string_view(" \t\n\r").find(text[end - 1]) != std::string_view::npos) {
            --end;
        }
        if (end == start) {
            RefuseMalformed(at);
        }
        return text.substr(start, end - start);
    }

    std::string_view text;
    std::size_t at = 0;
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

Value ParseOutsideJson(std::string_view text) {
    const std::size_t size = std::min(text.size(), std::numeric_limits<std::size_t>::max() / OutsideCostPerByte);
    TreeBuilder builder(size * OutsideCostPerByte + OutsideAllowance);
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::vector<std::pair<std::string, std::string_view>> SplitJsonObject(std::string_view text) {
    MemberScanner scanner(text);
    return scanner.Members();
}

std::string CompactJson(std::string_view text) {
    CompactWriter writer;
    nlohmann::json::sax_parse(text, &writer);
    return std::move(writer.output).Take();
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
