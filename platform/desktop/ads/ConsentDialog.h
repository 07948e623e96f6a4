#pragma once

#include <array>
#include <bitset>
#include <optional>

#include "platform/IConsentPlatform.h"
#include "platform/Overlay.h"

namespace Platform::Desktop {

/// One bit for each purpose, followed by one for each special feature.
using ConsentAnswers = std::bitset<IConsentPlatform::PurposeCount + IConsentPlatform::SpecialFeatureCount>;

/// Asks for consent: to everything, to nothing or item by item.
class ConsentDialog final : public Engine::Component {
public:
    /// With `current` answers to fall back on, the back key closes it unanswered; without, an answer is needed.
    static ConsentDialog& Open(std::optional<ConsentAnswers> current);

    explicit ConsentDialog(std::optional<ConsentAnswers> current)
        : isOptional(current.has_value()), choices(current.value_or(ConsentAnswers())) {}

    Engine::Event<ConsentAnswers> OnAnswered;
    Engine::Event<> OnClosed;

private:
    void Build();
    void BuildSummary();
    void BuildDetails();
    void BuildSwitch(std::size_t item);
    void SetChoice(std::size_t item, bool accepted);
    void ShowDetails(bool shown);
    void GoBack();
    void Answer(ConsentAnswers answers);
    void Close();

    bool isOptional;
    ConsentAnswers choices;
    Engine::Ref<Engine::SceneObject> summary;
    Engine::Ref<Engine::SceneObject> details;
    std::array<Engine::Ref<Engine::SceneObject>, ConsentAnswers().size()> knobs;
};

} // namespace Platform::Desktop
