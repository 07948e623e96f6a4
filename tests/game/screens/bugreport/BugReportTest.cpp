/*
 * Drives the bug report form with taps, typed text and simulated time, then checks what leaves the
 * game: the lines gathered for crash reporting, the requests that reach an image host, and the
 * toast shown to the player. The fixture installs a recording crash reporter and a local server
 * before the test body runs; the body then calls AddBugReport() with the address for uploads,
 * after setting any environment variable or preference that the manager should find. Form events
 * are gathered in one string, so their order can be compared at once. The last test plays the
 * whole game instead, to see what its content server receives.
 */
#include "game/scenes/bugreport/BugReport.h"

#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"
#include "engine/system/storage/Preferences.h"
#include "engine/ui/loop/FrameLoop.h"
#include "framework/online/localization/LocalizationManager.h"
#include "host/Server.h"
#include "platform/Current.h"
#include "platform/analytics/IFirebaseSdk.h"
#include "platform/desktop/ads/AdCard.h"
#include "services/bugreport/BugReportLocalization.h"
#include "services/bugreport/BugReportManager.h"
#include "services/bugreport/form/BugReportForm.h"
#include "services/bugreport/form/BugReportToaster.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestServer.h"
#include "tests/support/game/GameTest.h"

namespace Zelto {
namespace {

using namespace Engine;
using namespace Talvek::BugReport;
using namespace Talvek::Localization;
using namespace testing;
using Reply = Testing::TestServer::Reply;

/// Keeps, for each crash report, the lines that were logged since the one before.
class CrashReports : public Platform::ICrashlyticsSdk {
public:
    void Log(std::string_view line) override { pending += fmt::format("{}\n", line); }
    // Hands the pending lines over and leaves the buffer empty, so the next report starts from
    // nothing. The message ends the entry without a newline: the lines "a" and "b" and then the
    // message "user_report" are kept as "a\nb\nuser_report".
    void ReportNonFatal(const std::string& message) override { sent.push_back(std::exchange(pending, {}) + message); }
    void SetUserId(const std::string& /*userId*/) override {}
    void SetCustomKey(const std::string& /*name*/, const std::string& /*value*/) override {}
    // Only remembers the choice. Lines and reports are still recorded while collection is off, so
    // an empty `sent` shows that the caller held back, not that this class dropped something.
    void SetCollectionEnabled(bool enabled) override { isEnabled = enabled; }
    [[nodiscard]] bool IsCollectionEnabled() const override { return isEnabled; }

    std::vector<std::string> sent;

private:
    bool isEnabled = true;
    std::string pending;
    // Engine log lines arrive through this hook. Before `::` the name Log skips the member
    // function and finds the engine's own, while Log(line) in the lambda calls the member. Being
    // declared after `pending`, the hook is created after that string and destroyed before it.
    Log::HookHandle hook = Log::AddHook([this](Log::Level, std::string_view line) { Log(line); });
};

class BugReportTest : public Testing::EngineTest {
public:
    BugReportTest() {
        // The fixture keeps its own pointer to the same object, so that tests can read `sent` and
        // change the consent.
        Platform::Install<Platform::ICrashlyticsSdk>(reports);
        // The trailing space keeps the words apart and also ends the string: a form that is sent
        // reads "opened submitted closed ".
        listening += BugReportManager::OnFormOpened.Subscribe([this] { events += "opened "; });
        listening += BugReportManager::OnFormSubmitted.Subscribe([this] { events += "submitted "; });
        listening += BugReportManager::OnFormClosed.Subscribe([this] { events += "closed "; });
        // Uploads succeed by default. A test that needs another answer registers it for the same
        // path before it submits.
        server.On("/1/upload", Reply{.body = R"({"success":true,"data":{"url":"https://pictures.test/1"}})"});
    }

    static BugReportManager& Manager() { return *BugReportManager::Instance(); }

    // Dereferences CurrentForm(), so it serves only where the manager lets a form open. Where a
    // refusal is expected, during the cooldown for instance, the tests call ShowBugReportForm()
    // themselves.
    static BugReportForm& Open() {
        Manager().ShowBugReportForm();
        Wait(1);
        return *Manager().CurrentForm();
    }

    static BugReportForm& OpenAndFill() {
        BugReportForm& form = Open();
        form.FillUserEmail("ada@example.com");
        form.FillComment("No hint");
        return form;
    }

    // Sends one complete report. Callers read `sent`, the requests and the toast right after this
    // returns, so the two frames after the tap belong to the step.
    static void Report() {
        Tap(OpenAndFill().submitButton->Object());
        Frames(2);
    }

    // The text of the toast, or an empty string when none is left, which is how a test sees that a
    // toast has gone. More than one toast at a time fails the test.
    static std::string Toast() {
        const auto toasts = Manager().Object().GetAllInChildren<BugReportToaster>();
        EXPECT_THAT(toasts, SizeIs(Le(1)));
        return toasts.empty() ? "" : toasts.front()->messageText->Text();
    }

    std::shared_ptr<CrashReports> reports = std::make_shared<CrashReports>();
    Testing::TestServer server;
    std::string events;
    // Stands after `events` so that it is destroyed first: its handlers append to that string.
    Subscriptions listening;
};

TEST_F(BugReportTest, ATypedReportGoesOutWithThePictureOfTheScreenUnderTheForm) {
    const auto uploads = data.Path() / "uploads";
    // The real host writes uploads to a folder, so the picture can be decoded and looked at;
    // TestServer only gives canned replies.
    const Host::Server host(Folders::Resources() / "pack", uploads, Host::LoopbackPort{});
    // Red lies where the form will open. If the picture were taken with the form in it, the middle
    // pixel would not be pure red.
    Spawn<Image>().SetColor(Color::Hex(0xFF0000));
    AddBugReport(host.Address());

    const BugReportForm& form = Open();
    Tap(form.inputEmail->Object());
    Type("ada@example.com");
    Tap(form.inputComment->Object());
    // Angle brackets and braces mean something to rich text and to format strings. The comment has
    // to reach the report letter for letter.
    Type("The <b>lion</b> is {gone}");
    Tap(form.submitButton->Object());
    Frames(2);

    // Takes the first entry of the folder, so at least one upload must have been written by now.
    const auto file = std::filesystem::directory_iterator(uploads)->path();
    const TexturePtr picture = Texture::Decode(Files::Read(file).value());
    // One pixel gives four bytes, red, green, blue and alpha: 255, 0, 0, 255.
    const auto middle = picture->Crop(picture->Width() / 2, picture->Height() / 2, 1, 1);
    EXPECT_THAT(std::vector(middle->Pixels().begin(), middle->Pixels().end()), ElementsAre(255, 0, 0, 255));
    // Joined to the file name below, this also fixes the order: the email line follows the
    // screenshot line directly, and the comment line comes after it.
    const std::string rest = "\nBug report email: ada@example.com\nBug report comment: The <b>lion</b> is {gone}\n";
    EXPECT_THAT(reports->sent, ElementsAre(AllOf(HasSubstr("Bug report screenshot: file://"),
                                                 HasSubstr(file.filename().string() + rest), EndsWith("user_report"))));
    EXPECT_EQ(events, "opened submitted closed ");
    EXPECT_THAT(Toast(), StartsWith("Thank you"));
    EXPECT_EQ(Preferences::GetString("bug_report_user_email"), "ada@example.com");
}

TEST_F(BugReportTest, SubmitNeedsAnAddressAndAComment) {
    Preferences::SetString("bug_report_user_email", "known@example.com");
    AddBugReport(server.Url());
    // With false as second argument, the address that is already stored wins over the new one.
    Manager().SetUserEmail("other@example.com", false);
    BugReportForm& form = Open();
    EXPECT_EQ(form.inputEmail->Text(), "known@example.com");

    // Each refused row has a single flaw: no address, a domain without a dot, a space, a comment
    // that is too short. "éé" is two characters but four bytes in UTF-8, so a check that counted
    // bytes would accept it, as it accepts "abc".
    const std::vector<std::tuple<std::string, std::string, bool>> cases{{"", "abc", false},
                                                                        {"ada@example", "abc", false},
                                                                        {"a da@example.com", "abc", false},
                                                                        {"zoé+quiz@mail.example.fr", "abc", true},
                                                                        {"ada@example.com", "éé", false}};
    for (const auto& [email, comment, isReady] : cases) {
        form.FillUserEmail(email);
        form.FillComment(comment);
        EXPECT_EQ(form.submitButton->IsInteractable(), isReady) << email << ", " << comment;
    }
    form.FillComment(std::string(600, 'x'));
    EXPECT_THAT(form.inputComment->Text(), SizeIs(500));
}

TEST_F(BugReportTest, OnlyASentReportStartsTheCooldown) {
    AddBugReport(server.Url());
    Open();
    // A second call while the form is open adds no form and only logs.
    Manager().ShowBugReportForm();
    EXPECT_EQ(log.Take("already in progress"), 1);
    // Both ways of closing leave without sending, and the next form opens at once, so neither
    // starts the cooldown.
    Press(Key::Escape);
    Tap(Open().closeButton->Object());
    EXPECT_EQ(events, "opened closed opened closed ");

    Report();
    Manager().ShowBugReportForm();
    EXPECT_THAT(Toast(), StartsWith("Please wait"));
    // By now the toast has gone but the cooldown has not ended. The two refusals counted below are
    // the call before this wait and the one after it.
    Wait(29);
    EXPECT_EQ(Toast(), "");
    Manager().ShowBugReportForm();
    EXPECT_EQ(log.Take("You need to wait"), 2);

    // The finger goes down and is not lifted, and holding it brings up the form. At least 34.5 s
    // have passed since the report, which is past the cooldown, and the address sent earlier is
    // filled in again.
    Input::QueueTouch(0, TouchPhase::Began, {500, 500});
    Wait(5.5F);
    EXPECT_EQ(Manager().CurrentForm()->inputEmail->Text(), "ada@example.com");
}

TEST_F(BugReportTest, AfterAFailedUploadTheReportHasNoPictureAndTheLogNoKey) {
    setenv("BRINDLEMOOR_IMAGE_HOST_KEY", "s3cret&x", 1);
    AddBugReport(server.Url());
    // Without a cooldown, Report() can run four times in a row.
    Manager().SendReportCooldown = 0;
    Report();
    // The & inside the key has to arrive as %26. Sent as it is, it would end the key parameter and
    // start another one named x.
    EXPECT_EQ(server.Requests().at(0).target, "/1/upload?key=s3cret%26x&expiration=15552000");
    EXPECT_THAT(reports->sent.at(0), HasSubstr("https://pictures.test/1"));

    // Three ways to fail: an error status, a body that is not JSON and repeats the key, and valid
    // JSON without the expected fields. Each costs one error line and the picture, while the
    // comment is still sent. The second one also shows that the body of a reply is not copied into
    // the log.
    for (const Reply& failure : {Reply{.status = 500}, Reply{.body = "bad key s3cret"}, Reply{.body = "{}"}}) {
        server.On("/1/upload", failure);
        Report();
        EXPECT_EQ(log.Take("ImgBBUploader - UploadImage() error="), 1);
        EXPECT_THAT(reports->sent.back(), AllOf(HasSubstr("No hint"), Not(HasSubstr("screenshot"))));
    }
    // One report with a picture and three without.
    EXPECT_THAT(reports->sent, SizeIs(4));
    EXPECT_FALSE(log.Contains("s3cret"));
}

TEST_F(BugReportTest, TheKeyGoesOnlyToTheImageHostThatIsNamedOrToTheStandIn) {
    setenv("BRINDLEMOOR_IMAGE_HOST_KEY", "s3cret", 1);
    Testing::TestServer imageHost;
    imageHost.On("/1/upload", Reply{.body = R"({"success":true,"data":{"url":"https://pictures.test/2"}})"});
    // The extra slash checks how the address is joined: the request must be for "/1/upload", not
    // "//1/upload". This host also wins over the address passed to AddBugReport(), whose server
    // gets no request.
    setenv("BRINDLEMOOR_IMAGE_HOST", (imageHost.Url() + "/").c_str(), 1);
    AddBugReport(server.Url());
    Report();
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_EQ(imageHost.Requests().at(0).target, "/1/upload?key=s3cret&expiration=15552000");
    EXPECT_THAT(reports->sent.at(0), HasSubstr("https://pictures.test/2"));
}

TEST_F(BugReportTest, WithoutAnImageHostTheReportGoesWithoutItsPicture) {
    AddBugReport("");
    Report();
    EXPECT_THAT(reports->sent, ElementsAre(AllOf(HasSubstr("No hint"), Not(HasSubstr("screenshot")))));
    // No line from the uploader means that no upload was tried, unlike the failed uploads above,
    // which log an error each.
    EXPECT_FALSE(log.Contains("ImgBBUploader"));
}

TEST_F(BugReportTest, WithoutScreenshotsTheFormStillOpensAndSends) {
    AddBugReport(server.Url());
    Manager().UploadScreenshot = false;
    Report();
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_THAT(reports->sent, ElementsAre(Not(HasSubstr("screenshot"))));
    EXPECT_FALSE(Manager().CurrentForm());
}

TEST_F(BugReportTest, NothingLeavesOnceConsentIsWithdrawn) {
    AddBugReport(server.Url());
    const BugReportForm& form = OpenAndFill();
    // Consent goes while a filled form is already open, so the check has to happen on submit and
    // not only when the form opens. It must come before the upload too, since no picture may leave
    // either.
    reports->SetCollectionEnabled(false);
    Tap(form.submitButton->Object());
    Frames(2);
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_THAT(reports->sent, IsEmpty());
    EXPECT_THAT(Toast(), HasSubstr("privacy choices"));
    EXPECT_FALSE(Manager().CurrentForm());
}

TEST_F(BugReportTest, TheFormGetsTheKeysWhileItLiesOverAnAd) {
    AddBugReport(server.Url());
    // The Ref turns false once the card is destroyed, which the last line checks. The card is
    // opened first, so the form lies over it.
    const Engine::Ref<Platform::Desktop::AdCard> ad(&Platform::Desktop::AdCard::Open(false));
    const BugReportForm& form = Open();
    Tap(form.inputComment->Object());
    Type("Too loud");
    EXPECT_EQ(form.inputComment->Text(), "Too loud");

    Tap(form.closeButton->Object());
    // Lets the form finish closing, so that Escape goes to the ad beneath it.
    Frames();
    Press(Key::Escape);
    EXPECT_FALSE(ad);
}

TEST_F(BugReportTest, ASlowUploadOutlastsItsFormAndKeepsTheNextOneShut) {
    server.On("/1/upload", Reply{.delay = 600});
    AddBugReport(server.Url());
    // Plays game time in steps of 0.1 s, so playOn(29) covers 2.9 s.
    const auto playOn = [](int tenthsOfASecond) {
        while (tenthsOfASecond-- > 0) {
            FrameLoop::Step(0.1F);
        }
    };
    OpenAndFill().submitButton->Click();
    playOn(29);
    // After 2.9 s the form still waits for the upload, with its button disabled against a second
    // report. After 3.1 s it has closed, although the reply has not come.
    EXPECT_FALSE(Manager().CurrentForm()->submitButton->IsInteractable());
    playOn(2);
    EXPECT_FALSE(Manager().CurrentForm());

    Manager().ShowBugReportForm();
    // The unfinished upload already keeps the next form shut, and the report itself has not gone
    // out, because it waits for the picture's address.
    EXPECT_EQ(log.Take("You need to wait"), 1);
    EXPECT_THAT(reports->sent, IsEmpty());
}

TEST_F(BugReportTest, TheTextsFollowTheGamesLanguage) {
    AddBugReport(server.Url());
    auto& game = LocalizationManager::Instance();
    game.SetCurrentLanguage(game.GetLanguage(DeviceLanguage::French));
    EXPECT_EQ(Open().Object().Find("Title")->Require<Label>().Text(), "Signaler un problème");
    EXPECT_EQ(Preferences::GetInt("bug_report_language"), static_cast<int>(DeviceLanguage::French));

    BugReportLocalization& table = *Manager().Localization;
    // Thai has no text of its own for this key, so the English one is used. A key that the table
    // does not know comes back unchanged.
    table.SetLanguage(DeviceLanguage::Thai);
    EXPECT_EQ(table.Localize("submit_label"), "Send");
    EXPECT_EQ(table.Localize("unknown"), "unknown");
}

using BugReportInTheGame = Testing::GameTest;

TEST_F(BugReportInTheGame, AContentServerThatIsNamedNeverSeesTheImageHostsKey) {
    setenv("BRINDLEMOOR_IMAGE_HOST_KEY", "s3cret", 1);
    const Testing::TestServer& content = UseTestServer();
    Start();
    driver->Tap("Settings");
    driver->Tap("Report");
    driver->Wait(1);
    BugReportManager::Instance()->CurrentForm()->FillUserEmail("ada@example.com");
    BugReportManager::Instance()->CurrentForm()->FillComment("No hint");
    driver->Tap("Submit");
    driver->Wait(1);
    // Proves that the report was really made. Without it, the loop below could pass simply because
    // nothing had been sent.
    EXPECT_TRUE(log.Contains("Bug report comment: No hint"));
    for (const auto& request : content.Requests()) {
        EXPECT_THAT(request.target, Not(HasSubstr("s3cret")));
    }
}

} // namespace
} // namespace Zelto
