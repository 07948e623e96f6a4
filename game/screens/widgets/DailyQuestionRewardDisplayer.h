#pragma once

#include "framework/online/localization/LocalizeText.h"

namespace Zelto {

/// Tells what the daily question pays: the amount is the text's first parameter and the resource's id its second.
class DailyQuestionRewardDisplayer : public Engine::Component {
public:
    Engine::Ref<Talvek::Localization::LocalizeText> rewardLocalizeText;
    bool hideIfCompleted = true;

private:
    void OnCreate() override;
};

} // namespace Zelto
