#include "platform/desktop/android/Toast.h"

#include "engine/base/Lifetime.h"
#include "engine/scene/animation/Tween.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/Label.h"

namespace Platform::Desktop {
namespace {

constexpr int SortingOrder = 40'000;
constexpr float SecondsShown = 3.5F;

/// The toast on the screen, which a newer one replaces.
Engine::Ref<Engine::SceneObject> showing;
const Engine::Lifetime::Enrolment fresh([] { showing = {}; });

void BuildToast(Engine::SceneObject& root, std::string_view message) {
    root.SetName("Toast");
    root.Transform().DockBottom(0, {.left = 90, .right = 90, .bottom = 60});
    root.Add<Engine::Canvas>(SortingOrder);
    root.Add<Engine::CanvasGroup>();
    root.Add<Engine::VerticalLayoutGroup>(
        Engine::StackStyle{.padding = Engine::Insets::Symmetric(48, 32), .fillAcross = true});
    root.Add<Engine::ContentSizeFitter>(Engine::Axis::Vertical);
    root.Add<Toast>();

    auto& surface = root.Add<Engine::Image>();
    surface.SetColor(Engine::Color::Hex(0x26262B, 0.94F));
    surface.SetCornerRadius(48);

    // As on the phone, a word too long for a line, such as an address, goes on to the next rather than shrinking all.
    root.AddChild("Message").Add<Engine::Label>(
        Engine::Label::Escape(message),
        Engine::TextStyle{.size = 40, .weight = Engine::FontWeight::Medium, .minScale = 1});
}

} // namespace

void Toast::Show(std::string_view message) {
    if (showing) {
        showing->Destroy();
    }
    showing = Engine::Instantiate([&](Engine::SceneObject& root) { BuildToast(root, message); });
    showing->KeepAcrossScenes();
}

Engine::Routine Toast::ShowThenFade() {
    co_await Engine::RealSeconds(SecondsShown);
    auto fade =
        Engine::Tween({}, [this](float progress) { Object().Require<Engine::CanvasGroup>().SetAlpha(1 - progress); });
    co_await fade;
    Object().Destroy();
}

} // namespace Platform::Desktop
