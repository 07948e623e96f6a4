/*
 * Draws small scenes and checks the pixels that come out, or which textures stay in memory. A test
 * places graphics, then makes a Shot, which copies the screen at that moment, and probes it for
 * colours, covered area, bounds or half tones. Points are in screen units with y pointing up, and
 * Shot turns them into window pixels. A later change to the scene needs a new Shot to be seen. Two
 * tests call a Painter of their own instead, to compare the textures in its batches from one paint
 * to the next.
 */
#include <numbers>

#include "engine/system/device/Screen.h"
#include "engine/ui/effects/ParticleSystem.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Painter.h"
#include "engine/ui/loop/ScreenCapture.h"
#include "engine/ui/text/Label.h"
#include "tests/support/Fixtures.h"

namespace Engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

// The differences of the three channels are added up, so together they may be off by about 12
// steps of 255. Alpha is not compared.
MATCHER_P(LooksLike, wanted, "") {
    *result_listener << fmt::format("is {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b);
    return std::abs(arg.r - wanted.r) + std::abs(arg.g - wanted.g) + std::abs(arg.b - wanted.b) < 0.05F;
}

/// The screen as it is now.
class Shot {
public:
    // The point must lie inside the window. On the small screen {300, 1100} falls in column 75 and
    // row (1920 - 1100) / 4 = 205, so its bytes start at (205 * 270 + 75) * 4.
    [[nodiscard]] Color At(Vec2 point) const {
        const Vec2 pixel = Screen::ToWindow(point);
        const auto bytes =
            texture->Pixels().subspan((static_cast<int>(pixel.y) * texture->Width() + static_cast<int>(pixel.x)) * 4);
        return Color::Hex(bytes[0] << 16 | bytes[1] << 8 | bytes[2]);
    }

    /// The area that white covers on black, in square units.
    [[nodiscard]] float Ink() const {
        double sum = 0;
        ForEachPixel([&](Vec2, Color color) { sum += color.r; });
        // The sum counts pixels, and dividing by the square of the scale turns it into units: at a
        // scale of 1/4 a white pixel adds 16.
        return static_cast<float>(sum) / (Screen::Scale() * Screen::Scale());
    }

    [[nodiscard]] Rect InkBounds() const {
        // The bounds start inside out, so that the first lit pixel sets both corners. With nothing
        // lit they stay so and the size comes out negative. Corners are pixel centres, half a
        // pixel inside the true edge.
        Vec2 min = Screen::Size();
        Vec2 max;
        ForEachPixel([&](Vec2 point, Color color) {
            if (color.r > 0.5F) {
                min = {std::min(min.x, point.x), std::min(min.y, point.y)};
                max = {std::max(max.x, point.x), std::max(max.y, point.y)};
            }
        });
        return {min, max - min};
    }

    [[nodiscard]] int HalfTones() const {
        int count = 0;
        // Pixels that are neither dark nor bright are the mark of a smoothed edge.
        ForEachPixel([&](Vec2, Color color) { count += color.r > 0.1F && color.r < 0.9F ? 1 : 0; });
        return count;
    }

private:
    void ForEachPixel(const std::function<void(Vec2, Color)>& visit) const {
        for (int row = 0; row < texture->Height(); ++row) {
            for (int column = 0; column < texture->Width(); ++column) {
                // Half a pixel is added to aim at the centre, so that the way back through At,
                // which cuts off fractions, lands on the same pixel.
                const Vec2 point =
                    Screen::FromWindow({static_cast<float>(column) + 0.5F, static_cast<float>(row) + 0.5F});
                visit(point, At(point));
            }
        }
    }

    TexturePtr texture = CaptureScreen();
};

// Colours run row by row from the top, and their number must be a multiple of the width, as the
// height is the quotient.
Sprite SpriteOf(int width, const std::vector<Color>& colors) {
    std::vector<std::uint8_t> pixels;
    for (const Color color : colors) {
        for (const float channel : {color.r, color.g, color.b, color.a}) {
            pixels.push_back(static_cast<std::uint8_t>(channel * 255));
        }
    }
    return {std::make_shared<Texture>(width, static_cast<int>(colors.size()) / width, std::move(pixels))};
}

/// A small black screen of four units to the pixel.
class DrawingTest : public Testing::EngineTest {
protected:
    static constexpr Rect Square{{200, 200}, {400, 400}};

    DrawingTest() {
        // The screen must be fitted first, because the background takes its size from it. Being
        // the first child, the background lies behind what the tests place later.
        Screen::FitTo({270, 480});
        Place<Image>({{}, Screen::Size()}).SetColor(Colors::Black);
    }

    template <class T>
    static T& Place(Rect rect = Square, SceneObject& parent = Scene::Current().Root()) {
        SceneObject& object = parent.AddChild("graphic");
        // The rectangle counts from the parent's bottom left corner, so inside a clip it is
        // relative to the clip and not to the screen.
        object.Transform().CenterOn(Anchor::BottomLeft, rect.size, rect.Center());
        return object.Add<T>();
    }
};

TEST_F(DrawingTest, ShapesCoverTheirTrueAreaWithSmoothEdges) {
    using enum Image::FillMethod;
    struct Case {
        float radius;
        float outline;
        Image::FillMethod fill;
        float amount;
        float area;
    };
    constexpr float Disc = Pi * 200 * 200;
    constexpr float Ring = Disc - Pi * 160 * 160;
    // Rounding four corners of radius r takes away (4 - Pi) * r * r. A radius of 999 is limited to
    // half the side, which gives the disc. The part of a ring has round ends, two half discs of
    // radius 20. A horizontal fill of 0.255 ends after 102 units or 25.5 pixels, so one column
    // must be half covered.
    const Case cases[] = {
        {999, 0, None, 1, Disc},
        {100, 0, None, 1, 160'000 - (4 - Pi) * 100 * 100},
        {200, 40, None, 1, Ring},
        {200, 40, Radial, 0.3F, Ring * 0.3F + Pi * 20 * 20},
        {200, 0, Radial, 0.3F, Disc * 0.3F},
        {200, 0, Radial, 0.8F, Disc * 0.8F},
        {0, 0, Horizontal, 0.255F, 160'000 * 0.255F},
        {40, 0, Vertical, 0.5F, 80'000 - (4 - Pi) * 40 * 40},
    };
    auto& image = Place<Image>();
    // Half clear, so that a pixel which is drawn twice counts too much.
    image.SetAlpha(0.5F);
    for (const Case& each : cases) {
        image.SetCornerRadius(each.radius);
        image.SetOutlineWidth(each.outline);
        image.SetFill(each.fill);
        image.SetFillAmount(each.amount);
        // Doubling makes up for the alpha of one half.
        EXPECT_NEAR(Shot().Ink() * 2, each.area, each.area * 0.015F) << "case " << &each - cases;
    }

    image.SetAlpha(1);
    image.SetCornerRadius(0);
    image.SetFill(Radial);
    image.SetFillAmount(0.25F);
    EXPECT_THAT(Shot().At({500, 500}), LooksLike(Colors::White));
    image.SetFill(None);
    // The new position is no whole number of pixels, yet straight edges must snap to the grid and
    // stay crisp. The disc after it has an outline of about 314 pixels, which must be smooth.
    image.Transform().SetAnchoredPosition({401.7F, 402.1F});
    EXPECT_EQ(Shot().HalfTones(), 0);
    image.SetCornerRadius(200);
    EXPECT_GT(Shot().HalfTones(), 200);
}

TEST_F(DrawingTest, OrderFadesClipsAndSideBarsShow) {
    // The height allows 270 of the 470 pixels to be used, which leaves a bar of 100 on either
    // side. The images that reach past the left edge must not show there.
    Screen::FitTo({470, 480});
    auto& clip = Place<RectClip>();
    clip.Object().Add<CanvasGroup>().SetAlpha(0.5F);
    Place<Image>({{-2000, 0}, {4000, 4000}}, clip.Object()).SetColor(Red);
    auto& front = Place<Image>({{-400, 1000}, {800, 200}});
    // The canvas order counts for more than the order of children: this image comes before the
    // blue one but covers it from 200 to 400.
    front.Object().Add<Canvas>(1);
    Place<Image>({{200, 1000}, {400, 200}}).SetColor(Blue);

    const Shot shot;
    EXPECT_THAT(shot.At({598, 598}), LooksLike(Red * 0.5F));
    EXPECT_THAT(shot.At({602, 598}), LooksLike(Colors::Black));
    EXPECT_THAT(shot.At({300, 1100}), LooksLike(Colors::White));
    EXPECT_THAT(shot.At({500, 1100}), LooksLike(Blue));
    EXPECT_THAT(shot.At({-2, 1100}), LooksLike(DrawList::Background));
}

TEST_F(DrawingTest, SpritesStandUprightAndKeepTheirAspectAndBorders) {
    auto& image = Place<Image>();
    image.SetSprite(SpriteOf(1, {Red, Blue}));
    // A picture of one by two pixels becomes 200 by 400 units in the middle of the square, from
    // 300 to 500 across.
    image.SetPreserveAspect(true);
    const Shot fitted;
    EXPECT_THAT(fitted.At({400, 590}), LooksLike(Red));
    EXPECT_THAT(fitted.At({310, 210}), LooksLike(Blue));
    EXPECT_THAT(fitted.At({290, 210}), LooksLike(Colors::Black));

    std::vector<Color> bands(40, Red);
    bands.resize(80, Green);
    bands.resize(120, Blue);
    // The borders keep their 40 units and the green between them stretches from 240 to 560. Plain
    // stretching would make 520 red. The sliced picture also fills the whole width, although the
    // aspect is still to be preserved.
    image.SetSprite({SpriteOf(1, bands).texture, {.top = 40, .bottom = 40}});
    const Shot sliced;
    EXPECT_THAT(sliced.At({210, 570}), LooksLike(Red));
    EXPECT_THAT(sliced.At({210, 520}), LooksLike(Green));
    EXPECT_THAT(sliced.At({590, 230}), LooksLike(Blue));
}

TEST_F(DrawingTest, ASmallPictureIsTheAverageOfTheLargeOneAndClearPixelsDoNotStainIt) {
    std::vector<Color> stripes;
    for (int index = 0; index < 400; ++index) {
        // 400 texels land on 100 pixels, so each pixel averages one red and three clear ones. The
        // green of the clear ones must not tint the result.
        stripes.push_back(index % 4 == 0 ? Red : Green.WithAlpha(0));
    }
    Place<Image>().SetSprite(SpriteOf(400, stripes));
    EXPECT_THAT(Shot().At(Square.Center()), LooksLike(Red * 0.25F));
}

TEST_F(DrawingTest, GradientsAndMaterialsShadeAnImage) {
    auto& image = Place<Image>();
    auto& fill = image.Object().Add<GradientFill>();
    fill.SetGradient({{Red, Green, Blue}});
    EXPECT_THAT(Shot().At({300, 599}), LooksLike(Red));
    EXPECT_THAT(Shot().At({300, 400}), LooksLike(Green));
    fill.SetAngle(90);
    EXPECT_THAT(Shot().At({599, 300}), LooksLike(Blue));
    // Switched off so that the gradient does not mix with the materials below.
    fill.SetEnabled(false);

    image.SetSprite(SpriteOf(1, {Red}));
    image.SetMaterial({Material::Shader::Washed, {{"_IsActive", 1.F}, {"_WhiteFactor", 0.5F}}});
    // Red turns into an even grey, as if a brightness of 0.3 went half way to white: 0.3 + 0.7 *
    // 0.5.
    EXPECT_THAT(Shot().At({300, 300}), LooksLike(Colors::White * 0.65F));

    // The mask repeats at half size, so 0.05 and 0.55 of the width fall on its white half and 0.45
    // on the clear one. Heights of 0.35 and 0.65 lie outside the blend from 0.4 to 0.6 and show
    // the pure colours.
    image.SetMaterial({Material::Shader::Masked,
                       {{"_MaskTex", SpriteOf(2, {Colors::White, Colors::Clear})},
                        {"_OnMainTextureMaskUV", Material::Vec4{0.5F, 0.5F, 0, 0}},
                        {"_ColorA", Red},
                        {"_ColorB", Blue},
                        {"_ColorStart", 0.4F},
                        {"_ColorEnd", 0.6F}}});
    const Shot masked;
    EXPECT_THAT(masked.At({220, 340}), LooksLike(Red));
    EXPECT_THAT(masked.At({380, 340}), LooksLike(Colors::Black));
    EXPECT_THAT(masked.At({420, 460}), LooksLike(Blue));
}

TEST_F(DrawingTest, CapitalsAreCentredAndHiddenCharactersKeepTheirRoom) {
    auto& label = Place<Label>();
    label.SetFontSize(200);
    label.SetText("HH");
    const Rect whole = Shot().InkBounds();
    EXPECT_LT((whole.Center() - Square.Center()).Length(), 5);
    EXPECT_NEAR(whole.size.y, 200 * Font::CapHeight, 5);

    label.SetMaxVisibleCharacters(1);
    const Rect first = Shot().InkBounds();
    // The first letter stays where it was instead of being centred anew.
    EXPECT_EQ(first.min, whole.min);
    EXPECT_LT(first.Max().x, Square.Center().x);
}

TEST_F(DrawingTest, TextIsNotRedrawnForEachStepOfAZoomButIsSharpOnceItRests) {
    auto& label = Place<Label>();
    label.SetText("Zoom");
    Painter painter;
    const auto letteringAt = [&](float zoom) {
        label.Transform().SetLocalScale({zoom, zoom});
        // Cleared before painting, so that afterwards the flag tells whether the painter itself
        // asks for another frame.
        Changes::look = false;
        return painter.PaintScene().Batches().back().state.texture;
    };
    const TexturePtr full = letteringAt(1);
    EXPECT_EQ(letteringAt(0.9F), full);
    EXPECT_EQ(letteringAt(0.75F), full);
    EXPECT_TRUE(Changes::look);
    // The second paint at the same zoom finds the text at rest and draws it anew, smaller. The
    // flag had to be checked before this call, which resets it.
    EXPECT_LT(letteringAt(0.75F)->Width(), full->Width());
    EXPECT_FALSE(Changes::look);
}

TEST_F(DrawingTest, ThePainterLetsGoOfAPictureThatNoImageShows) {
    auto& image = Place<Image>();
    Painter painter;
    for (const int width : {1, 400}) {
        image.SetSprite(SpriteOf(width, std::vector(width, Red)));
        // A weak pointer, so that the test does not keep the texture alive itself. The widths
        // cover a picture smaller than the 100 pixels it fills and one four times as wide.
        const std::weak_ptr drawn = painter.PaintScene().Batches().back().state.texture;
        image.SetSprite({});
        // The picture is let go by the next paint, which no longer finds it in the scene.
        std::ignore = painter.PaintScene();
        EXPECT_TRUE(drawn.expired()) << width;
    }
}

TEST_F(DrawingTest, AnIconThatNothingShowsGivesWayToOthersAndAShownOneNever) {
    const Sprite shown = Sprite::Icon("bell");
    const std::weak_ptr idle = Sprite::Icon("back").texture;
    // Some two megabytes of icons.
    for (const char* other : {"bird", "brain", "camera", "check", "close", "coin", "comment", "cross", "crown"}) {
        ASSERT_TRUE(Sprite::Icon(other)) << other;
    }
    EXPECT_TRUE(idle.expired());
    EXPECT_EQ(Sprite::Icon("bell"), shown);
    // A raw pointer adds no owner, so the icon has to survive in the cache by itself between the
    // two calls.
    const Texture* last = Sprite::Icon("crown").texture.get();
    EXPECT_EQ(Sprite::Icon("crown").texture.get(), last);
}

TEST_F(DrawingTest, ParticlesShowUntilTheyDieOrAForceFieldCatchesThem) {
    auto& particles = Place<ParticleSystem>();
    particles.Emit(20);
    Wait(0.3F);
    EXPECT_GT(Shot().Ink(), 5000);
    Wait(1);
    EXPECT_EQ(Shot().Ink(), 0);

    auto& field = Place<ForceField>({{900, 1800}, {50, 50}});
    int caught = 0;
    const Subscription counting = particles.OnCollision.Subscribe([&] { ++caught; });
    particles.forceFields = {field};
    // With a life of 60 seconds the particles cannot die of age here, so the field must be what
    // removes them.
    particles.lifetime = {60, 60};
    particles.Emit(20);
    Wait(0.5F);
    EXPECT_EQ(caught, 0);
    field.gravity = 9;
    Wait(1);
    EXPECT_EQ(caught, 20);
    EXPECT_EQ(particles.ParticleCount(), 0);
}

} // namespace
} // namespace Engine
