#pragma once

#include <string>

namespace Zelto {

/// Puts the bug report's manager into the scene for good, with its form, its toast and its launchers. Screenshots go to
/// the image host at `serverUrl`, with the key that BRINDLEMOOR_IMAGE_HOST_KEY holds.
void AddBugReport(const std::string& serverUrl);

} // namespace Zelto
