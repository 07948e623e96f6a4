#pragma once

#include <memory>
#include <string>

#include "game/core/questions/QuestionWithData.h"
#include "game/screens/answer/LetterBoard.h"
#include "game/screens/answer/LetterInventoryUI.h"

namespace Talvek::Tutorial {
class TalvekTutorial;
}

namespace Zelto {

/// Letters mode: the player spells the answer by tapping letters of a pool into its slots.
class LettersView : public Engine::Component {
public:
    /// Deals the question's pool, and leaves the view hidden.
    void SetQuestion(const Question& value);
    /// Shows what the player's record knows of the letters. A hint that fills the row submits it.
    void SetHints(const QuestionWithData& questionWithData, bool settingHintAfterWrongAnswer);
    /// Does nothing while a slot is open.
    void SubmitRow(bool cameFromHint) const;
    void Hide() { Object().SetActive(false); }

    void NotifyGoodAnswer() { letterInventoryUIAnswer->NotifyGoodAnswer(); }
    void NotifyWrongAnswer();
    [[nodiscard]] bool IsInputFieldEmpty() const { return !board || board->answerInventory.IsEmptyOrWhiteSpace(); }
    /// True while the letters of a wrong answer wait to go back.
    [[nodiscard]] bool AreInputsLocked() const { return areInputsLocked; }

    /// A letter was tapped, whether or not it can move.
    Engine::Event<> OnInterraction;
    /// The answer, `isCash` and `cameFromHint`.
    Engine::Event<const std::string&, bool, bool> OnFilled;
    Engine::Event<> OnValueChanged;

    Engine::Ref<IKeyboardInteractionAllower> questionView;
    Engine::Ref<LetterInventoryUI> letterInventoryUIAnswer;
    Engine::Ref<LetterInventoryUI> letterInventoryUIAll;
    float delayToPutLettersBackToAllInventory = 1;
    /// May be left empty.
    Engine::Ref<Talvek::Tutorial::TalvekTutorial> inactiveTutorial;

private:
    void OnEnable() override { BranchEvents(); }
    void OnDisable() override { rowEvents = {}; }

    void BranchEvents();
    void HandleTap(bool (LetterBoard::*move)(int), int slot);
    void HandleFilled(const std::u16string& letters, std::string_view reason) const;
    void PutLettersBack();

    Question question;
    std::shared_ptr<LetterBoard> board;
    Engine::Subscriptions rowEvents;
    bool areInputsLocked = false;
    bool isApplyingRecord = false;
};

} // namespace Zelto
