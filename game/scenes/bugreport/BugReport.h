#pragma once

#include <string>

namespace Zelto {

/// Puts the bug report's manager into the scene for good, with its form, its toast and its launchers. Screenshots go
/// with the key that BRINDLEMOOR_IMAGE_HOST_KEY holds to the image host at BRINDLEMOOR_IMAGE_HOST, or else to
/// `standIn`, and nowhere when both are empty.
void AddBugReport(const std::string& standIn);

} // namespace Zelto
