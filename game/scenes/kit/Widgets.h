#pragma once

#include <string>
#include <vector>

#include "game/scenes/kit/Kit.h"
#include "game/screens/widgets/DailyQuestionRewardDisplayer.h"
#include "game/screens/widgets/Tooltip.h"
#include "game/screens/widgets/WatchAdToEarnResourceButton.h"
#include "game/screens/widgets/bars/CircularLoadingBar.h"
#include "game/screens/widgets/bars/LoadingBar.h"
#include "game/screens/widgets/costs/CostButton.h"
#include "game/screens/widgets/counters/CountableResourceDisplayer.h"

/// The live pieces that several screens share. Each is wired, and asks a row or a column for its size.
namespace Zelto::Kit {

/// "Coins", for a header. A tap opens the shop.
CountableResourceDisplayer& CoinCounter(SceneObject& parent);
/// "Coins", only to be looked at.
CountableResourceDisplayer& ShopCoinCounter(SceneObject& parent);
/// "Stars", once for each world that has any. Each has a `StarCounterDisplayer`, so at most one of them shows.
std::vector<Engine::Ref<CountableResourceDisplayer>> StarCounters(SceneObject& parent);
/// "Settings", which opens them.
Engine::Button& SettingsGear(SceneObject& parent);

CostText& Cost(SceneObject& parent, const Theme::TextLook& look = Theme::Caption);
/// A caption followed by its price.
CostButton& PayButton(SceneObject& parent, std::string name, std::string key);
/// Shows what a video pays, and only while there is one to watch. Its object has the `Engine::Button`.
WatchAdToEarnResourceButton& WatchAdButton(SceneObject& parent, std::string name, std::string trackingEventName);

struct BarLook {
    float height = 26;
    Engine::Color track = Theme::Track;
    Engine::Color fill = Theme::Green;
    /// Whether `SetDotCount` marks the stretches, along which a knob then moves.
    bool dots = false;
};

/// As wide as it is let be, and empty at first.
LoadingBar& Bar(SceneObject& parent, std::string name, const BarLook& look = {});
/// For the sky. A child of its object lies in its middle.
CircularLoadingBar& Ring(SceneObject& parent, std::string name, float size = 250);

/// The text of `key` takes the amount and the resource's id.
DailyQuestionRewardDisplayer& DailyReward(SceneObject& parent, const Theme::TextLook& look,
                                          std::string key = "dailyReward.win");

/// Hangs a bubble under `target`, for a tap on it to show, and returns the bubble's text.
Talvek::Localization::LocalizeText& TooltipUnder(Engine::Button& target, std::string key,
                                                 std::size_t parameterCount = 0);

} // namespace Zelto::Kit
