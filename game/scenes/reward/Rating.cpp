/*
 * Builds two rating panels, one with five smileys and one with two thumbs, each with a prompt, a
 * row of choices and a button to go on. The builders only create objects and wire references; the
 * state of a rating lives in the components they fill, such as SmileyRatingComponent, Thumb and
 * EndGameContinueBtn. The button is returned unconnected, so a caller that forgets to connect it
 * leaves the player stuck on the panel.
 */
#include "game/scenes/reward/Rating.h"

#include <array>

#include <fmt/format.h>

#include "engine/ui/effects/ClipPlayer.h"
#include "game/scenes/reward/Celebration.h"
#include "game/screens/rating/EndGameContinueBtn.h"
#include "game/screens/rating/SmileyComponent.h"
#include "game/screens/rating/SmileyHighlighter.h"

namespace Zelto::Rating {

using namespace Engine;

namespace {

constexpr float PromptHeight = 52;
constexpr float ChoiceHeight = 148;
constexpr float IconSize = 112;
constexpr float ContinueWidth = 600;

struct Mood {
    std::string_view icon;
    Color sparks;
};

// The order is the rating scale: a mood's position becomes the index of its smiley and the
// position of its color in the highlighter. An added entry also adds a smiley to the row.
constexpr std::array Moods{Mood{"angry-face", Theme::Red}, Mood{"slightly-frowning-face", Theme::Gold},
                           Mood{"neutral-face", Theme::Amber}, Mood{"slightly-smiling-face", Theme::Mint},
                           Mood{"star-struck", Theme::Green}};

SceneObject& Panel(SceneObject& parent, std::string name) {
    return Kit::Flexible(Kit::Column(parent, std::move(name), {.spacing = 12}), 1);
}

SceneObject& PromptLine(SceneObject& panel) {
    return Kit::Flexible(Kit::Sized(panel.AddChild("Prompt"), -1, PromptHeight), 1);
}

Button& Continue(SceneObject& panel, const Theme::Raised& look) {
    Button& button = Celebration::ContinueButton(panel, look);
    // A share of 0 keeps the button from growing with the panel, so it stays 600 wide.
    Kit::Flexible(Kit::Sized(button.Object(), ContinueWidth, Theme::ButtonHeight), 0);
    return button;
}

/// Unlike the kit's buttons it does not fade while it is disabled, since a chosen smiley is disabled too.
Button& PlainButton(SceneObject& object) {
    // The image is invisible but takes touches, so the whole object can be tapped and not just the
    // icon drawn on it.
    auto& area = object.Add<Image>();
    area.SetColor(Colors::Clear);
    area.raycastTarget = true;
    auto& button = object.Add<Button>();
    button.pressedObject = object;
    button.pressedScale = 0.88F;
    return button;
}

void AddSmiley(SceneObject& row, int index) {
    SceneObject& object = Kit::Sized(row.AddChild(fmt::format("Smiley {}", index + 1)), 148, ChoiceHeight);
    auto& smiley = object.Add<SmileyComponent>();
    smiley.index = index;
    // Each smiley gets the icons of all moods as well as its own index. The picture below is
    // created with an empty icon name, so choosing the icon is left to the component.
    for (const Mood& mood : Moods) {
        smiley.smileys.push_back(Sprite::Icon(mood.icon));
    }
    smiley.canvasGroup = object.Add<CanvasGroup>();
    smiley.button = PlainButton(object);
    smiley.button->OnClick.Connect(smiley, &SmileyComponent::Click);

    smiley.image = Kit::Icon(object, {}, IconSize);
    // Raised by 12, the icon spans 30 to 142 of the 148 units of height, which leaves the lowest
    // 32 for the label.
    smiley.image->Transform().CenterOn(Anchor::Center, {IconSize, IconSize}, {0, 12});
    // The smileys pop in turn: the first starts after 0.1 seconds and the fifth after 0.26, so
    // with a duration of 0.3 the last is done at 0.56.
    auto& pop = Celebration::Pop(smiley.image->Object(), 0.1F + 0.04F * static_cast<float>(index));
    pop.in.timing.duration = 0.3F;
    smiley.desc = Kit::Localized(object, "Label", Theme::Small.Sized(26));
    smiley.desc->Transform().DockBottom(32);
}

SmileyHighlighter& Sparks(SceneObject& panel) {
    SceneObject& object = Kit::Floating(panel.AddChild("Highlighter"));
    auto& highlighter = object.Add<SmileyHighlighter>();
    // Filled in the order of the smiley indices, so that an index finds the color of its own mood.
    for (const Mood& mood : Moods) {
        highlighter.startColors.push_back({{mood.sparks}});
    }
    auto& sparks = object.AddChild("Sparks").Add<ParticleSystem>();
    sparks.burst = 24;
    sparks.lifetime = {0.4F, 0.7F};
    sparks.speed = {450, 800};
    sparks.size = {14, 26};
    sparks.spin = {-360, 360};
    sparks.drag = 4;
    // Starts inactive, so the burst does not go off when the panel first appears.
    sparks.Object().SetActive(false);
    highlighter.particleSys = sparks;
    return highlighter;
}

struct ThumbPose {
    float scale;
    float alpha;
    Color disc;
};

constexpr ThumbPose Resting{1, 1, Theme::Lavender};
constexpr ThumbPose Chosen{1.12F, 1, Theme::Mint};
constexpr ThumbPose PassedOver{0.88F, 0.45F, Theme::Lavender};

// The poses are captured by value, since the clip is played long after this call. Halfway from
// Resting to Chosen the scale is 1.06 and the alpha stays 1. The object it plays on must have a
// child named "Disc", which AddThumb makes.
ClipPlayer::Clip Between(ThumbPose from, ThumbPose to) {
    return {{.duration = 0.18F, .curve = Curves::EaseOut}, [from, to](SceneObject& thumb, float progress) {
                SceneObject& disc = *thumb.Find("Disc");
                const float scale = Lerp(from.scale, to.scale, progress);
                disc.Transform().SetLocalScale({scale, scale});
                disc.Require<Image>().SetColor(Lerp(from.disc, to.disc, progress));
                disc.GetOrAdd<CanvasGroup>().SetAlpha(Lerp(from.alpha, to.alpha, progress));
            }};
}

Thumb& AddThumb(SceneObject& row, std::string name, std::string_view icon) {
    SceneObject& object = Kit::Sized(row.AddChild(std::move(name)), 200, ChoiceHeight);
    Kit::Badge(object, "Disc", icon, 128, Resting.disc);
    Kit::WithClickSound(PlainButton(object));
    // Six clips cover each change between the three poses. A clip starts from a fixed pose and not
    // from what is on screen, so playing one whose first pose is not the current one makes the
    // thumb jump. The clips are identified by name, so a renamed one must be renamed where it is
    // played too.
    object.Add<ClipPlayer>().clips = {
        {"defaultToSelected", Between(Resting, Chosen)},       {"defaultToUnselected", Between(Resting, PassedOver)},
        {"selectedToDefault", Between(Chosen, Resting)},       {"selectedToUnselected", Between(Chosen, PassedOver)},
        {"unselectedToDefault", Between(PassedOver, Resting)}, {"unselectedToSelected", Between(PassedOver, Chosen)}};
    return object.Add<Thumb>();
}

// Lets the button change from the quiet to the primary look. It needs a child "Face" that has an
// image and a label somewhere below it, and the thumbs must exist already because the component
// keeps references to them.
void LightUpWith(Button& button, std::vector<Ref<Thumb>> thumbs) {
    SceneObject& face = *button.Object().Find("Face");
    face.Require<Image>().SetColor(Theme::White);

    auto& light = button.Object().Add<EndGameContinueBtn>();
    light.thumbs = std::move(thumbs);
    light.continueBg = face.Add<GradientFill>();
    // Both ends of the gradient are the same color, so the button starts out flat. The highlight
    // colors below differ and give a real gradient.
    light.continueBg->SetGradient({{Theme::Quiet.face, Theme::Quiet.face}});
    light.continueTMP = face.GetInChildren<Label>();
    light.hightlightedColor1 = Theme::Primary.face;
    light.hightlightedColor2 = Theme::Primary.edge;
    light.hightlightedTMPColor = Theme::Primary.content;
}

} // namespace

SmileyParts Smileys(SceneObject& parent, std::string placement) {
    SceneObject& panel = Panel(parent, "Smileys");
    auto& rating = panel.Add<SmileyRatingComponent>();
    rating.placement = std::move(placement);

    // The instruction and the thanks share this one line, so only one of them should be visible at
    // a time. The instruction gets no text key here.
    SceneObject& prompt = PromptLine(panel);
    rating.instructionLocalizeText = Kit::Localized(prompt, "Instruction", Theme::Small.Sized(40));
    rating.thanksLocalizeText =
        Kit::Localized(prompt, "Thanks", Theme::Small.Sized(40).In(Theme::Green), "smileyRatingComponent.thanks");

    SceneObject& row = Kit::Row(panel, "Choices");
    for (int index = 0; index < std::ssize(Moods); ++index) {
        AddSmiley(row, index);
    }

    Button& button = Continue(panel, Theme::Primary);
    rating.continueButton = button.Object();
    rating.continueTMP = button.Object().GetInChildren<Label>();
    rating.continueLocalizeText = button.Object().GetInChildren<Talvek::Localization::LocalizeText>();
    // Makes room for the one value that the caption takes, so that the slot exists before anyone
    // writes to it.
    rating.continueLocalizeText->Parameters.resize(1);
    rating.smileyHighlighter = Sparks(panel);
    return {rating, button};
}

ThumbParts Thumbs(SceneObject& parent) {
    SceneObject& panel = Panel(parent, "Thumbs");
    Kit::Localized(PromptLine(panel), "Instruction", Theme::Small.Sized(40), "thumbs.instruction");

    SceneObject& row = Kit::Row(panel, "Choices");
    Thumb& down = AddThumb(row, "Thumb down", "thumbs-down");
    Thumb& up = AddThumb(row, "Thumb up", "thumbs-up");

    // Starts in the quiet look because LightUpWith supplies the primary colors for later.
    Button& button = Continue(panel, Theme::Quiet);
    LightUpWith(button, {down, up});
    return {panel, down, up, button};
}

} // namespace Zelto::Rating
