/*
 * Builds the daily challenge's card: a picture on the left, texts in the middle and, on the right,
 * either an invitation to play or a completed badge. The parts are handed to a `DailyWidget` on
 * the card, which also gets the screen to open and the offset for the list below. Everything is
 * built at once, including parts that share a place, so the widget has to choose which of them
 * show.
 */
#include "game/scenes/home/DailyCard.h"

#include "game/scenes/Catalogue.h"
#include "game/scenes/kit/Picture.h"

namespace Zelto {
namespace {

using namespace Engine;

constexpr float CardHeight = 236;
constexpr float PictureSize = 178;
constexpr Vec2 PlaySize{190, 112};
// Keeps the texts clear of both sides: the picture ends at 24 + 178 = 202, which leaves 34, and
// the play mark takes 190 + 32 = 222 from the right, which leaves 18.
constexpr Insets TextInsets{.left = 236, .right = 240};

void BuildTexts(SceneObject& face, DailyWidget& widget) {
    SceneObject& texts = face.AddChild("Texts");
    texts.Transform().Stretch(TextInsets);
    widget.contentLocalizeText =
        Kit::Localized(texts, "Title", Theme::Heading.Sized(52).Aligned(Anchor::Left), "dailyChallenge.content");
    widget.contentLocalizeText->Transform().DockTop(72, {.top = 44});

    const Theme::TextLook detail = Theme::Caption.Sized(38).In(Theme::Cream.content).Aligned(Anchor::Left);
    widget.rewardLocalizeText = Kit::Localized(texts, "Reward", detail, "dailyChallenge.reward", 3);
    widget.rewardLocalizeText->Transform().DockBottom(60, {.bottom = 44});
    widget.countdownTMP = Kit::Text(texts, "Countdown", detail.Sized(44));
    // The countdown lies on the same strip as the reward, so the two are meant to take turns.
    widget.countdownTMP->Transform().DockBottom(60, {.bottom = 44});
}

/// Only looks like a button: the whole card takes the tap.
SceneObject& Invitation(SceneObject& face) {
    // One parent for the mark and its dot, so that switching `notifGO` shows or hides both
    // together.
    SceneObject& invitation = face.AddChild("Invitation");
    const Kit::CardParts play = Kit::Card(invitation, "PlayMark", Theme::Primary, Theme::ButtonRadius);
    play.object.Transform().Pin(Anchor::Right, PlaySize, {-32, 0});
    Kit::Localized(play.face.Object(), "Caption", Theme::Caption.Sized(44).In(Theme::White), "dailyChallenge.play");
    Kit::Surface(invitation, "Dot", Theme::Red, Theme::Round)
        .Transform()
        .CenterOn(Anchor::TopRight, {46, 46}, {-16, -14});
    return invitation;
}

} // namespace

DailyWidget& BuildDailyCard(SceneObject& page) {
    const Kit::CardParts card = Kit::Card(page, "Daily", Theme::Cream);
    card.object.Transform().DockTop(CardHeight,
                                    {.left = Theme::Margin, .top = Theme::HeaderHeight + 8, .right = Theme::Margin});
    SceneObject& face = card.face.Object();

    auto& widget = card.object.Add<DailyWidget>();
    widget.gameScreenData = Screens::DailyGame();
    // The card starts 8 below the header and ends at 8 + 236 = 244. A list that starts at the
    // header and moves down by 236 + 28 = 264 therefore clears the card by 20.
    widget.scrollerOffset = CardHeight + 28;
    widget.imageLoader = Kit::Picture(face, "Picture", 30);
    widget.imageLoader->Transform().Pin(Anchor::Left, {PictureSize, PictureSize}, {24, 0});
    BuildTexts(face, widget);
    widget.notifGO = Invitation(face);
    widget.checkGO = Kit::Badge(face, "Completed", "check", 96, Theme::Green);
    widget.checkGO->Transform().Pin(Anchor::Right, {96, 96}, {-40, 0});
    Kit::MakeTappable(card.object, 0.97F).OnClick.Connect(widget, &DailyWidget::OpenDailyChallenge);
    return widget;
}

} // namespace Zelto
