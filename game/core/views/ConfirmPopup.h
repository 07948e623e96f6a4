#pragma once

#include "game/core/views/ClassicPopup.h"

namespace Zelto {

/// A notice, or a question to confirm.
class ConfirmPopup : public ClassicPopup {};

} // namespace Zelto
