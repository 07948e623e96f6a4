#pragma once

#include <string>

#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"

namespace Testing {

/// The entries of an SDK's journal in the data folder: all of them, or those of one kind of call.
inline Engine::ValueList JournalLines(const std::string& sdk, const std::string& call = {}) {
    const auto content = Engine::Files::Read(Engine::Folders::Data() / "journal" / (sdk + ".jsonl"));
    Engine::ValueList entries;
    for (const std::string& line : Engine::Text::Split(content.value_or(""), '\n')) {
        if (!line.empty()) {
            entries.push_back(Engine::ParseJson(line));
        }
    }
    std::erase_if(entries, [&](const Engine::Value& entry) { return !call.empty() && entry["call"] != call; });
    return entries;
}

} // namespace Testing
