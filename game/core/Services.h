#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "framework/core/persistence/IPersistenceProvider.h"
#include "services/ads/IAdService.h"
#include "services/ads/INoInternetDisplayer.h"
#include "services/consent/IIabConsentManager.h"

namespace Talvek::Persistence {
class ITexture2DPersistenceManager;
}

namespace Talvek::Utilities {
class FacebookManager;
}

namespace Zelto {

class ApiManager;
class DailyDataDtoProvider;
class GameDataDtoProvider;
class SettingsServices;
class TalvekApiManager;

/// The game's stores, content providers, web clients, settings and outside services, each made on first use.
class Services {
public:
    using Store = Talvek::Persistence::IPersistenceManager;

    /// What the program knows of its surroundings.
    struct Deployment {
        /// Without a closing slash. Every address that the remote configuration does not name derives from it.
        std::string serverUrl;
    };

    /// Comes before the first scene, and outlasts `Init`.
    static void SetDeployment(Deployment value);
    [[nodiscard]] static const std::string& ServerUrl();
    /// The notice that an ad waits behind while there is no network. Comes before `InitAdsService`, and outlasts
    /// `Init`.
    static void SetNoInternetDisplayer(Engine::Ref<Talvek::SimpleAds::INoInternetDisplayer> displayer);

    /// Starts a new, empty locator. The accessors throw until it has run.
    static void Init();

    static Zelto::SettingsServices& SettingsServices();
    [[nodiscard]] static Zelto::GameDataDtoProvider& GameDataDtoProvider();
    [[nodiscard]] static Zelto::DailyDataDtoProvider& DailyDataDtoProvider();
    [[nodiscard]] static Zelto::ApiManager& ApiManager();
    [[nodiscard]] static Zelto::TalvekApiManager& TalvekApiManager();
    [[nodiscard]] static std::shared_ptr<Talvek::Persistence::ITexture2DPersistenceManager>
    Texture2DPersistenceManager();

    [[nodiscard]] static Talvek::Consent::IIabConsentManager& IabConsentManager();
    [[nodiscard]] static Talvek::Utilities::FacebookManager& FacebookManager();
    /// Builds the ad service, which starts the ad SDK.
    static void InitAdsService();
    /// Throws until `InitAdsService` has run.
    [[nodiscard]] static Talvek::SimpleAds::IAdService& AdService();

    [[nodiscard]] static Talvek::Persistence::IPersistenceProvider& FilePersistenceManagerProvider();
    [[nodiscard]] static Store& FilePersistenceManager_GameDataDto();
    [[nodiscard]] static Store& FilePersistenceManager_DailyDataDto();
    [[nodiscard]] static Store& FilePersistenceManager_DailyQuestions();

    /// Where older versions saved; read only to take their values over.
    [[nodiscard]] static Store& ObsoleteFilePersistenceManager_User();
    [[nodiscard]] static Talvek::Persistence::IPersistenceProvider& ObsoletePlayerManagerProvider();
    [[nodiscard]] static Store& ObsoletePreferencesPersistenceManager_Ad_HasUserWatchedAd();
    [[nodiscard]] static Store& ObsoletePreferencesPersistenceManager_Ad_SecondsWithoutAd();
    [[nodiscard]] static Store& ObsoletePreferencesPersistenceManager_Ad_QuestionCountWithoutAd();
};

} // namespace Zelto
