#pragma once

#include "engine/ui/graphics/Image.h"

namespace Zelto {

/// A mark on a bar, whose colour says whether the fill has reached it.
class LoadingBarDot : public Engine::Component {
public:
    void SetColor(bool isBelow) const { image->SetColor(isBelow ? belowColor : aboveColor); }
    void Hide() const { image->SetAlpha(0); }

    Engine::Color belowColor;
    Engine::Color aboveColor;
    Engine::Ref<Engine::Image> image;
};

} // namespace Zelto
