/*
 * Starts the game under a European locale, answers the consent form and reads from the journals
 * what each SDK was sent. StartInEurope brings a test from launch to the home screen, and EventsOf
 * turns a journal into event names to compare. The tests cover full consent, refusal, and a
 * refusal partly withdrawn for the sake of a bug report.
 */
#include <cstdlib>
#include <filesystem>

#include "engine/system/storage/Folders.h"
#include "services/bugreport/BugReportManager.h"
#include "services/bugreport/form/BugReportForm.h"
#include "tests/support/JournalLines.h"
#include "tests/support/game/GameTest.h"
#include "tools/driver/Player.h"

namespace Zelto {
namespace {

using Engine::Value;
using Talvek::BugReport::BugReportManager;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using Testing::JournalLines;

class ConsentTest : public Testing::GameTest {
public:
    // The locale has to be set before the launch, since the wait for the consent form depends on
    // it. The answer is the name of the button to tap.
    void StartInEurope(const std::string& answer) {
        setenv("LC_ALL", "en_IE.UTF-8", 1);
        Launch();
        driver->Until("[Consent]");
        driver->Tap(answer);
        driver->Until("[Screen] Home");
        driver->Wait(1);
    }

    // Keeps the order and the repeats of the journal, so matchers can count as well as search.
    static std::vector<std::string> EventsOf(const std::string& sdk) {
        std::vector<std::string> names;
        for (const Value& line : JournalLines(sdk)) {
            names.push_back(line["name"].ToString());
        }
        return names;
    }
};

TEST_F(ConsentTest, WithConsentEverySdkHearsOfThePlayAndNoKeyIsWritten) {
    // The value is a marker to search for afterwards. The ad unit set below is the opposite case:
    // it is expected in a journal.
    for (const char* variable : {"BRINDLEMOOR_AD_SDK_KEY", "BRINDLEMOOR_ATTRIBUTION_KEY"}) {
        setenv(variable, "s3cret", 1);
    }
    setenv("BRINDLEMOOR_INTERSTITIAL_AD_UNIT", "00000000000000aa", 1);
    SetRemote("QuestionCountBeforeFirstInterstitial", 1);
    StartInEurope("AcceptAll");
    Tools::Play(*driver, 2);

    EXPECT_THAT(EventsOf("firebase"), IsSupersetOf({"first_launch", "rc_initilized", "Screen_Home", "ad_impression"}));
    EXPECT_THAT(EventsOf("gameanalytics"), IsSupersetOf({"first_launch", "Screen_Game", "question_display"}));
    EXPECT_THAT(EventsOf("appsflyer"), IsSupersetOf({"question_completed_count_1", "tv_ad_impression"}));
    EXPECT_THAT(EventsOf("social"), Contains("question_answer_right"));
    EXPECT_THAT(Engine::WriteJson(JournalLines("firebase")), HasSubstr("00000000000000aa"));
    // Searches the whole data folder, not just the journals, since a key could also slip into a
    // log or a save.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Engine::Folders::Data())) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(Engine::Files::Read(entry).value_or("").find("s3cret"), std::string::npos) << entry;
        }
    }
}

// Plays just as the test with consent does, so the missing folder is due to the refusal and not to
// a lack of events.
TEST_F(ConsentTest, ARefusalLeavesNoJournal) {
    SetRemote("QuestionCountBeforeFirstInterstitial", 1);
    StartInEurope("RejectAll");
    Tools::Play(*driver, 2);
    EXPECT_FALSE(std::filesystem::exists(Engine::Folders::Data() / "journal"));
}

TEST_F(ConsentTest, ABugReportAsksForTheConsentThatItNeedsAndThenArrivesWhole) {
    StartInEurope("RejectAll");
    driver->Tap("Settings");
    driver->Tap("Report");
    driver->Wait(1);
    EXPECT_FALSE(driver->Shows("BugReportForm"));
    EXPECT_THAT(TextOf("BugReportToast"), HasSubstr("Improve the game"));

    // Grants a single purpose on top of the refusal, then asks for the report again.
    for (const char* button : {"Consent", "ManageChoices", "Purpose10", "SaveChoices", "Report"}) {
        driver->Tap(button);
    }
    driver->Wait(1);
    std::string longest;
    // Each "é" is one character but two bytes in UTF-8. A limit of 100 would give 200 bytes here,
    // so a cut that counted bytes would lose half of the comment.
    for (int count = 0; count < BugReportManager::Instance()->CommentMaxChars; ++count) {
        longest += "é";
    }
    BugReportManager::Instance()->CurrentForm()->FillUserEmail("ada@example.com");
    BugReportManager::Instance()->CurrentForm()->FillComment(longest);
    driver->Tap("Submit");
    driver->Wait(1);

    EXPECT_THAT(JournalLines("crashlytics").at(0)["log"].AsList(), Contains(Value("Bug report comment: " + longest)));
    // The one purpose granted must not open the way for the other SDK.
    EXPECT_TRUE(JournalLines("firebase").empty());
}

} // namespace
} // namespace Zelto
