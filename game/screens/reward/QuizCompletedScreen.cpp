/*
 * Plays a success sound once the base screen has been entered.
 */
#include "game/screens/reward/QuizCompletedScreen.h"

#include "engine/system/media/Audio.h"

namespace Zelto {

void QuizCompletedScreen::OnEnter() {
    BaseScreen::OnEnter();
    Engine::Audio::Play("success");
}

} // namespace Zelto
