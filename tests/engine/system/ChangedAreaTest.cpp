/*
 * Paints a small scene before and after a change and checks the pixel box that ChangedArea gives
 * for the two draw lists. The box must hold every pixel that differs, which ExpectAlikeOutside
 * finds out by rasterizing both frames, and it must stay close to the thing that changed. The
 * fixture builds the scene once for each test, and Paint turns its present state into a frame.
 * Changes made within a test stay in the scene, so later frames build on earlier ones.
 */
#include "engine/system/drawing/ChangedArea.h"

#include "engine/system/device/Screen.h"
#include "engine/system/drawing/Rasterizer.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Painter.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/Label.h"
#include "tests/support/Fixtures.h"

namespace Engine {
namespace {

// As the last argument of ChangedArea this rules out the answer "too much has changed", so a box
// is expected whatever its size.
constexpr std::int64_t Unlimited = std::numeric_limits<std::int64_t>::max();

/// A small screen with a field that holds a text, over pictures and plain shapes, as a question with its keyboard.
class ChangedAreaTest : public Testing::EngineTest {
protected:
    ChangedAreaTest() {
        // The size must be set before Screen::Size() is read for the background. The window has
        // 270 pixels across for 1080 units, so four units make one pixel.
        Screen::FitTo({270, 480});
        Place<Image>({{}, Screen::Size()}).SetColor(Color::Hex(0x336699));
        Place<Image>({{0, 1200}, {1080, 700}}).SetSprite(Checks());
        field = &Place<Image>({{100, 800}, {880, 140}});
        field->SetCornerRadius(30);
        typed = &field->Object().AddChild("typed").Add<Label>("AB<color=#AAAAAA>|</color>");
        typed->SetColor(Colors::Black);
        typed->Transform().Stretch({});
        for (int key = 0; key < 10; ++key) {
            // Key 3 begins at 20 + 3 * 104 = 332 and is 96 wide, the numbers that the cases below
            // rely on.
            keys.push_back(&Place<Image>({{20 + key * 104.F, 100}, {96, 140}}));
            keys.back()->SetSprite(Checks());
        }
    }

    static Sprite Checks() {
        std::vector<std::uint8_t> pixels;
        for (int pixel = 0; pixel < 16; ++pixel) {
            // Pixels 0, 3, 6, 9, 12 and 15 are dark. As a row has four pixels, the pattern shifts
            // by one column from row to row, so neighbours differ both ways.
            const std::uint8_t shade = pixel % 3 == 0 ? 40 : 220;
            pixels.insert(pixels.end(), {shade, shade, shade, 255});
        }
        return {std::make_shared<Texture>(4, 4, std::move(pixels))};
    }

    template <class T>
    static T& Place(Rect rect) {
        // The rectangle is measured from the bottom left corner, so a larger y lies higher on the
        // screen.
        SceneObject& object = Scene::Current().Root().AddChild("graphic");
        object.Transform().CenterOn(Anchor::BottomLeft, rect.size, rect.Center());
        return object.Add<T>();
    }

    static DrawList Paint() {
        // Changes to texts and places reach the frame only once the layout is up to date, so this
        // comes before painting.
        Layout::RebuildSceneIfChanged();
        return painter.PaintScene();
    }

    /// Pixels, in window pixels, outside the box in which two frames may differ.
    static void ExpectAlikeOutside(const DrawList& before, const DrawList& after, const PixelBox& box) {
        const TexturePtr old = Rasterize(before, Screen::WindowSize());
        const TexturePtr fresh = Rasterize(after, Screen::WindowSize());
        int differing = 0;
        for (int row = 0; row < old->Height(); ++row) {
            for (int column = 0; column < old->Width(); ++column) {
                // The right and bottom edges are exclusive. An empty box therefore excuses no
                // pixel, and the frames must then be alike everywhere.
                const bool inside = column >= box.left && column < box.right && row >= box.top && row < box.bottom;
                const auto offset = static_cast<std::size_t>((row * old->Width() + column) * 4);
                const bool alike =
                    std::ranges::equal(old->Pixels().subspan(offset, 4), fresh->Pixels().subspan(offset, 4));
                differing += !inside && !alike ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
    }

    static inline Painter painter;
    Image* field = nullptr;
    Label* typed = nullptr;
    std::vector<Image*> keys;
};

TEST_F(ChangedAreaTest, ASmallChangeIsFoundWhereverItShows) {
    struct Case {
        const char* what;
        std::function<void()> change;
        /// In screen units; the box must lie within it.
        Rect within;
    };
    // The cases run in this order on one scene. The key that moves up by 20 covers 100 to 240
    // before and 120 to 260 after, hence a height of 160, and it is still at 120 when it goes.
    const Case cases[] = {
        {"the caret goes out", [this] { typed->SetText("AB<color=#FFFFFF00>|</color>"); }, {{100, 800}, {880, 140}}},
        {"a letter is typed", [this] { typed->SetText("ABC<color=#AAAAAA>|</color>"); }, {{100, 800}, {880, 140}}},
        {"a key changes colour",
         [this] {
             keys[3]->SetColor(Color{1, 0, 0});
         },
         {{332, 100}, {96, 140}}},
        {"a key moves",
         [this] {
             RectTransform& place = keys[3]->Transform();
             place.SetAnchoredPosition(place.AnchoredPosition() + Vec2{0, 20});
         },
         {{332, 100}, {96, 160}}},
        {"a key goes", [this] { keys[3]->Object().SetActive(false); }, {{332, 120}, {96, 140}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const DrawList before = Paint();
        each.change();
        const DrawList after = Paint();
        const std::optional<PixelBox> box = ChangedArea(before, after, Unlimited);
        ASSERT_TRUE(box);
        ExpectAlikeOutside(before, after, *box);

        // With a pixel's margin for filtered edges, and the rounding of a quarter of a pixel to the unit.
        const Vec2 low = Screen::ToWindow(each.within.min);
        // Units count upwards and rows downwards, so the lower corner may have the larger y; the
        // checks below sort each axis. For key 3, units 332 to 428 are columns 83 to 107, and the
        // box may reach from 81 to 109.
        const Vec2 high = Screen::ToWindow(each.within.Max());
        EXPECT_GE(box->left, static_cast<int>(std::min(low.x, high.x)) - 2);
        EXPECT_LE(box->right, static_cast<int>(std::max(low.x, high.x)) + 2);
        EXPECT_GE(box->top, static_cast<int>(std::min(low.y, high.y)) - 2);
        EXPECT_LE(box->bottom, static_cast<int>(std::max(low.y, high.y)) + 2);
    }
}

TEST_F(ChangedAreaTest, ALikeFrameChangesNothingAndAMovedScreenTooMuch) {
    const DrawList before = Paint();
    const std::optional<PixelBox> same = ChangedArea(before, Paint(), Unlimited);
    ASSERT_TRUE(same);
    // Two like frames give an empty box, which differs from no box at all: that one stands for too
    // large a change.
    EXPECT_GE(same->left, same->right);

    for (SceneObject* object : Scene::Current().Root().Children()) {
        object->Transform().SetAnchoredPosition(object->Transform().AnchoredPosition() + Vec2{0, 40});
    }
    const DrawList moved = Paint();
    // The limit is a quarter of the window, 129,600 / 4 = 32,400 pixels, and moving every graphic
    // by 40 units exceeds it. The same frames give a box below, so it is the limit that decides.
    EXPECT_FALSE(ChangedArea(before, moved, 270 * 480 / 4));
    ASSERT_TRUE(ChangedArea(before, moved, Unlimited));
    ExpectAlikeOutside(before, moved, *ChangedArea(before, moved, Unlimited));
}

} // namespace
} // namespace Engine
