/*
 * Binds a quiz to a list cell and decides what a tap on it does. Setup stores the quiz with its
 * locks and passes both on to the title and progression views; ShowQuizScreen later reads the same
 * stored values. Depending on them, a tap opens the quiz screen, a purchase popup or a notice
 * about the lock. The popups work on the quiz alone, so they don't depend on the cell that opened
 * them.
 */
#include "game/screens/home/list/QuizRecapView.h"

#include <fmt/format.h>

#include "engine/system/media/Audio.h"
#include "framework/ui/navigation/NavigationManager.h"
#include "game/core/GameManager.h"
#include "game/core/views/ConfirmPopup.h"
#include "game/screens/popups/BuyQuizPopup.h"
#include "game/screens/question/Questions.h"
#include "game/screens/quiz/QuizScreen.h"
#include "game/screens/shop/ShopPopup.h"

namespace Zelto {
namespace {

using Engine::Ref;
using Talvek::Navigation::NavigationManager;
using Talvek::Navigation::PopupPersistenceMode;
using Talvek::Navigation::ScreenData;

struct NoticeKeys {
    const char* title;
    const char* text;
};

// The order of the tests matters: a bonus quiz in the Celeb world gets the Celeb text, while one
// in the Genius world gets the bonus text.
NoticeKeys LockedNoticeKeys(const Quiz& quiz, const std::string& worldId) {
    if (worldId == WorldIds::Celeb) {
        return {"popup.quizLocked.celeb.title", "popup.quizLocked.celeb.desc.v2"};
    }
    if (quiz.IsBonus) {
        return {"popup.quizLocked.bonus.title", "popup.quizLocked.bonus.desc"};
    }
    if (worldId == WorldIds::Genius) {
        return {"popup.quizLocked.genius.title", "popup.quizLocked.genius.desc"};
    }
    return {"popup.quizLocked.title", "popup.quizLocked.desc"};
}

// Chosen from the quiz's own flags and not from the world, so the id and the texts of one notice
// can belong to different kinds.
const char* LockedNoticeId(const Quiz& quiz) {
    if (quiz.IsBonus) {
        return "bonusLevelLocked";
    }
    return quiz.IsGenius ? "geniusLevelLocked" : "classicLevelLocked";
}

void ShowLockedNotice(const Quiz& quiz) {
    const WorldPtr world = GameManager::QuestionManager().CurrentWorld();
    const NoticeKeys keys = LockedNoticeKeys(quiz, world->Id);
    const auto popup = NavigationManager::Instance()->CreatePopup<ConfirmPopup>(
        LockedNoticeId(quiz), PopupPersistenceMode::Inherit, "bottom", "bottom");
    popup->LocalizeTitle(keys.title);
    // The text receives the stars still missing: 30 needed and 24 earned gives 6.
    popup->LocalizeContent(keys.text, {quiz.UnlockStarsCount - world->GetStarsCount()});
    popup->Show();
}

void OpenQuiz(const Ref<ScreenData>& quizScreen, const QuizPtr& quiz) {
    NavigationManager::Instance()->ShowScreen(quizScreen, QuizScreen::ParametersFor(quiz));
}

/// The offer holds on to the quiz and not to its cell, which may be recycled while the popup is open.
void OfferQuiz(const Ref<ScreenData>& quizScreen, const QuizPtr& quiz) {
    const auto popup = NavigationManager::Instance()->CreatePopup<BuyQuizPopup>();
    popup->SetQuiz(*quiz, [popup, quizScreen, quiz] {
        // When the purchase fails, this popup stays open under its stored action, so the player
        // can press pay again after visiting the shop.
        if (GameManager::Motor().BuyQuiz(*quiz)) {
            popup->Close();
            Engine::Audio::Play("quiz-bought");
            OpenQuiz(quizScreen, quiz);
        } else {
            ShopPopup::Open("shopFromPayableQuizLocked");
        }
    });
    popup->Show();
}

} // namespace

// Runs again whenever the list reuses the cell, so it has to replace everything the previous quiz
// left behind. The quiz must not be null.
void QuizRecapView::Setup(QuizPtr shownQuiz, QuizLocks quizLocks) {
    quiz = std::move(shownQuiz);
    locks = quizLocks;
    Object().SetName(fmt::format("Quiz {}", quiz->Index + 1));
    LoadPreview();
    // Either lock is enough for the locked look, but a tap tells them apart.
    const bool isLocked = locks.isQuizLocked || locks.isWorldLocked;
    titleQuizRecapView->SetQuiz(*quiz, isLocked);
    progressionQuizRecapView->SetQuiz(*quiz, isLocked);
}

void QuizRecapView::ShowQuizScreen() {
    Engine::Audio::Play("click");
    // The world's lock is tested first: in a locked world a tap only clicks, and neither a sale
    // nor a notice appears, even for a quiz that is itself unlocked.
    if (locks.isWorldLocked) {
        return;
    }
    if (!locks.isQuizLocked) {
        DisplayQuizScreen();
    } else if (quiz->IsPayable()) {
        OfferQuiz(quizScreenData, quiz);
    } else {
        ShowLockedNotice(*quiz);
    }
}

// Opens the quiz without looking at the locks, so callers must have checked them.
void QuizRecapView::DisplayQuizScreen() const {
    OpenQuiz(quizScreenData, quiz);
}

void QuizRecapView::LoadPreview() const {
    auto& questions = GameManager::QuestionManager();
    // The picture is that of the quiz's first question, looked up by index in the current world.
    // The cell must therefore be set up while the quiz's own world is current.
    const QuestionWithDataPtr first = questions.GetQuestionWithData(questions.CurrentWorldId(), quiz->Index, 0);
    loadingPanel->SetActive(true);
    preview->IsLoadedPermanently = true;
    preview->PermanentNamespace = "world_" + questions.CurrentWorldId();
    // A quiz without questions has no picture, and keeps the panel.
    preview->SetUrl(first ? PictureUrlOf(first->Question) : "");
}

} // namespace Zelto
