/*
 * Plays the popup's sounds and passes the result of a clicked button on to `basePopup`.
 */
#include "game/core/views/ClassicCommonContent.h"

#include "engine/system/media/Audio.h"

namespace Zelto {

void ClassicCommonContent::OnEnable() {
    Engine::Audio::Play("popup-open");
}

void ClassicCommonContent::CloseWith(const Result& result) {
    basePopup->Close(result);
    // The click sounds even when an unskippable popup has refused the result.
    Engine::Audio::Play("click");
}

} // namespace Zelto
