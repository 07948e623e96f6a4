/*
 * Keeps no more than one panel for each ad unit, in a map that the calls look up by its
 * identifier. Hiding, showing or destroying an unknown unit only leaves an empty entry, which
 * Create treats as free.
 */
#include "platform/desktop/ads/DesktopAdViews.h"

#include "engine/ui/graphics/Canvas.h"
#include "platform/Overlay.h"
#include "platform/desktop/ads/Phrase.h"

namespace Platform::Desktop {

void DesktopAdViews::Create(const std::string& adUnitId, int position) {
    if (adUnitId.empty() || panels[adUnitId]) {
        return;
    }
    // Positions count row by row from the top left, three to a row: 7 gives row 2 and column 1, so
    // the anchor is (0.5, 0), the bottom centre.
    const auto [row, column] = std::div(position, 3);
    const Engine::Vec2 anchor(static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2);
    panels[adUnitId] = Engine::Instantiate([&](Engine::SceneObject& root) {
        root.SetName(name);
        root.KeepAcrossScenes();
        root.Transform().Pin(anchor, size);
        root.Add<Engine::Canvas>(Overlay::BannerOrder);
        root.Add<Engine::GraphicRaycaster>();
        Overlay::Surface(root, Overlay::Ink, 0).raycastTarget = true;
        Overlay::Text(root.AddChild("Text"), Advertisement, Engine::Colors::White, {});
    });
}

void DesktopAdViews::Destroy(const std::string& adUnitId) {
    // Emptying the entry lets a later Create build the panel anew.
    if (const auto panel = std::exchange(panels[adUnitId], {})) {
        panel->Destroy();
    }
}

void DesktopAdViews::SetShown(const std::string& adUnitId, bool shown) {
    if (const auto panel = panels[adUnitId]) {
        panel->SetActive(shown);
    }
}

} // namespace Platform::Desktop
