#include "game/screens/popups/SettingsButton.h"

#include "engine/system/media/Audio.h"
#include "framework/ui/navigation/NavigationManager.h"

namespace Zelto {

void SettingsButton::DisplaySettingsPopup() const {
    const auto popup = Talvek::Navigation::NavigationManager::Instance()->CreatePopup(settingsPopupData, "settings");
    popup->Identifier = settingsPopupData->Name;
    popup->Show();
    Engine::Audio::Play("click");
}

} // namespace Zelto
