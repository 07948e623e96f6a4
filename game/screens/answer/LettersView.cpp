/*
 * Deals each question into a LetterBoard of two rows, a pool and an answer, and moves letters
 * between them as slots are tapped. A full answer row travels from the board's OnFilled through
 * HandleFilled and SubmitRow to this view's own OnFilled. Hints enter through SetHints, which
 * applies the player's record to the board; after a wrong answer it also locks taps until
 * PutLettersBack runs, by timer or ahead of the next hint.
 */
#include "game/screens/answer/LettersView.h"

#include "engine/base/Text.h"
#include "engine/system/media/Audio.h"
#include "framework/online/config/RemoteConfigManager.h"
#include "game/core/GameManager.h"
#include "game/screens/answer/LetterPool.h"
#include "game/screens/tutorials/TalvekTutorial.h"

namespace Zelto {
namespace {

float ScaleFor(int poolSize) {
    constexpr int CrowdedPoolSize = 16;
    const bool mayGrow = Talvek::RemoteConfig::RemoteConfigManager::Instance().GetValue("letters_view_bigger", true);
    // With growth allowed, a pool of 15 is drawn at 1.05 and one of 16 at 1.
    return mayGrow && poolSize < CrowdedPoolSize ? 1.05F : 1;
}

std::shared_ptr<LetterBoard> Deal(const Question& question) {
    const std::u16string answer = question.Letters();
    const int extra = LetterPool::CountExtraLetters(answer, GameManager::GameConfig());
    // The id as seed gives a question the same letters each time, as long as the weights and the
    // decoy count stay the same.
    return std::make_shared<LetterBoard>(answer,
                                         LetterPool::GetAllLetters(answer, extra, LetterWeight::Kept(), question.Id));
}

} // namespace

void LettersView::SetQuestion(const Question& value) {
    Hide();
    // A put-back still due from the last question would otherwise act on the new board.
    CancelInvokes();
    areInputsLocked = false;
    question = value;
    board = Deal(question);

    // These pointers share ownership of the whole board while pointing at one row, so the board
    // lives as long as a row is in use.
    letterInventoryUIAnswer->Setup({board, &board->answerInventory}, questionView);
    letterInventoryUIAll->Setup({board, &board->allLetterInventory}, questionView);
    const float scale = ScaleFor(board->allLetterInventory.Size());
    letterInventoryUIAnswer->Transform().SetLocalScale({scale, scale});
    letterInventoryUIAll->Transform().SetLocalScale({scale, scale});
    BranchEvents();
}

void LettersView::SetHints(const QuestionWithData& questionWithData, bool settingHintAfterWrongAnswer) {
    const auto record = questionWithData.QuestionPersistentData();
    if (!board || !record || questionWithData.Question.Id != question.Id) {
        return;
    }
    // A hint must not land among the letters of a wrong answer, which it would submit again at the cost of a life.
    if (areInputsLocked) {
        PutLettersBack();
    }

    // The verdict on a full row comes back here, so the row is reported only once the record has been applied.
    const std::string_view reason = settingHintAfterWrongAnswer ? AddLetterReason_System : AddLetterReason_Hint;
    isApplyingRecord = true;
    const bool isNewAnswer = board->Apply(*record, reason);
    isApplyingRecord = false;

    if (settingHintAfterWrongAnswer) {
        areInputsLocked = true;
        Invoke(delayToPutLettersBackToAllInventory, &LettersView::PutLettersBack);
    } else if (isNewAnswer) {
        // The flag is down again by now, or HandleFilled would drop the row. The reason here is
        // the hint's, so the answer goes out with cameFromHint set.
        board->answerInventory.CheckFilled(reason);
    }
}

void LettersView::SubmitRow(bool cameFromHint) const {
    if (board && !board->answerInventory.FindEmptySlot()) {
        OnFilled.Raise(Engine::Text::ToUtf8(board->answerInventory.GetSlotAsCharArray()), false, cameFromHint);
    }
}

void LettersView::NotifyWrongAnswer() {
    letterInventoryUIAnswer->NotifyWrongAnswer();
    if (IsActiveAndEnabled() && inactiveTutorial) {
        inactiveTutorial->ValidateInCache();
    }
}

void LettersView::BranchEvents() {
    // Emptied first, as both OnEnable and SetQuestion come here and a tap must not be handled
    // twice.
    rowEvents = {};
    if (!board) {
        return;
    }
    rowEvents += board->allLetterInventory.OnClick.Subscribe(
        this, [this](int slot, InInventoryChar /*letter*/) { HandleTap(&LetterBoard::Place, slot); });
    rowEvents += board->answerInventory.OnClick.Subscribe(
        this, [this](int slot, InInventoryChar /*letter*/) { HandleTap(&LetterBoard::TakeBack, slot); });
    rowEvents += board->answerInventory.OnFilled.Subscribe(this, &LettersView::HandleFilled);
}

void LettersView::HandleTap(bool (LetterBoard::*move)(int), int slot) {
    OnInterraction.Raise();
    if (!areInputsLocked && std::invoke(move, board, slot)) {
        Engine::Audio::Play("plopIn");
        OnValueChanged.Raise();
    }
}

void LettersView::HandleFilled(const std::u16string& /*letters*/, std::string_view reason) const {
    if (!isApplyingRecord) {
        SubmitRow(reason == AddLetterReason_Hint);
    }
}

void LettersView::PutLettersBack() {
    // When a hint calls this early, the timer must go too, or it would cut short the lock of a
    // later wrong answer.
    CancelInvokes();
    board->ReturnMarkedLetters();
    areInputsLocked = false;
}

} // namespace Zelto
