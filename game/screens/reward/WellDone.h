#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/ui/text/Label.h"

namespace Zelto {

/// Praises a right answer in one of several wordings, and stays until the reward panel hides.
class WellDone : public Engine::Component {
public:
    /// The wordings are numbered from 0 without a gap.
    std::string wellDoneLocalizationKeyFormat = "gameScreen.wellDone.variant={0}";
    std::vector<Engine::Ref<Engine::Label>> texts;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { panelHidden = {}; }

    [[nodiscard]] std::string KeyOf(int variant) const;
    [[nodiscard]] int CountVariants() const;

    /// Another language may have another number of wordings.
    static inline std::map<std::string, int> VarianteCountByKey;
    static inline const Engine::Lifetime::Enrolment fresh{[] { VarianteCountByKey.clear(); }};
    static inline std::minstd_rand Random{std::random_device{}()};

    Engine::Subscription panelHidden;
};

} // namespace Zelto
