#pragma once

#include <string>

#include "engine/ui/text/Label.h"

namespace Zelto {

/// A loading panel with a line of text.
class Loader : public Engine::Component {
public:
    void SetContent(std::string text) const { contentTMP->SetText(std::move(text)); }

    Engine::Ref<Engine::Label> contentTMP;
};

} // namespace Zelto
