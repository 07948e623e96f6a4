#pragma once

#include "framework/ui/navigation/ScreenView.h"

namespace Zelto {

/// The base of every screen of the game.
class BaseScreen : public Talvek::Navigation::ScreenView {};

} // namespace Zelto
