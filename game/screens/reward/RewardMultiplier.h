#pragma once

#include <functional>
#include <string>

#include "game/core/resources/CountableResource.h"

namespace Zelto {

/// Shows a video and, when it was seen, tops up a reward that is paid already to `factor` times its amount.
/// The extra is paid even when whoever offered it has gone by then.
void MultiplyForVideo(const CountableResourceTuple& reward, int factor, const std::string& placement,
                      std::function<void(bool wasSeen)> onEnded);

} // namespace Zelto
