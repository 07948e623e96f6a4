/*
 * Holds the game's shared services in one replaceable locator. Most accessors go through
 * Current(), which throws before Init; several build their service on the first call and keep it
 * in the locator for later ones. The ad service is the exception, as it needs an explicit
 * InitAdsService after Init. The deployment and the no-internet displayer live beside the locator,
 * so they can be set before it exists.
 */
#include "game/core/Services.h"

#include <optional>
#include <stdexcept>

#include "engine/base/Lifetime.h"
#include "framework/core/analytics/TalvekTracker.h"
#include "framework/core/persistence/PersistenceServices.h"
#include "game/core/content/ContentProviders.h"
#include "game/core/pacing/AdSetup.h"
#include "game/core/progress/PersistenceProviders.h"
#include "game/core/settings/SettingsServices.h"
#include "game/core/web/ApiManager.h"
#include "services/social/FacebookManager.h"

namespace Zelto {
namespace {

namespace PersistenceServices = Talvek::Persistence::PersistenceServices;

constexpr const char* StorePathFormat = "talvekPersistence/{0}/memory_jsonTextSerializer";

/// A member may refer to those above it.
struct Locator {
    FilePersistenceManagerProvider filePersistenceManagerProvider{StorePathFormat, false};
    ObsoletePreferencesManagerProvider obsoletePlayerManagerProvider{StorePathFormat};
    ApiManager apiManager;
    TalvekApiManager talvekApiManager;
    std::shared_ptr<Talvek::Persistence::ITexture2DPersistenceManager> texture2DPersistenceManager;
    // The optionals and pointers here start empty; their accessors fill them, apart from the ad
    // service.
    std::optional<SettingsServices> settingsServices;
    std::optional<GameDataDtoProvider> gameDataDtoProvider;
    std::optional<DailyDataDtoProvider> dailyDataDtoProvider;
    std::shared_ptr<Talvek::Consent::IIabConsentManager> iabConsentManager;
    // Built with the consent manager above. Members are destroyed in reverse order, so this one
    // goes first.
    std::optional<Talvek::Utilities::FacebookManager> facebookManager;
    std::shared_ptr<Talvek::SimpleAds::IAdService> adService;
};

// Kept out of the locator, so that replacing it in Init leaves both settings in place.
Services::Deployment deployment;
Engine::Ref<Talvek::SimpleAds::INoInternetDisplayer> noInternetDisplayer;
std::optional<Locator> instance;
const Engine::Lifetime::Enrolment fresh([] {
    // Goes further than Init: the deployment and the displayer are cleared too, and have to be set
    // again.
    instance.reset();
    noInternetDisplayer = {};
    deployment = {};
});

Locator& Current() {
    if (!instance) {
        throw std::logic_error("A service was asked for before Services::Init.");
    }
    return *instance;
}

} // namespace

void Services::SetDeployment(Deployment value) {
    deployment = std::move(value);
}

// Does not need Init. The address is empty until SetDeployment has run, and the returned reference
// shows any later change.
const std::string& Services::ServerUrl() {
    return deployment.serverUrl;
}

void Services::SetNoInternetDisplayer(Engine::Ref<Talvek::SimpleAds::INoInternetDisplayer> displayer) {
    noInternetDisplayer = std::move(displayer);
}

void Services::Init() {
    // On a second call emplace destroys the former locator, so references obtained from it dangle
    // and must be fetched again.
    instance.emplace();
}

SettingsServices& Services::SettingsServices() {
    // Bound by reference to the optional inside the locator; with a copy, the emplace below would
    // be lost and the settings built again on the next call.
    auto& settings = Current().settingsServices;
    return settings ? *settings
                    : settings.emplace(PersistenceServices::PreferencesPersistenceManager(),
                                       ObsoleteFilePersistenceManager_User());
}

GameDataDtoProvider& Services::GameDataDtoProvider() {
    auto& provider = Current().gameDataDtoProvider;
    // The first call also fetches the store by name from the file provider; later calls return the
    // same object.
    return provider ? *provider : provider.emplace(FilePersistenceManager_GameDataDto());
}

DailyDataDtoProvider& Services::DailyDataDtoProvider() {
    auto& provider = Current().dailyDataDtoProvider;
    return provider ? *provider : provider.emplace(FilePersistenceManager_DailyDataDto());
}

ApiManager& Services::ApiManager() {
    return Current().apiManager;
}

TalvekApiManager& Services::TalvekApiManager() {
    return Current().talvekApiManager;
}

// Returned as a shared pointer, so a caller that keeps it can go on using the image store after
// Init has replaced the locator.
std::shared_ptr<Talvek::Persistence::ITexture2DPersistenceManager> Services::Texture2DPersistenceManager() {
    auto& images = Current().texture2DPersistenceManager;
    if (!images) {
        images = PersistenceServices::CreateTexture2DPersistenceManager("talvekPersistence/images_repository", false);
    }
    return images;
}

Talvek::Consent::IIabConsentManager& Services::IabConsentManager() {
    auto& consent = Current().iabConsentManager;
    // Made on demand, so it does not matter whether the ad service or the social manager asks
    // first; both get the same one.
    if (!consent) {
        consent = AdSetup::MakeConsentManager();
    }
    return *consent;
}

Talvek::Utilities::FacebookManager& Services::FacebookManager() {
    auto& social = Current().facebookManager;
    return social ? *social : social.emplace(IabConsentManager(), Talvek::Utilities::TalvekTracker::Instance());
}

void Services::InitAdsService() {
    // The displayer is handed over here, which is why it has to be set beforehand. Another call
    // builds a new service and drops the locator's hold on the former one.
    Current().adService = AdSetup::MakeAdService(IabConsentManager(), noInternetDisplayer);
}

Talvek::SimpleAds::IAdService& Services::AdService() {
    // A separate check from the one in Current(), because after Init the pointer is still null.
    if (!Current().adService) {
        throw std::logic_error("The ad service was asked for before Services::InitAdsService.");
    }
    return *Current().adService;
}

Talvek::Persistence::IPersistenceProvider& Services::FilePersistenceManagerProvider() {
    return Current().filePersistenceManagerProvider;
}

Services::Store& Services::FilePersistenceManager_GameDataDto() {
    // The name selects the store, so it has to stay the same for saved data to be found again.
    return FilePersistenceManagerProvider().GetPersistenceManager("GameDataDto");
}

Services::Store& Services::FilePersistenceManager_DailyDataDto() {
    return FilePersistenceManagerProvider().GetPersistenceManager("DailyDataDto");
}

Services::Store& Services::FilePersistenceManager_DailyQuestions() {
    return FilePersistenceManagerProvider().GetPersistenceManager("dailyQuestions");
}

Services::Store& Services::ObsoleteFilePersistenceManager_User() {
    // Comes from the same file provider as the current stores, unlike the obsolete preferences
    // below, which have a provider of their own.
    return FilePersistenceManagerProvider().GetPersistenceManager("user");
}

Talvek::Persistence::IPersistenceProvider& Services::ObsoletePlayerManagerProvider() {
    return Current().obsoletePlayerManagerProvider;
}

Services::Store& Services::ObsoletePreferencesPersistenceManager_Ad_HasUserWatchedAd() {
    // This key and the two below are names under which values were saved, so their spelling must
    // not change.
    return ObsoletePlayerManagerProvider().GetPersistenceManager("PlayerPrefKeyHasUserWatchedAd");
}

Services::Store& Services::ObsoletePreferencesPersistenceManager_Ad_SecondsWithoutAd() {
    return ObsoletePlayerManagerProvider().GetPersistenceManager("PlayerPrefKeySecondsWithoutAd");
}

Services::Store& Services::ObsoletePreferencesPersistenceManager_Ad_QuestionCountWithoutAd() {
    return ObsoletePlayerManagerProvider().GetPersistenceManager("PlayerPrefKeyQuestionCountWithoutAd");
}

} // namespace Zelto
