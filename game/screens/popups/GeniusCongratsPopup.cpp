#include "game/screens/popups/GeniusCongratsPopup.h"

#include "engine/system/media/Audio.h"
#include "engine/system/storage/Preferences.h"
#include "framework/ui/navigation/NavigationManager.h"
#include "game/core/GameManager.h"

namespace Zelto {

bool GeniusCongratsPopup::HasNeverBeenDisplayed() {
    return !Engine::Preferences::HasKey(hasBeenDisplayKey);
}

void GeniusCongratsPopup::OnClickDiscover() {
    GameManager::QuestionManager().ChangeWorldId(WorldIds::Genius);
    Talvek::Navigation::NavigationManager::CloseAllPopups();
}

void GeniusCongratsPopup::OnEnter() {
    BasePopup::OnEnter();
    Engine::Audio::Play("success");
    discoverButtonGO->SetActive(GameManager::QuestionManager().DoesWorldExist(WorldIds::Genius));
    Engine::Preferences::SetInt(hasBeenDisplayKey, 1);
    Engine::Preferences::Save();
}

} // namespace Zelto
