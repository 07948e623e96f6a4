#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Value.h"

namespace Platform::Desktop {

/// What an outside SDK would have sent, as JSON lines in `journal/<sdk>.jsonl` of the data folder.
///
/// Nothing reaches the file before `SetConsent` has been called: lines wait in memory, and are then written or dropped.
class Journal {
public:
    /// A file that has grown past this becomes `<sdk>.1.jsonl`, in place of the one before.
    static constexpr std::size_t MaxFileBytes = 512 * 1024;

    explicit Journal(std::string sdk);

    void SetConsent(bool granted);
    [[nodiscard]] bool HasConsent() const { return consent.value_or(false); }

    /// Writes {"time": …, "call": `call`} followed by the details. A disk that refuses only loses the line.
    void Write(std::string_view call, const Engine::ValueMap& details = {});

    [[nodiscard]] std::filesystem::path File() const;

private:
    void Append(const std::string& line) const;

    std::string sdk;
    std::optional<bool> consent;
    std::deque<std::string> waiting;
};

} // namespace Platform::Desktop
