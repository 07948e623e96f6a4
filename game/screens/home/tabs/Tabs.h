#pragma once

#include <string_view>
#include <vector>

#include "game/screens/home/tabs/TabItem.h"

namespace Zelto {

/// The bar of world tabs, which are its children. It follows the current world, whoever changes it.
class Tabs : public Engine::Component {
public:
    /// Does nothing while a popup is open.
    void SelectTab(const Engine::Ref<TabItem>& tab);
    /// Makes a tab the current one without selecting it.
    void Preselect(std::string_view id);
    /// Both pass over hidden tabs, and stop at the ends.
    void GoNext() { Step(1); }
    void GoPrevious() { Step(-1); }

    Engine::Event<> OnReady;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { OnReady.Raise(); }
    void OnDisable() override { subscriptions = {}; }

    void Step(int direction);
    void SelectCurrentWorld();

    std::vector<Engine::Ref<TabItem>> tabList;
    Engine::Ref<TabItem> currentTab;
    Engine::Subscriptions subscriptions;
};

} // namespace Zelto
