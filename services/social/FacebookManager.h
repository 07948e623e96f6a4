#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ISocialSdk.h"
#include "services/consent/IIabConsentManager.h"

namespace Talvek::Tracker {
class ITrackerManager;
} // namespace Talvek::Tracker

namespace Talvek::Utilities {

struct FacebookProfileData {
    std::string LastName;
    std::string FirstName;
    /// "M" or "F".
    std::string Sex;
    std::string Email;
};

/// Starts the social SDK, applies the player's consent to it, and logs the player in and out.
class FacebookManager final : public Consent::IConsentRequirable, public Engine::Tracked {
public:
    /// An error is empty on success.
    using OnLoginDelegate = Engine::Event<const std::string&>;
    using OnFbProfileFetchedDelegate =
        Engine::Event<const std::string&, const std::optional<Utilities::FacebookProfileData>&>;

    /// Either may be empty. Without a consent manager no consent is applied, and without a tracker nothing is reported.
    FacebookManager(Engine::Ref<Consent::IIabConsentManager> iabConsentManager,
                    Engine::Ref<Tracker::ITrackerManager> tracker);

    /// `callback` runs whether or not the SDK starts.
    void Initialize(const Engine::Action& callback);
    void Login(const std::vector<std::string>& scopeList, const std::string& userProfileFields);
    /// Does nothing before `Login` has named the fields. `callback` runs after `OnFbProfileFetched`.
    void GetMyProfile(const Engine::Action& callback = {});
    void Logout();

    [[nodiscard]] bool IsInitialized() const;
    [[nodiscard]] bool IsLoggedIn() const;
    /// Both are empty while nobody is logged in.
    [[nodiscard]] std::string GetFuid() const;
    [[nodiscard]] std::string GetAccessToken() const;
    [[nodiscard]] const Utilities::FacebookProfileData& FacebookProfileData() const { return profile; }

    void UpdateConsent() override;
    void HandleDataDeletion() override {}
    /// How many consent answers it has applied to the SDK. An event that waits for the disk goes to the SDK only while
    /// it holds the answer of the moment the event was made.
    [[nodiscard]] std::uint64_t ConsentTerm() const { return consentTerm; }

    OnLoginDelegate OnLogin;
    Engine::Event<> OnLogout;
    OnFbProfileFetchedDelegate OnFbProfileFetched;

private:
    void OnInitDone();
    void OnFBLogin(const Platform::ISocialSdk::Result& result);
    void OnGetMyProfile(const Platform::ISocialSdk::Result& result);
    void Track(const std::string& name, const Engine::ValueMap& parameters = {});

    Utilities::FacebookProfileData profile;
    std::string userProfileQuery;
    Engine::Ref<Consent::IIabConsentManager> iabConsentManager;
    Engine::Ref<Tracker::ITrackerManager> tracker;
    std::string lastIABString;
    std::uint64_t consentTerm = 0;
};

} // namespace Talvek::Utilities
