#pragma once

#include <string>

#include "engine/ui/controls/Button.h"
#include "framework/online/localization/LocalizeText.h"
#include "framework/ui/navigation/PopupData.h"
#include "game/core/resources/CountableResource.h"
#include "game/core/tuning/Hint.h"

namespace Zelto {

class CostText;
class QuestionView;

/// Gives a hint from the stock of free ones, or else for coins, or else leads to the shop.
class HintButton : public Engine::Component {
public:
    [[nodiscard]] Engine::Ref<Engine::Button> Button() const { return button; }
    [[nodiscard]] int GetFreeHintCount() const;
    [[nodiscard]] bool ShouldUseFreeHint() const { return GetFreeHintCount() > 0; }

    void OnClick();
    void RefreshUI();
    void SetInteractable(bool value) const { button->SetInteractable(value); }

    Engine::Ref<QuestionView> questionView;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Talvek::Navigation::PopupData> shopPopupData;
    Hint hint = Hint::OneLetter;
    Engine::Ref<CostText> costText;
    Engine::Ref<Talvek::Localization::LocalizeText> freeHintTMP;

private:
    static constexpr std::string_view freeHintsRemainingFormatKey = "brindlemoor.freeHintsRemaining.{0}";

    void OnCreate() override { RefreshUI(); }
    void OnEnable() override;
    void OnDisable() override { subscriptions = {}; }

    [[nodiscard]] std::string StockKey() const;
    void FollowQuestion() const;
    void UseFreeHint();
    void BuyHint() const;

    CountableResourceTuple cost;
    Engine::Subscriptions subscriptions;
};

} // namespace Zelto
