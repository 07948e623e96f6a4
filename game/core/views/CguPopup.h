#pragma once

#include "game/core/views/ClassicPopup.h"

namespace Zelto {

/// Asks the player to accept the terms of use, and remembers a yes.
class CguPopup : public ClassicPopup {
public:
    [[nodiscard]] static bool HasBeenAccepted();
    [[nodiscard]] static bool ShouldDisplayPopup() { return !HasBeenAccepted(); }

    using ClassicPopup::Close;
    void Close(const Talvek::Navigation::PopupResultRef& result) override;
    void GoBack() override {}

private:
    static constexpr const char* cacheKey = "__cgu__";
};

} // namespace Zelto
