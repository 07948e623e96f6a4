/*
 * Checks the game's popups and the actions that lead to them: confirmation, errors, terms, store
 * rating and the lack of a network, then queued actions, web addresses, the version check and
 * sharing. The fixture records the addresses passed to the shell in `opened`, so a test can tell
 * which links were followed. Popups are created hidden, set up, and only then shown. Actions can
 * be queued before Start() and wait there for the home screen.
 */
#include "engine/system/device/Application.h"
#include "engine/system/device/Screen.h"
#include "engine/system/device/Shell.h"
#include "engine/system/storage/Files.h"
#include "framework/core/analytics/TalvekTracker.h"
#include "framework/online/localization/LocalizationExtension.h"
#include "framework/ui/navigation/NavigationManager.h"
#include "game/core/GameManager.h"
#include "game/core/actions/UserActionManager.h"
#include "game/core/application/ApplicationManager.h"
#include "game/core/views/AppRatePopup.h"
#include "game/core/views/CguPopup.h"
#include "game/core/views/ConfirmPopup.h"
#include "game/core/views/ErrorPopup.h"
#include "game/screens/notices/NoInternetPopupDisplayer.h"
#include "game/screens/tutorials/TalvekTutorial.h"
#include "tests/support/game/GameTest.h"
#include "tools/driver/Sight.h"

namespace Zelto {
namespace {

using Engine::Key;
using Talvek::Localization::Localize;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class NoticesTest : public Testing::GameTest {
protected:
    // Creates the popup without showing it, so that a test can set it up before calling Show().
    template <class Popup>
    static Engine::Ref<Popup> Create() {
        return Talvek::Navigation::NavigationManager::Instance()->CreatePopup<Popup>();
    }

    void TapAndSettle(std::string_view name) {
        driver->Tap(name);
        driver->Wait(0.5);
    }

    UserActionManager& actions = UserActionManager::Instance();
    std::vector<std::string> opened;
    // Declared after `opened`, because its handler writes to that list and must not outlast it.
    Engine::Subscription watch =
        Engine::Shell::OnUrlOpened.Subscribe([this](const std::string& url) { opened.push_back(url); });
};

TEST_F(NoticesTest, AnUnskippablePopupClosesOnlyWithAnAnswer) {
    Start();
    const auto popup = Create<ConfirmPopup>();
    // A key in brackets that has no text, and a content of blanks, count as nothing to show: both
    // labels are hidden below.
    popup->SetTitle("[some.key]");
    popup->SetContent(" ");
    popup->SetupYesButton(true);
    popup->SetIsSkippable(false);
    popup->Show();

    // Four ways to leave without an answer: the close button, a tap beside the popup, Escape, and
    // Hide() from code. None of them may close it.
    TapAndSettle("Close");
    driver->Tap(Engine::Vec2(10, 10));
    driver->Press(Key::Escape);
    popup->Hide();
    driver->Wait(0.5);
    ASSERT_THAT(OpenPopups(), ElementsAre("Confirm"));
    EXPECT_FALSE(popup->titleLabel()->Object().IsActiveInHierarchy());
    EXPECT_FALSE(popup->contentLabel()->Object().IsActiveInHierarchy());
    EXPECT_EQ(TextOf("Yes"), "Yes");

    TapAndSettle("Yes");
    EXPECT_FALSE(driver->Shows("[Popup] Confirm"));
}

TEST_F(NoticesTest, TheErrorPopupExplainsItsLabelAndCallsBackOnce) {
    Start();
    int calls = 0;
    ApplicationManager::DisplayErrorPopup("NO_LIFE", [&] { ++calls; });
    driver->Wait(0.5);
    EXPECT_THAT(TextOf("Body"), HasSubstr("no lives left"));
    EXPECT_EQ(TextOf("Code"), "Error code: " + Talvek::Utilities::TalvekTracker::Instance().GetErrorCode("NO_LIFE"));
    driver->Tap("Ok");
    // Escape comes while the popup is already closing after "Ok". The callback must still run only
    // once.
    driver->Press(Key::Escape);
    driver->Wait(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_GT(log.Take("NO_LIFE"), 0);

    EXPECT_EQ(ApplicationManager::DisplayErrorPopup("", {}, false)->Identifier, "generic");
    driver->Wait(0.5);
    EXPECT_EQ(TextOf("Body"), Localize("error.GENERIC"));
    EXPECT_EQ(TextOf("Code"), "Unknown error");
    EXPECT_EQ(log.Take(""), 1);
}

TEST_F(NoticesTest, TheTermsLinkToTheirPageAndAreAcceptedOnlyByYes) {
    SetRemote("cgu_url", "https://terms.example/");
    Start();
    const auto popup = Create<CguPopup>();
    popup->Show();
    // Escape does not close the terms, so the link can be tapped afterwards.
    driver->Press(Key::Escape);
    driver->Wait(1);

    const Engine::Label& text = *popup->contentLabel();
    const Engine::Rect area = text.Transform().WorldRect();
    Engine::Vec2 point = area.Center();
    // The link lies somewhere in wrapped text, so the label is searched: first its centre, then a
    // grid of 20 by 20 points. The steps run from -10/20 to 9/20 of the size, so i = 0 is one
    // corner. If no point has the link, the check of `opened` fails.
    for (int i = 0; i < 400 && text.LinkAt(point) != "path|terms"; ++i) {
        point = area.Center() + area.size * Engine::Vec2(i % 20 - 10, i / 20 - 10) / 20;
    }
    Tap(point);
    EXPECT_THAT(opened, ElementsAre("https://terms.example/"));

    TapAndSettle("No");
    // Refusing closes the popup but leaves the terms to be shown again; only accepting ends that.
    EXPECT_TRUE(CguPopup::ShouldDisplayPopup());
    Create<CguPopup>()->Show();
    TapAndSettle("Yes");
    EXPECT_FALSE(CguPopup::ShouldDisplayPopup());
}

TEST_F(NoticesTest, TheStoreRatingIsProposedOnceToAPlayerWhoHasSeenEnough) {
    using Talvek::Tutorial::TalvekTutorial;
    SetRemote("appRatePopup_minOpenQuestionCount", 3);
    Start();
    for (int question = 0; question < 3; ++question) {
        // Asked with 0, 1 and 2 questions seen, all below the minimum of 3.
        EXPECT_FALSE(AppRatePopup::ShouldDisplayPopup());
        GameManager::Motor().ResumeToQuestion("default", 0, question);
    }
    // Enough questions are not sufficient: the premium tutorial has to be done as well.
    TalvekTutorial::UnValidateInCache("premium");
    EXPECT_FALSE(AppRatePopup::ShouldDisplayPopup());
    TalvekTutorial::ValidateInCache("premium");
    EXPECT_TRUE(AppRatePopup::ShouldDisplayPopup());

    Create<AppRatePopup>()->Show();
    // Showing the popup already uses up the proposal, whatever the answer. The second one, below,
    // is created directly and does not ask.
    EXPECT_FALSE(AppRatePopup::ShouldDisplayPopup());
    driver->Press(Key::Escape);
    TapAndSettle("No");
    EXPECT_TRUE(log.Contains(R"(app_rate parameters={"status":"low"})"));
    EXPECT_THAT(opened, IsEmpty());

    Create<AppRatePopup>()->Show();
    TapAndSettle("Yes");
    EXPECT_TRUE(log.Contains(R"(app_rate parameters={"status":"high"})"));
    EXPECT_THAT(opened, ElementsAre(HasSubstr("/store/apps/details")));
}

TEST_F(NoticesTest, TheNoInternetNoticeAlternatesUntilTheNetworkIsBack) {
    Start();
    const auto notice = NoInternetPopupDisplayer::Instance();
    notice->Display();
    // A second call while the notice is up adds no second popup.
    notice->Display();
    ASSERT_THAT(OpenPopups(), ElementsAre("Error"));
    TapAndSettle("Ok");
    // About 5.5 s after "Ok" only the loader shows; one second later the popup is back.
    driver->Wait(5);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(TextOf("Loader"), Localize("loader.noInternet.content"));
    driver->Wait(1);
    EXPECT_THAT(OpenPopups(), ElementsAre("Error"));

    notice->Hide();
    // Longer than the pause before the popup came back above, so nothing is left that could bring
    // it up again.
    driver->Wait(7);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_FALSE(driver->Shows("Loader"));
}

TEST_F(NoticesTest, ActionsWaitForTheHomeScreenAndThenForEachOther) {
    // An action is a command and its arguments, parted by bars. The malformed ones in the middle
    // must be passed over without holding up those behind them.
    for (const char* action : {"text|First|url|https://a.example/$APPCODE/$LANG", "nonsense|1", "text", "soft_reward|x",
                               "text|Second|url|https://b.example/", "soft_reward|50"}) {
        actions.SetAction(action);
    }
    int finished = 0;
    actions.OnUserActionFinished.Connect([&] { ++finished; });
    Start();
    EXPECT_EQ(TextOf("Body"), "First");
    TapAndSettle("Ok");
    // The next text appears only once the first is answered. The reward stands behind it, so the
    // coins are still at 100.
    EXPECT_EQ(TextOf("Body"), "Second");
    EXPECT_EQ(CoinsHeld(), 100);
    EXPECT_EQ(finished, 0);

    TapAndSettle("Close");
    // "Ok" follows the link of its text, while "Close" drops it, so only the first address is
    // opened. $APPCODE and $LANG have been replaced by then.
    EXPECT_THAT(opened, ElementsAre("https://a.example/ZNQ/en"));
    EXPECT_EQ(CoinsHeld(), 150);
    // Raised once, when the whole queue is done, and not for each action.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log.Take("No handler found for this command: 'nonsense'"), 1);

    EXPECT_THROW(actions.RegisterActionHandler("soft_reward", [](const auto&, const auto&) {}), std::invalid_argument);
    EXPECT_EQ(log.Take("already a handler"), 1);
    // With the home screen up and nothing in the queue, an action runs at once: 150 + 1 = 151.
    actions.SetAction("soft_reward|1");
    EXPECT_EQ(CoinsHeld(), 151);
    // A reward cannot take coins away: zero and negative amounts are refused, and each leaves a
    // line in the log.
    actions.SetAction("soft_reward|-500");
    actions.SetAction("soft_reward|0");
    EXPECT_EQ(log.Take("coins is refused"), 2);
    EXPECT_EQ(CoinsHeld(), 151);
}

TEST_F(NoticesTest, ALongTextKeepsItsPopupAndItsButtonOnTheScreen) {
    std::string text;
    while (text.size() < 20'000) {
        text += "Come back for a gift of coins and a letter that you may keep. ";
    }
    actions.SetAction("text|" + text);
    Start();
    ASSERT_THAT(OpenPopups(), ElementsAre("Confirm"));
    const Engine::Rect screen{{0, 0}, Engine::Screen::Size()};
    const Tools::Sight sight;
    for (const char* name : {"Body", "Ok"}) {
        const Engine::Rect rect = sight.Find(name)->Transform().WorldRect();
        // Both corners have to be inside, so neither the text nor the button may stick out on any
        // side.
        EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.Max())) << name;
    }
    TapAndSettle("Ok");
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(NoticesTest, OnlyWebAddressesAreOpened) {
    SetRemote("cgu_url", "file:///etc/passwd");
    Start();
    // The first takes its address from the remote value set above; the others carry it themselves.
    // A scheme other than web, a path, an option and a line break are all refused, and nothing is
    // opened.
    for (const char* action : {"path|terms", "url|/bin/sh", "url|--help", "url|ssh://host", "url|http://a\nb"}) {
        actions.SetAction(action);
    }
    EXPECT_EQ(log.Take("Not a web address"), 5);

    actions.SetAction("path|privacy");
    actions.SetAction("path|other");
    // $LANGID is replaced by digits before the address is opened.
    actions.SetAction("url|https://a.example/?id=$LANGID");
    EXPECT_THAT(opened, ElementsAre("https://www.example.com/", testing::MatchesRegex(".*id=[0-9]+")));
}

TEST_F(NoticesTest, AVersionIsReadyForSaleUpToTheRemoteOne) {
    // The remote version is below the game's own, so the answer stays false even after the start.
    SetRemote("androidReadyForSaleVersion", "0.9");
    InEarlierRun([&] {
        Start();
        EXPECT_FALSE(ApplicationManager::GetIsAppReadyForSale());
    });

    // An equal version counts as ready. The answer turns true only once the start has reached the
    // home screen, and right after Launch() it is still false.
    SetRemote("androidReadyForSaleVersion", std::string(Engine::Application::Version()));
    Launch();
    EXPECT_FALSE(ApplicationManager::GetIsAppReadyForSale());
    driver->Until("[Screen] Home");
    EXPECT_TRUE(ApplicationManager::GetIsAppReadyForSale());
}

TEST_F(NoticesTest, SharingSavesThePictureAndCopiesTheWords) {
    Start();
    ApplicationManager::TakeScreenshotAndShare("Help", "What is this?", "https://a.example/");
    driver->Wait(0.1);

    const auto picture = Engine::Texture::Decode(Engine::Files::Read(data.Path() / "shared/shared_img.jpg").value());
    ASSERT_TRUE(picture);
    // The picture has the width of the real window, not of the layout that the screen tests use
    // for their coordinates.
    EXPECT_EQ(picture->Width(), Engine::Screen::WindowSize().x);
    // Title, text and address are copied as three lines, in the order of the arguments.
    EXPECT_EQ(Engine::Shell::ClipboardText(), "Help\nWhat is this?\nhttps://a.example/");
}

} // namespace
} // namespace Zelto
