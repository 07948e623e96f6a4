/*
 * Checks how a rating given on the reward panel or on the skip popup is stored, reported and used
 * to style Continue. Remote values, where a case needs them, are set before the first question
 * opens; then the case rates by tapping and compares the stored rating with the parameters of the
 * answer events. These two can differ: a skip stores a rating without an answer event, and thumbs
 * are reported without being stored.
 */
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "game/scenes/kit/Theme.h"
#include "tests/game/screens/reward/RewardTest.h"

namespace Zelto {
namespace {

using Engine::Color;
using testing::ElementsAre;
using testing::IsEmpty;

class RatingTest : public Testing::RewardTest {
public:
    RatingTest() { SetContent({Testing::WithQuestions(9, {.Id = 1})}); }

    [[nodiscard]] static Color ContinueColor() {
        return Tools::Sight().Find("Continue")->GetInChildren<Engine::GradientFill>()->Gradient().At(0);
    }
};

TEST_F(RatingTest, TheFirstSmileyTappedIsStoredAndClosesThePanel) {
    OpenFirstQuestion();
    Solve();
    driver->Tap("Smiley 4");
    EXPECT_FALSE(Tools::Sight().Find("Smiley 1")->Require<Engine::Button>().IsInteractable());
    driver->Wait(0.3);
    EXPECT_TRUE(driver->Shows("Thanks"));
    driver->Wait(1);
    EXPECT_EQ(QuestionShown(), 101);

    Solve();
    Continue();
    EXPECT_EQ(StoredRating(0), 4);
    EXPECT_EQ(StoredRating(1), 0);
    // The second question was continued without a smiley, which counts as rating 0 and as no first
    // rating.
    EXPECT_THAT(Reported("smileyRatingNumeric"), ElementsAre(4, 0));
    EXPECT_THAT(Reported("isFirstRating"), ElementsAre("Y", "N"));
}

TEST_F(RatingTest, ARatingGivenWhenSkippingIsNotReplacedOnThePanel) {
    OpenFirstQuestion();
    driver->Tap("Skip");
    driver->Tap("Smiley 4");
    driver->Wait(1.5);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_EQ(QuestionShown(), 101);

    driver->Tap("Back");
    driver->Tap("Question 1");
    driver->Wait(0.5);
    Solve();
    driver->Tap("Smiley 2");
    Continue();
    EXPECT_EQ(StoredRating(0), 4);
    // The skip sent no answer event, so the single entry is the second smiley, while the store
    // keeps the first one, 4.
    EXPECT_THAT(Reported("smileyRatingNumeric"), ElementsAre(2));
    EXPECT_THAT(Reported("isFirstRating"), ElementsAre("N"));
}

TEST_F(RatingTest, ContinuingFromTheSkipPopupKeepsASmileyJustTappedAndSkipsOnce) {
    OpenFirstQuestion();
    driver->Tap("Skip");
    driver->Tap("Smiley 3");
    driver->Wait(0.6);
    Continue();
    EXPECT_EQ(StoredRating(0), 3);
    // A second skip would have shown 102.
    EXPECT_EQ(QuestionShown(), 101);
}

TEST_F(RatingTest, TheContinueCaptionCanCountDown) {
    // The caption rounds the time left up: 3.5 gives 4, and after a second 2.5 gives 3. The half
    // keeps each reading well away from the moment the number changes.
    SetRemote("smileyRating_continueBtnAppearDelay", 3.5);
    SetRemote("smileyRating_shouldDisplayCountdown", true);
    OpenFirstQuestion();
    driver->Tap("Skip");

    std::vector<std::string> captions;
    for (int second = 0; second < 5; ++second) {
        captions.push_back(TextOf("Continue"));
        driver->Wait(1);
    }
    EXPECT_THAT(captions, ElementsAre("Continue (4)", "Continue (3)", "Continue (2)", "Continue (1)", "Continue"));
}

TEST_F(RatingTest, ThumbsAreReportedButNotStoredAndLightUpTheButton) {
    SetRemote("gameScreen_ratingPanelType", "thumbs");
    SetRemote("continueHighlightedBg_LinearColor1", "#FF0000");
    // The text is no colour, so the unlit button is expected to keep the theme's face.
    SetRemote("continueDiscreetBg_LinearColor1", "no colour");
    OpenFirstQuestion();

    const Color lit = Color::Hex(0xFF0000);
    // Changing to the other thumb keeps the button lit, while tapping the same one twice takes the
    // choice back, so the plain face returns.
    const std::vector<std::pair<std::vector<std::string>, Color>> rounds{
        {{"Thumb up"}, lit}, {{"Thumb up", "Thumb down"}, lit}, {{"Thumb up", "Thumb up"}, Theme::Quiet.face}};
    for (const auto& [taps, color] : rounds) {
        Solve();
        for (const std::string& thumb : taps) {
            driver->Tap(thumb);
            driver->Wait(0.2);
        }
        EXPECT_EQ(ContinueColor(), color);
        Continue();
    }

    EXPECT_THAT(Reported("thumbStatus"), ElementsAre("Positive", "Negative", "None"));
    EXPECT_THAT(Reported("thumbStatusNumeric"), ElementsAre(1, -1, 0));
    EXPECT_EQ(StoredRating(0), 0);
}

TEST_F(RatingTest, ARemoteColourOfTheButtonNeedsSixOrEightDigitsOrAName) {
    SetRemote("gameScreen_ratingPanelType", "thumbs");
    SetRemote("continueDiscreetBg_LinearColor1", "#0F0");
    SetRemote("continueDiscreetBg_LinearColor2", "#00FF0080");
    SetRemote("continueDiscreetTMP", "green");
    OpenFirstQuestion();
    Solve();

    const Engine::SceneObject& button = *Tools::Sight().Find("Continue");
    EXPECT_EQ(button.GetInChildren<Engine::GradientFill>()->Gradient().At(0), Theme::Quiet.face);
    // The last two of the eight digits are the opacity: 80 in hex is 128 of 255.
    EXPECT_EQ(button.GetInChildren<Engine::GradientFill>()->Gradient().At(1), Color::Hex(0x00FF00, 128.F / 255));
    EXPECT_EQ(button.GetInChildren<Engine::Label>()->Color(), Color::Hex(0x008000));
}

} // namespace
} // namespace Zelto
