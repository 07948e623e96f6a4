#pragma once

#include <string>

#include "game/core/views/ClassicPopup.h"

namespace Zelto {

/// Tells the player what went wrong, with a code that they can quote.
class ErrorPopup : public ClassicPopup {
public:
    void SetCode(const std::string& errorCode);

    Engine::Ref<Engine::Label> codeTMP;
};

} // namespace Zelto
