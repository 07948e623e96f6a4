/*
 * Draws one progress value as an arc whose caps are hidden at zero.
 */
#include "game/screens/widgets/bars/CircularLoadingBar.h"

namespace Zelto {

void CircularLoadingBar::SetProgression(float value) {
    fillValue = value;
    circleFillImage->SetFillAmount(value);
    fillHandler->Transform().SetRotation(-360 * value);
    // At 0.25 the handler turns by -90 degrees and this by 90, which cancels the turn it inherits.
    handlerEdgeImage->Transform().SetRotation(360 * value);
    startImage->SetActive(value > 0);
    endImage->SetActive(value > 0);
}

} // namespace Zelto
