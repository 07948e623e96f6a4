/*
 * Checks how the social manager starts, logs in, loads a profile and logs out, using the desktop
 * SDK or a scripted version of it. Start() sets up the ad SDK and the consent before it creates
 * and initialises the manager. Results are read from three places: the tracker's events, the log,
 * and the journal file in which the desktop SDK's calls can be seen. A test that needs prepared
 * answers calls Script() before the manager is initialised.
 */
#include "services/social/FacebookManager.h"

#include "engine/system/storage/Files.h"
#include "platform/Current.h"
#include "platform/desktop/ads/DesktopAdSdk.h"
#include "platform/desktop/social/DesktopSocialSdk.h"
#include "tests/services/SdkTest.h"

namespace Talvek::Utilities {
namespace {

using Platform::Desktop::DesktopSocialSdk;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Gives the answers that a test has prepared.
struct ScriptedSdk : DesktopSocialSdk {
    // With starts set to false the callback still runs although nothing was started, so the
    // manager cannot take the callback alone as success.
    void Init(Engine::Action onDone) override { starts ? DesktopSocialSdk::Init(onDone) : onDone(); }

    void LogInWithReadPermissions(const std::vector<std::string>& scopes, Callback callback) override {
        loginError.empty() ? DesktopSocialSdk::LogInWithReadPermissions(scopes, callback) : callback({loginError});
    }

    // Answers within the call with whatever the profile holds at that moment, so a test sets the
    // profile before it triggers a request.
    void GraphGet(const std::string& /*query*/, Callback callback) override { callback(profile); }

    bool starts = true;
    std::string loginError;
    Result profile;
};

struct FacebookManagerTest : Testing::SdkTest {
    void Start() {
        Platform::Desktop::DesktopAdSdk::Installed().InitializeSdk({});
        consent->HandleConsent({});
        manager.emplace(consent.get(), &tracker);
        manager->Initialize([this] { ++completions; });
        Frames(2);
    }

    // Installs a new SDK in place of the current one. The reference stays valid only while the
    // platform holds that SDK, as the local pointer ends here.
    static ScriptedSdk& Script() {
        const auto sdk = std::make_shared<ScriptedSdk>();
        Platform::Install<Platform::ISocialSdk>(sdk);
        return *sdk;
    }

    // A journal that does not exist yet reads as empty, which is what the test of a refusal
    // compares with.
    std::string Journal() const { return Engine::Files::Read(data.Path() / "journal/social.jsonl").value_or(""); }

    std::optional<FacebookManager> manager;
    int completions = 0;
};

TEST_F(FacebookManagerTest, JournalsNothingUntilAdvertisingIsAccepted) {
    LiveInFrance();
    Start();
    EXPECT_EQ(completions, 1);
    TapOn({"RejectAll"});
    manager->Initialize([this] { ++completions; });
    // No frame is stepped, so after a refusal Initialize() completes within the call and leaves
    // the journal empty.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Journal(), "");

    consent->EditConsent();
    TapOn({"AcceptAll"});
    // Accepting does not start the SDK by itself; it takes the next Initialize().
    EXPECT_THAT(Journal(), Not(HasSubstr("activateApp")));
    manager->Initialize({});
    EXPECT_THAT(Journal(), HasSubstr("activateApp"));
}

TEST_F(FacebookManagerTest, OutlivesItsConsentManagerItsTrackerAndItsSdk) {
    auto shortLived = std::make_unique<EventNames>();
    manager.emplace(consent.get(), shortLived.get());
    // The manager was given both objects and they are destroyed before its first use, so it has to
    // notice that they are gone instead of following plain pointers.
    consent.reset();
    shortLived.reset();
    Script().loginError = "No network.";

    manager->Initialize([this] { ++completions; });
    Frames(2);
    manager->Login({}, "");
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_EQ(log.Take("OnFBLogin() - error="), 1);
}

TEST_F(FacebookManagerTest, CompletesAFailedStartAndRefusesToLogIn) {
    Script().starts = false;
    Start();
    EXPECT_EQ(completions, 1);

    manager->Login({}, "");
    Frames();
    manager->Logout();
    EXPECT_EQ(log.Take("OnFBLogin() - error="), 1);
    // The failed start is tracked once, the login is refused with its own event, and logging out
    // without a login adds none.
    EXPECT_THAT(tracker.sent, ElementsAre("FB_init_failure", "facebook/loginFailed"));
}

TEST_F(FacebookManagerTest, LogsInAndOutWithoutShowingTheToken) {
    Start();
    manager->Login({"email"}, " ");
    Frames(2);
    // The token is copied before Logout(), so that the journal and the log can still be searched
    // for it afterwards.
    const std::string token = manager->GetAccessToken();
    ASSERT_NE(token, "");
    manager->Logout();

    EXPECT_EQ(manager->GetFuid(), "");
    EXPECT_THAT(tracker.sent,
                ElementsAre("facebook/loginSuccess", "facebook/fbProfileFetchSuccess", "facebook/logout"));
    EXPECT_THAT(Journal(), testing::AllOf(HasSubstr("me?fields=email"), Not(HasSubstr(token))));
    EXPECT_FALSE(log.Contains(token));
}

TEST_F(FacebookManagerTest, KeepsWhatAProfileAnswerLacksAndLogsADifferentUserOut) {
    auto& sdk = Script();
    Start();
    sdk.profile.dictionary = {
        {"first_name", "Ada"}, {"last_name", "King"}, {"email", "a@k.test"}, {"gender", "female"}};
    manager->Login({}, "first_name");
    Frames();
    // The names and the email are missing from this answer and keep their values. "other" does not
    // replace the stored gender either, so the F derived from "female" stays.
    sdk.profile.dictionary = {{"gender", "other"}};
    manager->GetMyProfile();
    EXPECT_THAT(manager->FacebookProfileData(), testing::FieldsAre("King", "Ada", "F", "a@k.test"));

    tracker.sent.clear();
    sdk.profile.error = "expired";
    manager->GetMyProfile();
    // This particular error also ends the session that is open, so the logout is tracked before
    // the failed login. The failed profile request above had left the user logged in.
    sdk.loginError = "User logged in as different Facebook user.";
    manager->Login({}, "");
    EXPECT_FALSE(manager->IsLoggedIn());
    EXPECT_EQ(log.Take("error="), 2);
    EXPECT_THAT(tracker.sent, ElementsAre("facebook/fbProfileFetcFailed", "facebook/logout", "facebook/loginFailed"));
}

} // namespace
} // namespace Talvek::Utilities
