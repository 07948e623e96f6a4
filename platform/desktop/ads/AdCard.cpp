/*
 * Shows a card over the whole screen and reports through two events how it ended. Build lays out
 * the parts for both kinds and hides those that do not apply; on a rewarded card, CountDown then
 * runs frame by frame, swaps the buttons and raises OnWatched. The back key and both buttons lead
 * to Close, so a rewarded card left early raises OnClosed without OnWatched.
 */
#include "platform/desktop/ads/AdCard.h"

#include <cmath>

#include "engine/scene/Time.h"
#include "platform/desktop/ads/Phrase.h"

namespace Platform::Desktop {

using namespace Engine;

namespace {

constexpr Phrase Break{"A short break", "Une petite pause"};
constexpr Phrase Thanks{"Thank you for playing!", "Merci de jouer !"};
// CountDown fills the placeholder. The pattern is checked only at run time, so a wording that asks
// for a second value would throw there instead of failing to compile.
constexpr Phrase Countdown{"Your reward comes in {} s", "Votre récompense arrive dans {} s"};
constexpr Phrase Earned{"The reward is yours!", "La récompense est à vous !"};
constexpr Phrase Continue{"Continue", "Continuer"};
constexpr Phrase Abandon{"Leave without the reward", "Partir sans la récompense"};

} // namespace

AdCard& AdCard::Open(bool isRewarded) {
    auto& card = Instantiate([&](SceneObject& root) { root.Add<AdCard>().Build(isRewarded); }).Require<AdCard>();
    if (isRewarded) {
        // The routine uses the references that Build has set, so it starts only now.
        card.StartRoutine(card.CountDown());
    }
    return card;
}

void AdCard::Build(bool isRewarded) {
    auto& root = Object();
    Overlay::Cover(root, "[Ad]", Overlay::AdOrder).OnBack.Connect(*this, &AdCard::Close);
    root.Require<Image>().SetColor(Overlay::Ink);

    auto& mark = root.AddChild("Mark");
    mark.Transform().Pin(Anchor::Top, {420, 88}, {0, -64});
    Overlay::Surface(mark, Colors::White.WithAlpha(0.16F), Overlay::Round);
    Overlay::Text(mark.AddChild("Text"), Advertisement, Colors::White, {.size = 42});

    auto& sheet = Overlay::Sheet(root, "Sheet", 40);
    Overlay::Icon(sheet, "clapper-board");
    Overlay::Title(sheet, Break);
    message = Overlay::Body(sheet, Thanks);

    auto& track = Overlay::Row(sheet, "Track", 28);
    Overlay::Surface(track, Overlay::Quiet.face, Overlay::Round);
    progress = track.AddChild("Progress");
    Overlay::Surface(*progress, Overlay::Primary.face, Overlay::Round);
    track.SetActive(isRewarded);

    closeButton = Overlay::Button(sheet, "CloseAd", Continue, Overlay::Primary);
    closeButton->OnClick.Connect(*this, &AdCard::Close);
    // One button is active at a time: this one on a plain card, the other on a rewarded one until
    // the countdown ends.
    closeButton->Object().SetActive(!isRewarded);
    abandonButton = Overlay::Button(sheet, "AbandonAd", Abandon, Overlay::Quiet);
    abandonButton->OnClick.Connect(*this, &AdCard::Close);
    abandonButton->Object().SetActive(isRewarded);
}

Routine AdCard::CountDown() {
    const std::string pattern = Countdown;
    for (float watched = 0; watched < RewardedSeconds; watched += Time::RealDelta()) {
        // Rounded up, the text runs from 3 to 1 and never shows 0: after 0.5 s, 2.5 are left,
        // which reads 3, and the bar is a sixth full.
        message->SetText(fmt::format(fmt::runtime(pattern), std::lround(std::ceil(RewardedSeconds - watched))));
        progress->Transform().SetAnchors({0, 0}, {watched / RewardedSeconds, 1});
        co_await NextFrame();
    }
    message->SetText(Earned);
    progress->Transform().Stretch();
    abandonButton->Object().SetActive(false);
    closeButton->Object().SetActive(true);
    OnWatched.Raise();
}

void AdCard::Close() {
    Object().Destroy();
    OnClosed.Raise();
}

} // namespace Platform::Desktop
