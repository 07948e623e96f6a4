#include "game/screens/popups/SettingsToggle.h"

#include "game/core/Services.h"
#include "game/core/settings/SettingsServices.h"

namespace Zelto {

void SettingsToggle::ToggleSetting() const {
    Services::SettingsServices().ToggleSetting(settingId);
    Refresh();
}

void SettingsToggle::Refresh() const {
    const bool isOn = Services::SettingsServices().IsSettingOn(settingId);
    iconOn->SetActive(isOn);
    iconOff->SetActive(!isOn);
}

} // namespace Zelto
