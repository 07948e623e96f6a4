#include "game/screens/question/HintButton.h"

#include "engine/system/media/Audio.h"
#include "engine/system/storage/Preferences.h"
#include "engine/system/storage/Saves.h"
#include "framework/ui/navigation/NavigationManager.h"
#include "game/core/GameManager.h"
#include "game/screens/question/QuestionView.h"
#include "game/screens/tutorials/TalvekTutorial.h"
#include "game/screens/widgets/costs/CostText.h"

namespace Zelto {

using Talvek::Tutorial::TalvekTutorial;

int HintButton::GetFreeHintCount() const {
    const int initial = hint == Hint::OneLetter ? GameManager::GameConfig().InitialFreeHintsOneLetter : 0;
    return Engine::Preferences::GetInt(StockKey(), initial);
}

void HintButton::OnClick() {
    if (hint == Hint::OneLetter) {
        TalvekTutorial::ValidateInCache(TalvekTutorial::LetterHintTutorialId);
    }
    if (ShouldUseFreeHint()) {
        UseFreeHint();
    } else {
        BuyHint();
    }
}

void HintButton::RefreshUI() {
    cost = GameManager::GameConfig().GetHintCost(hint);
    costText->SetCost(cost);
    freeHintTMP->SetParameter(0, GetFreeHintCount());
    freeHintTMP->Object().SetActive(ShouldUseFreeHint());
    costText->Object().SetActive(!ShouldUseFreeHint());
}

void HintButton::OnEnable() {
    subscriptions += button->OnClick.Subscribe(this, &HintButton::OnClick);
    subscriptions += questionView->OnQuestionDisplayed.Subscribe(this, &HintButton::FollowQuestion);
    subscriptions += questionView->OnGoodAnswerGiven.Subscribe(this, &HintButton::FollowQuestion);
    subscriptions += GameManager::Motor().OnHintGiven.Subscribe([](const GivenHint& given) {
        if (given.playSound) {
            Engine::Audio::Play("hint");
        }
    });
    SetInteractable(true);
}

std::string HintButton::StockKey() const {
    return fmt::format(freeHintsRemainingFormatKey, ToString(hint));
}

void HintButton::FollowQuestion() const {
    // Behind a completed question the motor is on the next one, which would get the hint unseen.
    SetInteractable(questionView->IsQuestionOpen());
}

void HintButton::UseFreeHint() {
    // The letter and the stock that paid for it are saved as one.
    const Engine::Saves::Batch batch;
    if (GameManager::Motor().GiveHint(hint, {.isFree = true})) {
        Engine::Preferences::SetInt(StockKey(), GetFreeHintCount() - 1);
        Engine::Preferences::Save();
        RefreshUI();
    }
}

void HintButton::BuyHint() const {
    if (!GameManager::Motor().GiveHint(hint, {})) {
        Talvek::Navigation::NavigationManager::Instance()->CreatePopup(shopPopupData, "shop_from_hint_button")->Show();
        Engine::Audio::Play("click");
    }
}

} // namespace Zelto
