#pragma once

#include <filesystem>

#include "content/pictures/EmojiSet.h"

namespace Content {

/// Renders the interface icons as PNG: each SVG of `source`, and each emoji that its emoji.txt lists.
void MakeIcons(const std::filesystem::path& source, const EmojiSet& emoji, const std::filesystem::path& output);

} // namespace Content
