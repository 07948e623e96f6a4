/*
 * Drives the ad service against the desktop's simulated ad SDK, from building it to closing an ad.
 * Build hands consent over, which lets the service initialize, and a few frames later the first
 * ads are loaded. Tests steer the SDK through the error and revenue fields of each format. They
 * read the outcome from answers, whose order shows which caller was told first.
 */
#include "services/ads/AdService.h"

#include "engine/scene/Time.h"
#include "platform/desktop/ads/AdCard.h"
#include "platform/desktop/ads/DesktopAdSdk.h"
#include "services/ads/adapters/EditorNetworkAdapter.h"
#include "services/ads/adapters/MaxNetworkAdapter.h"
#include "tests/services/SdkTest.h"

namespace Talvek::SimpleAds {
namespace {

namespace Code = Platform::AdErrorCode;
using Adapters::MaxNetworkAdapter;
using Platform::Desktop::AdCard;
using testing::ElementsAre;
using testing::IsEmpty;

// Plays two parts of the game for the service: it says whether the app is ready for sale, and it
// notes whether the notice about a missing connection is up.
struct Game : Utilities::IAppReadyForSaleChecker, INoInternetDisplayer {
    [[nodiscard]] bool IsAppReadyForSale() const override { return isReadyForSale; }
    void Display() override { showsNotice = true; }
    void Hide() override { showsNotice = false; }

    bool isReadyForSale = true;
    bool showsNotice = false;
};

struct AdServiceTest : Testing::SdkTest {
    static std::shared_ptr<Adapters::INetworkAdapter> MaxAdapter() {
        return std::make_shared<MaxNetworkAdapter>(MaxNetworkAdapter::Settings{.SdkKey = "secret-key",
                                                                               .InterstitialAdUnitId = "i",
                                                                               .RewardedAdUnitId = "r",
                                                                               .BannerAdUnitId = "b",
                                                                               .VerboseLogging = true});
    }

    // Consent is handled only after the service is built, so that the service is there to hear the
    // result. Where the player has to be asked first, the service stays uninitialized until the
    // answer.
    void Build(FetchPriority priority, std::shared_ptr<Adapters::INetworkAdapter> adapter = MaxAdapter()) {
        ads = AdService::Builder(std::move(adapter))
                  .UseIabConsentManager(*consent)
                  .WithFetchPriority(priority)
                  .SetAppReadyForSale(game, {false, false, false, true}, false, true)
                  .WithNoInternetDisplayer(game)
                  .Build();
        consent->HandleConsent({});
    }

    void Start() {
        Build(FetchPriority::Both);
        Frames(2);
    }

    void AskInterstitial() {
        ads->DisplayInterstitial([this] { answers.emplace_back("done"); }, "between");
    }

    void AskRewarded() {
        ads->DisplayRewarded([this](bool paid) { answers.emplace_back(paid ? "paid" : "unpaid"); }, "bonus");
    }

    // The base class has installed the SDKs by the time this reference is bound. It keeps naming
    // that SDK even if a test installs another.
    Platform::Desktop::DesktopAdSdk& sdk = Platform::Desktop::DesktopAdSdk::Installed();
    // Declared before the service, which refers to it, and therefore destroyed after it.
    Game game;
    std::shared_ptr<IAdService> ads;
    std::vector<std::string> answers;
};

// The parts are checked in a fixed order and only the first gap is named. The first builder lacks
// all three parts, yet the message speaks of the adapter alone.
TEST_F(AdServiceTest, NamesTheFirstMissingPart) {
    const auto expectRefusal = [](IAdServiceBuilder&& builder, const std::string& reason) {
        EXPECT_THAT([&] { return builder.Build(); }, testing::ThrowsMessage<std::exception>("AdService - " + reason));
    };
    expectRefusal(AdService::Builder(nullptr), "NetworkAdapter is missing..");
    expectRefusal(AdService::Builder(MaxAdapter()), "ReadyForSale must be configured..");
    // The setter returns a reference to the builder, so it has to be moved to fit the parameter.
    expectRefusal(std::move(AdService::Builder(MaxAdapter()).SetAppReadyForSale(game, {}, true, true)),
                  "IAB consent manager is missing..");
}

TEST_F(AdServiceTest, PassesConsentOnBeforeLoadingAndOnlyWhenItChanges) {
    LiveInFrance();
    Start();
    EXPECT_FALSE(ads->IsInitialized());
    TapOn({"AcceptAll"});
    EXPECT_THAT(*sdk.CurrentPrivacy(), testing::FieldsAre(true, false, true));
    EXPECT_THAT(sdk.AdUnitIds(), ElementsAre("i", "r", "b"));
    // The adapter logs verbosely in these tests, and the key must not appear even then.
    EXPECT_FALSE(log.Contains("secret-key"));

    // Serves as a marker: passing consent on again would overwrite it. It survives when the same
    // choices are confirmed, and new values arrive only after one purpose has been changed.
    sdk.SetPrivacy({.isAgeRestrictedUser = true});
    consent->EditConsent();
    TapOn({"AcceptAll"});
    EXPECT_TRUE(sdk.CurrentPrivacy()->isAgeRestrictedUser);

    consent->EditConsent();
    TapOn({"ManageChoices", "Purpose3", "SaveChoices"});
    EXPECT_THAT(*sdk.CurrentPrivacy(), testing::FieldsAre(false, false, true));
}

// Covers the three ways a rewarded ad can end. One watched to the end pays when it is closed, not
// when its time is up. One left half a second early offers no close button and pays nothing, and
// one that cannot be displayed answers unpaid without a tap.
TEST_F(AdServiceTest, PaysOnlyForAnAdThatWasWatchedToItsEnd) {
    Start();
    AskRewarded();
    Wait(AdCard::RewardedSeconds + 0.1F);
    EXPECT_THAT(answers, IsEmpty());
    TapOn({"CloseAd"});

    AskRewarded();
    Wait(AdCard::RewardedSeconds - 0.5F);
    EXPECT_FALSE(Shows("CloseAd"));
    TapOn({"AbandonAd"});

    sdk.Rewarded().displayError = Code::AdDisplayFailed;
    AskRewarded();
    Frames(2);
    EXPECT_THAT(answers, ElementsAre("paid", "unpaid", "unpaid"));
    // A failed display must not leave the service empty, so another ad has been loaded within the
    // two frames.
    EXPECT_TRUE(ads->IsRewardedReady());
}

// Puts a listener under the ad that would notice taps, typed text and Escape, then sends all three
// while the ad covers it.
TEST_F(AdServiceTest, TheCardKeepsTouchesAndKeysFromTheGame) {
    struct Listener : Engine::Component {
        void OnUpdate() override {
            heard |= Engine::Input::WasPressed(Engine::Key::Escape) || !Engine::Input::TypedText().empty();
        }

        bool heard = false;
    };
    auto& listener = Spawn<Listener>([](Listener& self) {
        self.Object().Add<Engine::Image>().raycastTarget = true;
        self.Object().Add<Engine::Button>().OnClick.Connect(self, [&self] { self.heard = true; });
    });
    sdk.Interstitial().revenue = 0.25;
    std::vector<std::string> paidFor;
    sdk.Interstitial().OnRevenuePaid.Connect(
        [&](const std::string& /*unit*/, const Platform::AdInfo& info) { paidFor.push_back(info.placement); });
    Start();
    EXPECT_EQ(ads->NextInterstitialRevenue(), 0.25);

    AskInterstitial();
    // The loaded ad is being shown, so there is no next one whose revenue could be told.
    EXPECT_EQ(ads->NextInterstitialRevenue(), 0);
    Tap(Engine::Vec2(20, 20));
    Type("a");
    // Escape closes the card, which is why the caller gets its answer, but the listener must not
    // see the same key press.
    Press(Engine::Key::Escape);
    EXPECT_FALSE(listener.heard);
    EXPECT_THAT(answers, ElementsAre("done"));
    EXPECT_THAT(paidFor, ElementsAre("between"));

    // Repeats the first tap with the ad gone. That it is heard now proves that the card had been
    // holding it back.
    Tap(Engine::Vec2(20, 20));
    EXPECT_TRUE(listener.heard);
}

// The second caller is turned away at once, while the first still gets its reward on closing.
// Hence the refusal comes first in the list.
TEST_F(AdServiceTest, ASecondRequestDoesNotDisplaceTheCallerWhoseAdIsShowing) {
    Start();
    AskRewarded();
    ads->DisplayRewarded([this](bool paid) { answers.emplace_back(paid ? "second paid" : "second unpaid"); }, "bonus");
    Wait(AdCard::RewardedSeconds + 0.1F);
    TapOn({"CloseAd"});
    EXPECT_THAT(answers, ElementsAre("second unpaid", "paid"));
}

TEST_F(AdServiceTest, ReportsEachLoadErrorAndAnswersAtOnceUnlessTheNetworkIsMissing) {
    Build(FetchPriority::Both);
    for (const auto& [code, error] : std::map<int, AdError>{{204, AdError::NoFill},
                                                            {-23, AdError::FullscreenAdAlreadyShowing},
                                                            {-24, AdError::FullscreenAdNotReady},
                                                            {-1000, AdError::NetworkError},
                                                            {-1001, AdError::NetworkTimeout},
                                                            {-4205, AdError::AdDisplayFailed},
                                                            {-5001, AdError::AdLoadFailed},
                                                            {-1, AdError::Unspecified}}) {
        sdk.Interstitial().loadError = sdk.Rewarded().loadError = code;
        // Frames of 64 seconds each outlast the longest pause between two attempts, so the error
        // just set has been met by both formats.
        Frames(3, 64);
        EXPECT_EQ(ads->InterstitialError(), error) << code;
        EXPECT_EQ(ads->RewardedError(), error) << code;
        answers.clear();
        AskInterstitial();
        AskRewarded();
        EXPECT_THAT(answers, ElementsAre("done", "unpaid")) << code;
    }
}

TEST_F(AdServiceTest, WaitsBehindTheNoticeUntilTheNetworkReturns) {
    // This code stands for a missing connection, the one load error here that makes a request wait
    // instead of being answered at once.
    sdk.Interstitial().loadError = sdk.Rewarded().loadError = -1009;
    Start();
    for (auto* format : {&sdk.Interstitial(), &sdk.Rewarded()}) {
        answers.clear();
        format == &sdk.Rewarded() ? AskRewarded() : AskInterstitial();
        Wait(5);
        EXPECT_TRUE(game.showsNotice);

        format->loadError.reset();
        // While a request is waiting, loading is tried again within about a second, far sooner
        // than the growing pauses would allow. The notice goes as soon as there is an ad to show.
        Wait(1.1F);
        EXPECT_FALSE(game.showsNotice);
        Wait(AdCard::RewardedSeconds);
        EXPECT_THAT(answers, IsEmpty());
        TapOn({"CloseAd"});
        EXPECT_THAT(answers, ElementsAre(format == &sdk.Rewarded() ? "paid" : "done"));
        EXPECT_FALSE(Shows("[Ad]"));
    }
}

TEST_F(AdServiceTest, BacksOffByPowersOfTwoAndStartsOverAfterASuccess) {
    // Measures the time from now to the next failed load, rounded to whole seconds. The limit of
    // 100 seconds lies above the longest pause of 64, and the subscription ends with the call.
    const auto secondsToNextFailure = [this] {
        bool failed = false;
        const auto subscription = ads->OnRewardedLoadFailed.Subscribe([&] { failed = true; });
        const double start = Engine::Time::RealNow();
        EXPECT_TRUE(RunUntil([&] { return failed; }, 100));
        return std::lround(Engine::Time::RealNow() - start);
    };
    sdk.Rewarded().loadError = Code::NoFill;
    Build(FetchPriority::RewardedFirst);
    // Lets the first load fail before measuring begins, so the first pause seen is the full 4
    // seconds.
    Wait(0.1F);
    EXPECT_FALSE(ads->IsInterstitialReady());
    // The pause doubles from 4 up to 64 seconds and then stays there.
    for (const int seconds : {4, 8, 16, 32, 64, 64}) {
        EXPECT_EQ(secondsToNextFailure(), seconds);
    }
    // With rewarded ads first, the interstitial had to wait at the beginning, but endless failures
    // of the other format do not keep it from loading.
    EXPECT_TRUE(ads->IsInterstitialReady());

    sdk.Rewarded().loadError.reset();
    // Long enough for the pending attempt to run and succeed. The error is set again before the ad
    // is shown, so the load that follows it fails and the count has to begin at 4 again.
    Frames(2, 64);
    sdk.Rewarded().loadError = Code::NoFill;
    AskRewarded();
    TapOn({"AbandonAd"});
    EXPECT_EQ(secondsToNextFailure(), 4);
}

// Requests of both formats move through one shared pattern. The two interstitials and the first
// rewarded request are skipped and answered at once, the last of them as paid. The fourth request
// shows an ad and pays on closing, and the fifth is skipped as the pattern begins again.
TEST_F(AdServiceTest, ThinsAdsOutAndPaysEveryRewardWhileNotReadyForSale) {
    game.isReadyForSale = false;
    Start();
    AskInterstitial();
    AskInterstitial();
    AskRewarded();
    AskRewarded();
    EXPECT_THAT(answers, ElementsAre("done", "done", "paid"));
    TapOn({"CloseAd"});
    AskInterstitial();
    EXPECT_THAT(answers, ElementsAre("done", "done", "paid", "paid", "done"));
}

TEST_F(AdServiceTest, CountsAsReadyForSaleOnceTheCheckerHasGone) {
    auto checker = std::make_unique<Game>();
    checker->isReadyForSale = false;
    ads = AdService::Builder(MaxAdapter())
              .UseIabConsentManager(*consent)
              .WithFetchPriority(FetchPriority::Both)
              .SetAppReadyForSale(*checker, {false}, false, true)
              .Build();
    consent->HandleConsent({});
    Frames(2);
    checker.reset();

    AskInterstitial();
    EXPECT_THAT(answers, IsEmpty());
    TapOn({"CloseAd"});
    EXPECT_THAT(answers, ElementsAre("done"));
}

// Replacing the installed SDKs must not cut a running service off from the ads it has already
// loaded.
TEST_F(AdServiceTest, KeepsTheSdkThatItStartedWhenAnotherIsInstalled) {
    Start();
    Platform::Desktop::Install({});
    AskInterstitial();
    TapOn({"CloseAd"});
    EXPECT_THAT(answers, ElementsAre("done"));
}

// Creating a banner only prepares it, and showing it is a separate step that names the placement.
TEST_F(AdServiceTest, ShowsABannerOnlyWhenAsked) {
    Start();
    ads->CreateBanner();
    EXPECT_FALSE(Shows("[Banner]"));
    ads->ShowBanner("home");
    EXPECT_TRUE(Shows("[Banner]"));
    ads->DestroyBanner();
    EXPECT_FALSE(Shows("[Banner]"));
}

TEST_F(AdServiceTest, RunsOverTheEditorAdapter) {
    Build(FetchPriority::InterstitialFirst, std::make_shared<Adapters::EditorNetworkAdapter>(true));
    for (const auto* button : {"CloseAd", "AbandonAd"}) {
        // Also waits for the second ad, which has to be loaded after the first one was closed.
        ASSERT_TRUE(RunUntil([this] { return ads->IsRewardedReady(); }, 4.1F));
        AskRewarded();
        TapOn({button});
    }
    AskInterstitial();
    // An interstitial pays nothing, so it has no button for giving up a reward.
    EXPECT_FALSE(Shows("AbandonAd"));
    TapOn({"CloseAd"});
    EXPECT_THAT(answers, ElementsAre("paid", "unpaid", "done"));
}

} // namespace
} // namespace Talvek::SimpleAds
