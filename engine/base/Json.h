#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace Engine {

/// Reads a whole JSON text, keeping members in order. Throws `ValueError` when it is malformed or nested too deeply.
[[nodiscard]] Value ParseJson(std::string_view text);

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
