/*
 * Turns the text of a configuration into a map of strings in two stages: the document is split
 * into its members, then each value is read by itself. A fault in the whole throws, while one in a
 * single value costs only that key.
 */
#include "platform/desktop/RemoteConfigDocument.h"

#include <fmt/format.h>

#include "engine/base/Json.h"
#include "engine/base/Log.h"

namespace Platform::Desktop::RemoteConfigDocument {

std::map<std::string, std::string> Read(std::string_view json) {
    if (json.size() > MaxBytes) {
        throw Engine::ValueError(
            fmt::format("takes {} bytes, more than the {} MB that it may", json.size(), MaxBytes >> 20));
    }
    std::vector<std::pair<std::string, std::string_view>> members;
    try {
        members = Engine::SplitJsonObject(json);
    } catch (const Engine::ValueError& error) {
        throw Engine::ValueError(fmt::format("is no JSON object: {}", error.what()));
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, text] : members) {
        try {
            values[key] = text.starts_with('"') ? Engine::ParseJson(text).AsString() : Engine::CompactJson(text);
        } catch (const Engine::ValueError& error) {
            // Should the key have come before with a readable value, that goes too, so an
            // unreadable repeat does not leave the older one standing.
            values.erase(key);
            Engine::Log::Warning("The remote configuration's value of \"{}\" is left out: {}", key, error.what());
        }
    }
    return values;
}

} // namespace Platform::Desktop::RemoteConfigDocument
