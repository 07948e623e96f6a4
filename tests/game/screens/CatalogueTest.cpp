/*
 * Walks the running game in English and in French and proofreads the labels on view, screens in
 * one test and popups in the other. The tap, tutorial and solve helpers all bring something up,
 * wait for it and end in Proofread. Proofread also notes the current screen, and the screen test
 * finally compares those notes with the full list.
 */
#include "game/scenes/Catalogue.h"

#include <regex>
#include <set>

#include "engine/ui/text/Label.h"
#include "framework/ui/navigation/NavigationManager.h"
#include "game/core/GameManager.h"
#include "game/screens/popups/BuyQuizPopup.h"
#include "game/screens/reward/QuizUnlockedPopup.h"
#include "game/screens/reward/RewardPopup.h"
#include "game/screens/tutorials/TalvekTutorial.h"
#include "tests/support/game/GameTest.h"
#include "tools/driver/Answers.h"
#include "tools/driver/GameState.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Zelto;
using Talvek::Navigation::NavigationManager;
using Talvek::Navigation::PopupView;
using Talvek::Tutorial::TalvekTutorial;

struct Tongue {
    const char* name;
    const char* locale;
    const char* firstLevel;
};

/// The starter pack, as a player of one language reads it.
class CatalogueTest : public GameTest, public testing::WithParamInterface<Tongue> {
public:
    // The fixture is constructed before the test body runs, so the locale is in place by the time
    // the game launches. The last argument overwrites a value that is already set.
    CatalogueTest() { setenv("LC_ALL", GetParam().locale, 1); }

    template <class T>
    static std::vector<T*> Running() {
        auto all = Scene::Current().Root().GetAllInChildren<T>();
        // Hidden components are dropped, so a label that is not on view may overflow or still hold
        // its key.
        std::erase_if(all, std::not_fn(&T::IsActiveAndEnabled));
        return all;
    }

    void Proofread(std::string_view place) {
        // Three signs of a raw text: the whole label is a dotted key such as "home.title", a
        // placeholder such as "{0" was left unfilled, or a tag such as "<b>" shows as text. A
        // sentence ending in a full stop passes, since a key needs something after its dot.
        static const std::regex keyOrPattern(R"(^[a-zA-Z]\w*(\.[\w=]+)+$|\{\w|<\w+[ =>])");
        screensSeen.insert(Tools::GameState::Read().screen.value_or(""));
        for (const Label* label : Running<Label>()) {
            const std::string text = label->PlainText();
            EXPECT_FALSE(!text.empty() && label->Overflows()) << place << ": \"" << text << "\" overflows";
            EXPECT_FALSE(std::regex_search(text, keyOrPattern)) << place << ": \"" << text << "\" is no translation";
        }
    }

    void TapAndProofread(std::string_view name) {
        driver->Tap(name);
        driver->Wait(1);
        Proofread(name);
    }

    void ProofreadTutorials() {
        for (TalvekTutorial* tutorial : Running<TalvekTutorial>()) {
            // Forgetting the tutorial and clearing its conditions lets it show whatever the player
            // has done so far.
            TalvekTutorial::UnValidateInCache(tutorial->key);
            tutorial->tutorialConditions.clear();
            tutorial->ShowTutorial();
            driver->Wait(2.2);
            // A failed ASSERT leaves only this helper: the remaining tutorials are skipped, but
            // the calling test goes on.
            ASSERT_TRUE(tutorial->IsDisplayed()) << tutorial->key;
            Proofread(tutorial->key);
            tutorial->TutorialClicked();
        }
    }

    void SolveAndProofread() {
        Tools::Solve(*driver);
        driver->Until("Reward panel");
        driver->Wait(1);
        Proofread("Reward panel");
    }

    /// Gives a popup what the game would.
    static void Fill(PopupView& popup) {
        // Has to run before Show, so that the labels have their final text when they are read. A
        // popup of another type is left as it was created.
        auto& questions = GameManager::QuestionManager();
        if (auto* reward = dynamic_cast<RewardPopup*>(&popup)) {
            reward->SetReward(GameManager::GameConfig().CompletedQuizReward, 2, "test");
        } else if (auto* unlocked = dynamic_cast<QuizUnlockedPopup*>(&popup)) {
            unlocked->SetupQuizUnlocked(questions.GetQuiz(1));
        } else if (auto* offer = dynamic_cast<BuyQuizPopup*>(&popup)) {
            offer->SetQuiz(*questions.GetWorld(WorldIds::Premium)->Quizzes.front(), {});
        }
    }

    std::set<std::string> screensSeen;
};

TEST_P(CatalogueTest, EveryTextOfEveryScreenIsTranslatedAndFits) {
    Launch();
    driver->Until("[Screen] Loading");
    Proofread("Loading");
    driver->Until("[Screen] Home");
    for (const char* tab : {"Tab premium", "Tab celeb", "Tab genius", "Tab default"}) {
        TapAndProofread(tab);
    }
    ProofreadTutorials();

    TapAndProofread("Daily");
    SolveAndProofread();
    TapAndProofread("Continue");

    TapAndProofread("Quiz 1");
    // Proves that the locale took effect. English texts in the French run would pass the other
    // checks.
    EXPECT_EQ(TextOf("Name"), GetParam().firstLevel);
    ProofreadTutorials();
    TapAndProofread("Question 1");
    ProofreadTutorials();
    Tools::Miss(*driver);
    for (const char* name : {"Progress", "Type", "Letters"}) {
        TapAndProofread(name);
    }
    SolveAndProofread();
    TapAndProofread("Back");
    TapAndProofread("Question 1");

    // Shown directly, which spares solving the whole quiz first.
    NavigationManager::Instance()->ShowScreen(Screens::QuizCompleted());
    driver->Wait(1);
    Proofread("QuizCompleted");

    // A screen added to the list fails here until the walk above reaches it.
    for (const auto& screen : Screens::All()) {
        EXPECT_TRUE(screensSeen.contains(screen->Name)) << screen->Name << " has not been looked at.";
    }
}

TEST_P(CatalogueTest, EveryTextOfEveryPopupIsTranslatedAndFits) {
    Start();
    for (const auto& data : Popups::All()) {
        const Ref<PopupView> popup = NavigationManager::Instance()->CreatePopup(data);
        Fill(*popup);
        popup->Show();
        driver->Wait(0.8);
        Proofread(data->Name);
        // Otherwise its labels would still be found, and reported under the name of the next
        // popup.
        popup->Object().Destroy();
    }
}

// Canada needs no consent dialog.
INSTANTIATE_TEST_SUITE_P(, CatalogueTest,
                         testing::Values(Tongue{"English", "en_US.UTF-8", "Level 1"},
                                         Tongue{"French", "fr_CA.UTF-8", "Niveau 1"}),
                         [](const auto& each) { return std::string(each.param.name); });

} // namespace
} // namespace Testing
