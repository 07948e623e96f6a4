/*
 * Builds the page that ends a quiz: a shower of confetti, a header with a share button and
 * counters, and a column with stars, a trophy, two texts and a button to go on. The parts are
 * added from top to bottom, so the order of the calls is the order on the page. Going back is left
 * to QuizCompletedScreen and sharing to ShareButton.
 */
#include "game/scenes/reward/QuizCompleted.h"

#include "game/scenes/Catalogue.h"
#include "game/scenes/kit/Frames.h"
#include "game/scenes/kit/Widgets.h"
#include "game/scenes/reward/Celebration.h"
#include "game/screens/question/ShareButton.h"
#include "game/screens/reward/QuizCompletedScreen.h"

namespace Zelto {

using namespace Engine;

namespace {

void AddStars(SceneObject& column) {
    SceneObject& row = Kit::Row(column, "Three stars", {.spacing = 12, .alignment = Anchor::Bottom});
    float delay = 0.3F;
    // The delays run 0.3, 0.45 and 0.6 seconds, so the stars pop one after another. The row aligns
    // them at the bottom, which keeps the larger middle star on the same base line.
    for (const float size : {150.F, 210.F, 150.F}) {
        Celebration::Pop(Kit::Icon(row, "star", size).Object(), delay);
        delay += 0.15F;
    }
}

void AddConfettiShower(SceneObject& page) {
    ParticleSystem& confetti = Celebration::Confetti(page, 160);
    confetti.Transform().CenterOn(Anchor::Top, {0, 0}, {0, 40});
    confetti.spread = {1080, 0};
    confetti.lifetime = {2.5F, 4.5F};
    confetti.speed = {0, 1500};
    confetti.direction = {240, 300};
    confetti.acceleration = {0, -600};
}

} // namespace

void BuildQuizCompletedScreen(SceneObject& root) {
    auto& screen = root.Add<QuizCompletedScreen>();
    screen.homeScreenData = Screens::Home();
    SceneObject& page = Kit::ScreenFrame(root);
    AddConfettiShower(page);

    SceneObject& header = Kit::Header(page);
    Kit::RoundButton(header, "Share", "share").OnClick.Connect(&ShareButton::TakeScreenshotAndShare);
    Kit::Spacer(header);
    Kit::StarCounters(header);
    Kit::CoinCounter(header);

    SceneObject& column = Kit::Column(page, "Content", {.spacing = Theme::Gap});
    column.Transform().Stretch({120, Theme::HeaderHeight, 120, 120});
    Kit::Spacer(column);
    AddStars(column);
    Celebration::Prize(column, "trophy", 480);
    Kit::Spacer(column, 0.2F);
    Kit::Flexible(
        Kit::Localized(column, "Title", Theme::Title.Sized(96).In(Theme::White), "quizCompletedScreen.title").Object(),
        1);
    Kit::Flexible(
        Kit::Localized(column, "Body", Theme::Body.Sized(50).In(Theme::White), "quizCompletedScreen.text").Object(), 1);
    Kit::Spacer(column);
    Kit::WithClickSound(Celebration::ContinueButton(column)).OnClick.Connect(screen, &QuizCompletedScreen::GoBack);
}

} // namespace Zelto
