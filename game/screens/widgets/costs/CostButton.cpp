/*
 * Raises the click event for its listeners, then plays the click sound.
 */
#include "game/screens/widgets/costs/CostButton.h"

#include "engine/system/media/Audio.h"

namespace Zelto {

void CostButton::Click() const {
    OnClick.Raise();
    Engine::Audio::Play("click");
}

} // namespace Zelto
