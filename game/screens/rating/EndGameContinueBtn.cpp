/*
 * Blends a button's background and caption between a discreet and a highlighted set of colours.
 * Creation settles both sets; after that each thumb click checks whether any thumb is off its
 * default state, and a change in that answer starts a routine that moves `animProgress` towards 1
 * or 0 and repaints on the way.
 */
#include "game/screens/rating/EndGameContinueBtn.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "framework/online/config/RemoteConfigManager.h"
#include "game/screens/rating/Thumb.h"

namespace Zelto {

using Engine::Color;
using Engine::Lerp;

namespace {

constexpr float BlendSeconds = 0.1F;

/// A number sign with six or eight hexadecimal digits, or a colour name; the short forms do not count here.
std::optional<Color> ParseColor(std::string_view text) {
    // Seven characters are the sign and six digits, nine the sign and eight, so "#FFF" gives no
    // colour and the caller's fallback stands.
    if (text.starts_with('#') && text.size() != 7 && text.size() != 9) {
        return std::nullopt;
    }
    return Color::Parse(text);
}

Color RemoteColor(const std::string& key, Color fallback) {
    return ParseColor(Talvek::RemoteConfig::RemoteConfigManager::Instance().GetValue(key)).value_or(fallback);
}

} // namespace

void EndGameContinueBtn::OnCreate() {
    hightlightedColor1 = RemoteColor("continueHighlightedBg_LinearColor1", hightlightedColor1);
    hightlightedColor2 = RemoteColor("continueHighlightedBg_LinearColor2", hightlightedColor2);
    hightlightedTMPColor = RemoteColor("continueHighlightedTMP", hightlightedTMPColor);
    // The fallbacks are the colours on show now, so they must be read before `ApplyColors` paints
    // over them.
    discreetColor1 = RemoteColor("continueDiscreetBg_LinearColor1", continueBg->Gradient().At(0));
    discreetColor2 = RemoteColor("continueDiscreetBg_LinearColor2", continueBg->Gradient().At(1));
    discreetTMPColor = RemoteColor("continueDiscreetTMP", continueTMP->Color());
    ApplyColors();
}

void EndGameContinueBtn::OnEnable() {
    thumbClicked = Thumb::OnThumbClicked.Subscribe(this, &EndGameContinueBtn::HandleThumbClicked);
}

void EndGameContinueBtn::HandleThumbClicked() {
    const bool isAnyChosen = std::ranges::any_of(
        thumbs, [](const auto& thumb) { return thumb->ThumbState() != Thumb::ThumbStateEnum::Default; });
    // Moving the choice from one thumb to the other keeps the answer true, so no new blend starts.
    if (std::exchange(isHighlighted, isAnyChosen) != isAnyChosen) {
        // Two routines at once would both move `animProgress`.
        currentAnimation.Stop();
        currentAnimation = StartRoutine(Animate());
    }
}

Engine::Routine EndGameContinueBtn::Animate() {
    const float direction = isHighlighted ? 1 : -1;
    while (isHighlighted ? animProgress < 1 : animProgress > 0) {
        co_await Engine::NextFrame();
        // A frame of 0.02 seconds moves the blend by 0.2, so it takes about five such frames; one
        // reversed midway goes on from where it stands.
        animProgress = Engine::Clamp01(animProgress + direction * Engine::Time::Delta() / BlendSeconds);
        ApplyColors();
    }
}

void EndGameContinueBtn::ApplyColors() {
    continueBg->SetGradient({{Lerp(discreetColor1, hightlightedColor1, animProgress),
                              Lerp(discreetColor2, hightlightedColor2, animProgress)}});
    continueTMP->SetColor(Lerp(discreetTMPColor, hightlightedTMPColor, animProgress));
}

} // namespace Zelto
