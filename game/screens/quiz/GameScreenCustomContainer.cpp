/*
 * Recomputes the square from the container's current size whenever `Refresh` runs.
 */
#include "game/screens/quiz/GameScreenCustomContainer.h"

#include <algorithm>

namespace Zelto {

void GameScreenCustomContainer::Refresh() {
    const Engine::Vec2 room = containerRt->Transform().Size();
    // A container of 800 by 1200 with 500 reserved gives 700; one lower than the reserve gives 0,
    // not a negative side.
    const float side = std::max(std::min(room.x, room.y - heightReserved), 0.F);
    target->SetPreferredWidth(side);
    target->SetPreferredHeight(side);
}

} // namespace Zelto
