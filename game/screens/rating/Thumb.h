#pragma once

#include <string>

#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"

namespace Zelto {

/// One of the thumbs that rate a question: choosing one dims the other. Its object needs a button and a clip player.
class Thumb : public Engine::Component {
public:
    enum class ThumbStateEnum { Default, Selected, Unselected };

    [[nodiscard]] ThumbStateEnum ThumbState() const { return state; }
    void OnClickThumb();

    /// These two carry the name of the thumb's object.
    static inline Engine::Event<const std::string&> OnThumbSelected;
    static inline Engine::Event<const std::string&> OnThumbResetToDefault;
    static inline Engine::Event<> OnThumbClicked;
    static inline const Engine::Lifetime::Enrolment freshEvents{[] {
        OnThumbSelected.Clear();
        OnThumbResetToDefault.Clear();
        OnThumbClicked.Clear();
    }};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { subscriptions = {}; }

    void HandleSelected(const std::string& thumbName);
    void HandleReset(const std::string& thumbName);
    void Become(ThumbStateEnum next, const std::string& clip);

    ThumbStateEnum state = ThumbStateEnum::Default;
    Engine::Subscriptions subscriptions;
};

} // namespace Zelto
