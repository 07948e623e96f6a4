/*
 * Plays the consent flow against the shared SDK fixture and checks the consent string, the tracked
 * events and the calls that reach registered consumers. Start() initialises the ad SDK, registers
 * the consumer, requests consent and steps five frames, in that order. Outside the GDPR region
 * this is enough to complete; after LiveInFrance() a test must also tap an answer. The counters
 * belong to the fixture and add up over launches, so a test resets them before it measures a
 * second phase.
 */
#include "platform/desktop/ads/DesktopAdSdk.h"
#include "services/consent/EditorIabConsentService.h"
#include "tests/services/SdkTest.h"

namespace Talvek::Consent {
namespace {

using testing::ElementsAre;

// The flags count from the left, starting at 1: refusing purpose 2 and feature 1 turns these into
// 10111111111 and 01.
constexpr std::string_view AllAccepted = "fake_tcf_string|purposes=11111111111|specialFeatures=11";
constexpr std::string_view AllRefused = "fake_tcf_string|purposes=00000000000|specialFeatures=00";

struct Consumer : IConsentRequirable, Engine::Tracked {
    void UpdateConsent() override { ++updates; }
    void HandleDataDeletion() override {}

    int updates = 0;
};

struct IabConsentManagerTest : Testing::SdkTest {
    void Start() {
        Platform::Desktop::DesktopAdSdk::Installed().InitializeSdk({});
        consent->Register(consumer);
        consent->HandleConsent([this] { ++completions; });
        Frames(5);
    }

    Consumer consumer;
    int completions = 0;
};

TEST_F(IabConsentManagerTest, NamesTheFirstMissingPart) {
    IabConsentManager::IabConsentManagerBuilder builder;
    const auto expectMissing = [&](const std::string& part) {
        EXPECT_THAT([&] { return builder.Build(); },
                    testing::ThrowsMessage<std::exception>("IabConsentManagerBuilder - Missing " + part + ".."));
    };
    expectMissing("iab consent service");
    builder.UseIabConsentService(std::make_shared<EditorIabConsentService>());
    expectMissing("idfa service");
    builder.UseIdfaService(std::make_shared<MaxIdfaService>());
    expectMissing("gaid service");
    builder.UseGaidService(std::make_shared<AndroidGaidService>("", false));
    expectMissing("tracker");
    EXPECT_TRUE(builder.UseTracker(tracker).Build()->IsAllPurposeAccepted());
}

TEST_F(IabConsentManagerTest, AcceptsEverythingWithoutAskingOutsideTheGdprRegion) {
    // Start() registers the same consumer again, and the single update expected below shows that a
    // duplicate registration does not double the calls.
    consent->Register(consumer);
    consent->HandleConsent([] { ADD_FAILURE() << "A later request replaces this one."; });
    EXPECT_EQ(consumer.updates, 0);
    Start();

    EXPECT_FALSE(Shows("[Consent]"));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(consumer.updates, 1);
    EXPECT_EQ(consent->IABString(), AllAccepted);
    EXPECT_FALSE(consent->IsEditConsentAvailable());
    EXPECT_THAT(tracker.once, ElementsAre("iosTrackingStatus_NOT_DETERMINED", "CMP_mandatory_permissions_accepted",
                                          "CMP_all_purpose_accepted"));

    // A consumer that registers after the answer is updated at once, with no frame in between.
    Consumer late;
    consent->Register(late);
    EXPECT_EQ(late.updates, 1);
}

TEST_F(IabConsentManagerTest, WaitsForAnAnswerInTheGdprRegionAndKeepsItForTheNextLaunch) {
    LiveInFrance();
    Start();
    Press(Engine::Key::Escape);
    EXPECT_FALSE(consent->IsConsentHandled());

    TapOn({"RejectAll"});
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(consent->IsVendorAccepted(7));
    EXPECT_THAT(tracker.once, ElementsAre("iosTrackingStatus_NOT_DETERMINED", "CMP_missing_some_permissions"));

    Launch();
    Start();
    // No button is tapped after the relaunch, so the second completion comes from the stored
    // refusal: 1 + 1 = 2.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(consent->IABString(), AllRefused);
}

TEST_F(IabConsentManagerTest, AnEditReachesTheConsumersWhereverThePlayerLives) {
    Start();
    consent->EditConsent();
    Press(Engine::Key::Escape);
    EXPECT_FALSE(Shows("[Consent]"));
    EXPECT_FALSE(consent->IsGdprApplicable());

    tracker.once.clear();
    consumer.updates = 0;
    consent->EditConsent();
    // Everything was accepted by default, so tapping a purpose or a feature here switches it off.
    TapOn({"ManageChoices", "Purpose2", "Feature1", "SaveChoices"});

    EXPECT_EQ(consent->IABString(), "fake_tcf_string|purposes=10111111111|specialFeatures=01");
    EXPECT_FALSE(consent->IsPurposesAccepted(IabPurpose::Advertising));
    EXPECT_THAT(tracker.once, ElementsAre("CMP_mandatory_permissions_accepted"));
    EXPECT_EQ(consumer.updates, 1);
    // The count is still the one from Start(): an edit updates the consumers but does not complete
    // the consent request again.
    EXPECT_EQ(completions, 1);
}

TEST_F(IabConsentManagerTest, ARefusalIsAppliedEvenWhenItsEventsCannotBeSaved) {
    LiveInFrance();
    tracker.isDiskFull = true;
    Start();
    TapOn({"RejectAll"});
    EXPECT_EQ(consumer.updates, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(log.Take("disk is full"), 2);
}

TEST_F(IabConsentManagerTest, AsksARefusingPreHookAgainOnceAFrame) {
    int asked = 0;
    bool answer = false;
    // The hook reads the answer by reference, so changing the variable later changes what the next
    // frame gets.
    Launch([&](const auto& proceed) {
        ++asked;
        proceed(answer);
    });
    Start();
    EXPECT_EQ(asked, 5);
    EXPECT_EQ(completions, 0);

    answer = true;
    Frames(3);
    // Start() steps five frames and asks once in each; of the three frames after it only the first
    // asks, 5 + 1 = 6, because an accepting answer ends the questions.
    EXPECT_EQ(asked, 6);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace Talvek::Consent
