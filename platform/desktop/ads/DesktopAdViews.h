#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "platform/IAdSdk.h"

namespace Platform::Desktop {

/// Plain panels of one size, marked as advertisements, that lie over a part of the screen.
class DesktopAdViews final : public IAdViews {
public:
    DesktopAdViews(std::string name, Engine::Vec2 size) : name(std::move(name)), size(size) {}

    void Create(const std::string& adUnitId, int position) override;
    /// A placement only labels earnings, and these panels have none.
    void SetPlacement(const std::string& /*adUnitId*/, const std::string& /*placement*/) override {}
    void Show(const std::string& adUnitId) override { SetShown(adUnitId, true); }
    void Hide(const std::string& adUnitId) override { SetShown(adUnitId, false); }
    void Destroy(const std::string& adUnitId) override;

private:
    void SetShown(const std::string& adUnitId, bool shown);

    std::string name;
    Engine::Vec2 size;
    std::map<std::string, Engine::Ref<Engine::SceneObject>> panels;
};

} // namespace Platform::Desktop
