#pragma once

#include <string>

#include "engine/ui/effects/Transition.h"
#include "framework/core/providers/RandomProvider.h"
#include "framework/online/localization/LocalizeText.h"

namespace Zelto {

/// Shows a translated tip at random, and another every few seconds.
class TipsDisplayer : public Engine::Component {
public:
    void ChangeTip();
    /// Empty when there is no tip.
    [[nodiscard]] std::string GetRandomTipKey();
    [[nodiscard]] int TipCount() const { return tipCount; }

    /// A translation key with {0} for the tip's number, which counts from 1.
    std::string localizedCheckedPointKeyformat;
    /// Hidden when there is no tip.
    Engine::Ref<Engine::SceneObject> tipsRootObject;
    Engine::Ref<Talvek::Localization::LocalizeText> tipsLocalizeText;
    Engine::Ref<Engine::Transition> tipTransition;
    float tipTTL = 8;

private:
    void OnStart() override;
    [[nodiscard]] std::string KeyOf(int number) const;

    Talvek::Utilities::RandomProvider random;
    int tipCount = -1;
};

} // namespace Zelto
