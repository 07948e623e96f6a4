#pragma once

#include "game/screens/home/DailyWidget.h"

namespace Zelto {

/// The card under the header of `page`. The caller names the list that makes room for it.
DailyWidget& BuildDailyCard(Engine::SceneObject& page);

} // namespace Zelto
