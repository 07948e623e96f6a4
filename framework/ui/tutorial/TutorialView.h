#pragma once

#include "framework/ui/tutorial/Tutorial.h"
#include "framework/ui/tutorial/TutorialViewBase.h"

namespace Talvek::Tutorial {

/// The view of a `Tutorial<T>`.
template <std::derived_from<ITutorialCondition> T>
class TutorialView : public TutorialViewBase {};

} // namespace Talvek::Tutorial
