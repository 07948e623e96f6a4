#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/pictures/EmojiSet.h"
#include "content/texts/Translations.h"

namespace Content {

/// What every pack draws on, beside its own folder.
struct SharedSources {
    const EmojiSet& emoji;
    /// Holds a `<country code>.svg` in 4:3 for each flag.
    std::filesystem::path flags;
    const Translations& texts;
};

/// Makes, or brings up to date, the static pack of the lists in `source`, and gives what the author should know of it.
/// Throws an `Error` that names the faulty entry, and then leaves the pack that was there playable.
[[nodiscard]] std::vector<std::string> MakePack(const std::filesystem::path& source, const SharedSources& shared,
                                                const std::filesystem::path& output);

} // namespace Content
