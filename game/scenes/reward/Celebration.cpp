/*
 * Supplies the pieces from which a celebration of a reward is put together: confetti, a pop-in
 * effect, the prize, the amount and the buttons. The functions share no state, and each adds to
 * the object it is given and returns what the caller needs to fill in texts or connect clicks.
 */
#include "game/scenes/reward/Celebration.h"

#include "framework/ui/widgets/animation/RotateOverTime.h"

namespace Zelto::Celebration {

using namespace Engine;

ParticleSystem& Confetti(SceneObject& parent, int count) {
    auto& confetti = Kit::Floating(parent.AddChild("Confetti")).Add<ParticleSystem>();
    confetti.startColor = {{Theme::Amber, Theme::Amber, Theme::Red, Theme::White, Theme::Mint, Theme::Green}};
    confetti.burst = count;
    confetti.spread = {240, 0};
    confetti.lifetime = {1.1F, 1.7F};
    confetti.speed = {900, 2300};
    // The angles are centred on 90 degrees, straight up, and fan out by 45 to either side. The
    // negative acceleration below then pulls the pieces back down.
    confetti.direction = {45, 135};
    confetti.size = {22, 38};
    confetti.spin = {-540, 540};
    confetti.acceleration = {0, -1300};
    confetti.drag = 2;
    return confetti;
}

ScaleTransition& Pop(SceneObject& object, float delay) {
    auto& pop = object.Add<ScaleTransition>();
    // The curve overshoots the full size before settling, which gives the pop. It plays by itself,
    // after the delay.
    pop.in.timing = {.duration = 0.35F, .curve = Curves::EaseOutBack, .delay = delay};
    pop.in.autoPlay = true;
    return pop;
}

SceneObject& Prize(SceneObject& parent, std::string_view icon, float size) {
    SceneObject& prize = Kit::Sized(parent.AddChild("Prize"), size, size);
    // The glow is wider than the prize's own box: for a size of 200 it measures 340 and stands out
    // by 70 on each side. It keeps still, because the pop and the sway are put on the picture
    // alone.
    Kit::Icon(prize, "glow", size * 1.7F, Theme::Amber.WithAlpha(0.55F));

    SceneObject& picture = Kit::Icon(prize, icon, size).Object();
    Pop(picture, 0.08F);
    auto& sway = picture.Add<RotateOverTime>();
    sway.animCurve = Curves::Shake;
    sway.startRotation = 14;
    sway.duration = 1.4F;
    // The sway runs once and then stops.
    sway.isLooping = false;
    sway.autoStart = true;
    return prize;
}

AmountParts Amount(SceneObject& parent, float textSize) {
    // The spacing and the icon scale with the text: a size of 100 gives a gap of 20 and an icon of
    // 110.
    SceneObject& row = Kit::Row(parent, "Reward", {.spacing = textSize / 5});
    Label& label = Kit::Text(row, "Amount", Theme::Heading.Sized(textSize).In(Theme::Gold));
    return {row, label, Kit::Icon(row, "soft_currency", textSize * 1.1F)};
}

Button& ContinueButton(SceneObject& parent, const Theme::Raised& look) {
    return Kit::Button(parent, "Continue", look, "reward.continue");
}

MultiplyParts MultiplyButton(SceneObject& parent) {
    const Kit::ButtonParts parts = Kit::EmptyButton(parent, "Multiply", Theme::Costly);
    Kit::Icon(parts.row, "clapper-board", 64);
    // The caption is returned next to the button because its text takes one value, which is not
    // set here.
    return {Kit::WithClickSound(parts.button),
            Kit::Localized(parts.row, "Caption", Theme::Caption.In(Theme::Costly.content), "reward.multiply", 1)};
}

} // namespace Zelto::Celebration
