#pragma once

#include "engine/ui/text/Label.h"
#include "game/core/views/BasePopup.h"

namespace Zelto {

/// The player's settings, and the way to the rating, the legal pages, the consent and the bug report.
class SettingsPopup : public BasePopup {
public:
    static void OnRateUs();
    static void OnClickPrivacy();
    static void OnClickCGU();
    static void OnClickEditIAB();
    static void OnClickBugReport();
    /// The game follows the device's language, so there is nothing to choose.
    static void OnClickChooseLanguage() {}

    Engine::Ref<Engine::Label> versionTMP;

private:
    void OnStart() override;
};

} // namespace Zelto
