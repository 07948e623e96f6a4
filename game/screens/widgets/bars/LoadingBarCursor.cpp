/*
 * Copies the anchors, size and position of another rectangle onto its own each time the bar
 * reports progress.
 */
#include "game/screens/widgets/bars/LoadingBarCursor.h"

namespace Zelto {

void LoadingBarCursor::Follow() const {
    const Engine::RectTransform& model = from->Transform();
    Engine::RectTransform& rt = Transform();
    rt.SetAnchors(model.AnchorMin(), model.AnchorMax());
    rt.SetSizeDelta(model.SizeDelta());
    rt.SetAnchoredPosition(model.AnchoredPosition());
}

} // namespace Zelto
