#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Value.h"

namespace Engine {

/// Reads a whole JSON text, keeping members in order. Throws `ValueError` when it is malformed or nested too deeply.
[[nodiscard]] Value ParseJson(std::string_view text);

/// Reads a JSON text from outside as `ParseJson` does, and refuses one whose values would take more than 24 times its
/// size in memory. A small value takes some 90 bytes as a `Value`, and as much again in the list that holds it, so a
/// text of nothing but `0,` could take 90 times its size, where a document of records and texts takes 7 to 10.
[[nodiscard]] Value ParseOutsideJson(std::string_view text);

/// The members of a JSON object, each with the text of its value, which is left unread: a value that cannot be read
/// costs only itself. Throws `ValueError` when the text is no object, or its members cannot be told apart.
[[nodiscard]] std::vector<std::pair<std::string, std::string_view>> SplitJsonObject(std::string_view text);

/// Writes a JSON text again as `WriteJson(ParseJson(text))` would, with no tree in between. Throws as `ParseJson` does.
[[nodiscard]] std::string CompactJson(std::string_view text);

/// Writes compact JSON. A whole float keeps its ".0"; bytes that are not UTF-8 become U+FFFD.
[[nodiscard]] std::string WriteJson(const Value& value);

/// Writes compact JSON piece by piece, so that a large record is saved without a tree of values in between.
class JsonWriter {
public:
    void Null();
    void Bool(bool flag);
    void Integer(std::int64_t number);
    void Double(double number);
    void String(std::string_view text);
    void Write(const Value& value);
    /// Writes a value that is JSON text already.
    void Raw(std::string_view json);

    void BeginList();
    void EndList();
    void BeginMap();
    void Name(std::string_view name);
    void EndMap();

    [[nodiscard]] std::string Take() && { return std::move(output); }

private:
    void Separate();
    void Quote(std::string_view text);

    std::string output;
    bool needsComma = false;
};

} // namespace Engine
