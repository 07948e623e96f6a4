#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"

namespace Talvek::SimpleAds::Adapters {

/// What the editor adapter shows in place of an ad: its format and its placement.
class EditorAdView final : public Engine::Component {
public:
    /// Only the format "Rewarded" can be cancelled.
    static EditorAdView& CreateInstance(const std::string& format, const std::string& placementName);

    void Close() { Finish(true); }
    void Cancel() { Finish(false); }

    Engine::Ref<Engine::Label> textFormat;
    Engine::Ref<Engine::Label> textPlacement;
    Engine::Ref<Engine::Button> cancelButton;

    /// Carries false when the view was cancelled.
    Engine::Event<bool> OnClose;

private:
    void OnDestroy() override { OnClose.Clear(); }
    void Finish(bool watched);
};

} // namespace Talvek::SimpleAds::Adapters
