/*
 * Declares a smiley that announces its tap through an event shared by the whole class, so that its
 * neighbours and the row around them can react without knowing each other.
 */
#pragma once

#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Canvas.h"
#include "framework/online/localization/LocalizeText.h"

namespace Zelto {

/// One smiley of a rating row. A tap on any of them settles the whole row.
class SmileyComponent : public Engine::Component {
public:
    [[nodiscard]] int Index() const { return index; }
    // Index 0 rates 1, which leaves 0 free to mean that nothing was tapped.
    [[nodiscard]] int Rating() const { return index + 1; }
    [[nodiscard]] Engine::RectTransform& SmileyIconTransform() const { return image->Transform(); }

    // Changes nothing itself: the new look comes back through the subscription, as it does for the
    // other smileys.
    void Click() { OnSmileyClicked.Raise(*this); }
    void Select();
    void UnSelect();
    void Reset();
    void Refresh();

    static inline Engine::Event<SmileyComponent&> OnSmileyClicked;
    // The event is static, so it outlives the smileys; this enrols the function that empties it.
    static inline const Engine::Lifetime::Enrolment freshEvents{[] { OnSmileyClicked.Clear(); }};

    int index = 0;
    /// One for each index.
    std::vector<Engine::Sprite> smileys;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Talvek::Localization::LocalizeText> desc;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> button;

private:
    void OnCreate() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override { smileyClicked = {}; }

    void HandleSmileyClicked(const SmileyComponent& clicked);

    Engine::Subscription smileyClicked;
};

} // namespace Zelto
