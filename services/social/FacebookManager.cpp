/*
 * Sends requests to the social SDK and turns its answers into events and tracking. A first start
 * applies the player's consent before it activates the application. Login stores the profile
 * query, and a successful answer goes straight on to fetch the profile with it. The user id and
 * the token are asked of the SDK at each call, so the login state is the SDK's own.
 */
#include "services/social/FacebookManager.h"

#include "engine/base/Text.h"
#include "framework/core/analytics/ITrackerManager.h"
#include "platform/Current.h"

namespace Talvek::Utilities {

namespace Log = Engine::Log;
using Result = Platform::ISocialSdk::Result;

namespace {

constexpr std::string_view userProfileQueryFormat = "me?fields={0}";
constexpr std::string_view DifferentUserError = "User logged in as different Facebook user.";

/// Looked up at each use, like the other SDKs, so that the manager never holds one that has been replaced.
Platform::ISocialSdk& Sdk() {
    return Platform::Current<Platform::ISocialSdk>();
}

/// What the answer lacks stays as it was.
void ReadProfile(const Engine::ValueMap& answer, FacebookProfileData& profile) {
    for (const auto& [name, value] : answer) {
        if (name == "first_name") {
            profile.FirstName = value.ToString();
        } else if (name == "last_name") {
            profile.LastName = value.ToString();
        } else if (name == "email") {
            profile.Email = value.ToString();
        } else if (name == "gender" && (value == "male" || value == "female")) {
            // A gender other than these two leaves Sex as it was.
            profile.Sex = std::string(1, value == "male" ? 'M' : 'F');
        }
    }
}

} // namespace

FacebookManager::FacebookManager(Engine::Ref<Consent::IIabConsentManager> iabConsentManager,
                                 Engine::Ref<Tracker::ITrackerManager> tracker)
    : iabConsentManager(std::move(iabConsentManager)), tracker(std::move(tracker)) {
    // The parameter of the same name has been moved from, so the member must be named through
    // this.
    if (!this->iabConsentManager) {
        Log::Warning("FacebookManager - iabConsentManager is null");
    }
}

bool FacebookManager::IsInitialized() const {
    return Sdk().IsInitialized();
}

bool FacebookManager::IsLoggedIn() const {
    return Sdk().CurrentAccessToken().has_value();
}

void FacebookManager::Initialize(const Engine::Action& callback) {
    if (iabConsentManager) {
        // UpdateConsent does nothing until the SDK has started, so a consent that arrives early is
        // picked up by the call in OnInitDone.
        iabConsentManager->Register(*this);
    }
    // An empty callback becomes one that does nothing, so both paths below can call it untested.
    const Engine::Action finish = callback ? callback : [] {};
    if (Sdk().IsInitialized()) {
        Sdk().ActivateApp();
        finish();
        return;
    }
    Sdk().Init(Engine::Bind(this, [this, finish] {
        OnInitDone();
        finish();
    }));
}

void FacebookManager::Login(const std::vector<std::string>& scopeList, const std::string& userProfileFields) {
    // Kept in a member because OnFBLogin fetches the profile later without knowing the fields.
    // Blank fields give "me?fields=email".
    userProfileQuery =
        fmt::format(userProfileQueryFormat, Engine::Text::IsBlank(userProfileFields) ? "email" : userProfileFields);
    Sdk().LogInWithReadPermissions(scopeList, Engine::Bind(this, &FacebookManager::OnFBLogin));
}

void FacebookManager::GetMyProfile(const Engine::Action& callback) {
    if (userProfileQuery.empty()) {
        return;
    }
    Sdk().GraphGet(userProfileQuery, Engine::Bind(this, [this, callback](const Result& result) {
                       OnGetMyProfile(result);
                       if (callback) {
                           callback();
                       }
                   }));
}

void FacebookManager::Logout() {
    // Without a session there is no event and no tracking, so OnFBLogin can call this without
    // asking first.
    if (IsLoggedIn()) {
        Sdk().LogOut();
        OnLogout.Raise();
        Track("facebook/logout");
    }
}

std::string FacebookManager::GetFuid() const {
    const auto token = Sdk().CurrentAccessToken();
    return token ? token->userId : "";
}

std::string FacebookManager::GetAccessToken() const {
    const auto token = Sdk().CurrentAccessToken();
    return token ? token->tokenString : "";
}

void FacebookManager::UpdateConsent() {
    // The order matters: while the SDK is not started, the new consent is not taken, and so it is
    // still new when OnInitDone asks again.
    if (!Sdk().IsInitialized() || !Consent::TakeNewConsent(iabConsentManager, lastIABString)) {
        return;
    }
    const bool hasConsent = iabConsentManager->IsPurposesAccepted(Consent::IabPurpose::Advertising);
    // Rises with each consent applied, even when the advertising answer is the same as before, so
    // equal terms mean that nothing was applied in between.
    ++consentTerm;
    using Options = std::vector<std::string>;
    // Without consent the SDK is put into limited data use; with it, the empty list asks for no
    // restriction.
    Sdk().SetDataProcessingOptions(hasConsent ? Options() : Options{"LDU"}, 0, 0);
    Sdk().SetAutoLogAppEventsEnabled(hasConsent);
    Sdk().SetAdvertiserIdCollectionEnabled(hasConsent);
    Log::Info("FacebookManager - UpdateIABConsent() - hasConsent={}", hasConsent);
}

void FacebookManager::OnInitDone() {
    // The SDK calls back after a failed start too, so its state is what decides here.
    if (!Sdk().IsInitialized()) {
        Track("FB_init_failure");
        Log::Info("FacebookManager - Init() - Failed to Initialize the Facebook SDK");
        return;
    }
    Log::Info("FacebookManager - Init() - Initialize the Facebook SDK : OK");
    // Comes before the activation, so that the activation already runs under the player's answer.
    UpdateConsent();
    Sdk().ActivateApp();
}

void FacebookManager::OnFBLogin(const Result& result) {
    if (result.error.empty()) {
        Log::Info("FacebookManager - OnFBLogin() - Login successful");
        OnLogin.Raise({});
        Track("facebook/loginSuccess");
        GetMyProfile();
        return;
    }
    Log::Error("FacebookManager - OnFBLogin() - error={}", result.error);
    if (result.error == DifferentUserError) {
        // Ends the old user's session, so that a later attempt can start without it. This attempt
        // still counts as failed: listeners get OnLogout, if someone was logged in, and then
        // OnLogin with the error.
        Logout();
    }
    OnLogin.Raise(result.error);
    Track("facebook/loginFailed", {{"id", result.error}});
}

void FacebookManager::OnGetMyProfile(const Result& result) {
    if (!result.error.empty()) {
        Log::Error("FacebookManager - OnGetMyProfile() - error={}", result.error);
        // Listeners get no profile on failure, although the one read earlier stays in the member.
        OnFbProfileFetched.Raise(result.error, std::nullopt);
        Track("facebook/fbProfileFetcFailed");
        return;
    }
    Log::Info("FacebookManager - OnGetMyProfile() - fuid={}, rawResult={}", GetFuid(), result.raw);
    ReadProfile(result.dictionary, profile);
    OnFbProfileFetched.Raise({}, profile);
    Track("facebook/fbProfileFetchSuccess");
}

void FacebookManager::Track(const std::string& name, const Engine::ValueMap& parameters) {
    if (tracker) {
        tracker->TrackEvent(name, parameters);
    }
}

} // namespace Talvek::Utilities
