#pragma once

#include "game/core/views/ClassicPopup.h"

namespace Zelto {

/// Asks the player, once in the life of the installation, for a rating in the store.
class AppRatePopup : public ClassicPopup {
public:
    [[nodiscard]] static bool HasBeenDisplayed();
    /// True once the player has been shown the other worlds and has opened enough questions to have an opinion.
    [[nodiscard]] static bool ShouldDisplayPopup();

    using ClassicPopup::Close;
    void Close(const Talvek::Navigation::PopupResultRef& result) override;
    void GoBack() override {}

private:
    static constexpr const char* cacheKey = "__app_rate__";

    void OnEnter() override;
};

} // namespace Zelto
