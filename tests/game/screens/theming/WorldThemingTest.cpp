/*
 * Checks how parts of a scene follow the current world: one component gives them the colours,
 * gradients and materials configured for it, the other raises signals when it changes. The tests
 * switch worlds through Questions() or a tab and then look at the parts or at the signals heard.
 * The two differ while hidden: the first waits until it is shown again, the second goes on
 * reporting.
 */
#include "game/screens/theming/WorldCustomizer.h"
#include "game/screens/theming/WorldWatcher.h"
#include "tests/game/screens/home/HomeTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Zelto;
using testing::ElementsAre;

using WorldThemingTest = HomeTest;

constexpr Color Red = Color::Hex(0xFF0000);
constexpr Color Blue = Color::Hex(0x0000FF);

TEST_F(WorldThemingTest, PartsTakeTheFirstLookOfTheWorldAndKeepItWhereThereIsNone) {
    Start();
    // "celeb" has two colours, and the first, Blue, must win. "default" has a colour but no
    // gradient or material, and "premium" has nothing.
    const ThemeElementConfig config{.colors = {{"default", Red}, {"celeb", Blue}, {"celeb", Red}},
                                    .gradients = {{"celeb", {.Gradient = {{Red, Blue}}, .Angle = 45}}},
                                    .materials = {{"celeb", {.shader = Material::Shader::Washed}}}};
    SceneObject& themed = Instantiate([&](SceneObject& root) {
        auto& particles = root.AddChild("Particles").Add<ParticleSystem>();
        // The empty Ref among the texts must be passed over without harm to the label after it.
        // The same particle system stands in both particle lists, as the checks below expect both
        // the gradient's colour and the material on it.
        root.Add<WorldCustomizer>().themeElements = {{.ThemeElementConfig = config,
                                                      .Texts = {Ref<Label>(), root.AddChild("Text").Add<Label>()},
                                                      .GradientFills = {root.Add<GradientFill>()},
                                                      .ParticleSystems = {particles},
                                                      .UiParticleEffects = {particles}}};
    });
    const Label& label = *themed.GetInChildren<Label>();
    const ParticleSystem& particles = *themed.GetInChildren<ParticleSystem>();
    EXPECT_EQ(label.Color(), Red);

    // The second round repeats the checks for a world without any look: the parts must keep those
    // of "celeb" and not fall back to "default".
    for (const char* worldId : {"celeb", "premium"}) {
        SCOPED_TRACE(worldId);
        Questions().ChangeWorldId(worldId);
        EXPECT_EQ(label.Color(), Blue);
        EXPECT_EQ(themed.Require<GradientFill>().Gradient().At(1), Blue);
        EXPECT_EQ(particles.startColor.At(0), Red);
        EXPECT_EQ(particles.material.shader, Material::Shader::Washed);
    }

    themed.SetActive(false);
    Questions().ChangeWorldId("default");
    EXPECT_EQ(label.Color(), Blue);
    themed.SetActive(true);
    EXPECT_EQ(label.Color(), Red) << "It catches up when it shows again.";
}

TEST_F(WorldThemingTest, AWatcherReportsAtItsStartAndEvenWhileItIsHidden) {
    Start();
    std::vector<std::string> heard;
    SceneObject& object = Instantiate([&heard](SceneObject& root) {
        auto& watcher = root.Add<WorldWatcher>();
        watcher.worldId = "genius";
        // The handlers are connected while the object is being built, so that they are there for
        // the report made at its start.
        watcher.OnSameWorld.Connect([&heard] { heard.emplace_back("same"); });
        watcher.OnDifferentWorld.Connect([&heard] { heard.emplace_back("different"); });
        watcher.OnWorldChanged.Connect([&heard] { heard.emplace_back("changed"); });
    });
    driver->Frame();
    object.SetActive(false);
    driver->Tap("Tab genius");
    // The game starts in another world than "genius", which gives "different" and "changed". The
    // tap comes while the object is inactive and gives "same" and "changed", so the specific
    // signal precedes the general one both times.
    EXPECT_THAT(heard, ElementsAre("different", "changed", "same", "changed"));
}

} // namespace
} // namespace Testing
