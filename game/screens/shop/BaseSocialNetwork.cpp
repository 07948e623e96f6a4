#include "game/screens/shop/BaseSocialNetwork.h"

#include "engine/system/device/Device.h"
#include "engine/system/storage/Preferences.h"
#include "engine/system/storage/Saves.h"
#include "framework/online/config/RemoteConfigManager.h"
#include "game/core/GameManager.h"
#include "game/core/application/ApplicationManager.h"

namespace Zelto {

void BaseSocialNetwork::Setup(int reward) {
    softReward = reward;
    rewardLocalizeText->SetParameter(0, Engine::FormatNumber(reward, "N0", Engine::Device::CurrentCulture()));
}

void BaseSocialNetwork::OnClickCTA() {
    // The item stays until the end of the frame, and another offer may be for the same network.
    if (IsFollowed()) {
        return;
    }
    BaseShopItem::OnClickCTA();
    const std::string url = Talvek::RemoteConfig::RemoteConfigManager::Instance().GetValue(SocialNetworkId() + "_url");
    if (!Engine::Text::IsBlank(url)) {
        ApplicationManager::OpenURL(url);
    }
    {
        // The follow and its coins are saved as one.
        const Engine::Saves::Batch batch;
        Engine::Preferences::SetInt(FollowKey(), 1);
        Engine::Preferences::Save();
        GameManager::CountableResourcesManager().AddSoft(softReward);
    }
    OnFollow.Raise();
}

bool BaseSocialNetwork::IsFollowed() const {
    return Engine::Preferences::GetInt(FollowKey()) != 0;
}

} // namespace Zelto
