/*
 * Places the particle effect on a smiley and gives it the colours for that index before switching
 * it on.
 */
#include "game/screens/rating/SmileyHighlighter.h"

#include "game/screens/rating/SmileyComponent.h"

namespace Zelto {

void SmileyHighlighter::Highlight(const SmileyComponent& smiley) {
    Transform().SetWorldPosition(smiley.SmileyIconTransform().WorldRect().Center());
    particleSys->startColor = startColors.at(static_cast<std::size_t>(smiley.Index()));
    particleSys->Object().SetActive(true);
}

} // namespace Zelto
