/*
 * Keeps one tab current and in step with the current world. Clicks, stepping and changes of world
 * all end in SelectTab, which tells the old tab and then the new one. Preselect sets the current
 * tab directly, with an event of its own and no tracking.
 */
#include "game/screens/home/tabs/Tabs.h"

#include <algorithm>

#include "framework/core/analytics/TalvekTracker.h"
#include "framework/ui/navigation/PopupView.h"
#include "game/core/GameManager.h"

namespace Zelto {

using Talvek::Navigation::PopupView;

void Tabs::SelectTab(const Engine::Ref<TabItem>& tab) {
    if (!tab || tab == currentTab || !PopupView::AllPopups().empty()) {
        return;
    }
    Talvek::Utilities::TalvekTracker::Instance().TrackEvent("click_tab_" + tab->Id());
    if (currentTab) {
        currentTab->DispatchUnselected();
    }
    // Set before the event goes out, so a listener whose change of world leads back here with the
    // same tab stops at the check above.
    currentTab = tab;
    tab->DispatchSelected();
}

void Tabs::Preselect(std::string_view id) {
    for (const auto& tab : tabList) {
        if (tab->Id() == id) {
            currentTab = tab;
            tab->DispatchPreselected();
        }
    }
}

void Tabs::OnCreate() {
    // The order of the children is the order in which Step moves.
    for (const Engine::SceneObject* child : Object().Children()) {
        if (auto* tab = child->Get<TabItem>()) {
            tabList.emplace_back(tab);
        }
    }
}

void Tabs::OnEnable() {
    subscriptions += GameManager::QuestionManager().OnWorldChange.Subscribe(this, &Tabs::SelectCurrentWorld);
    // Catches up with a change of world that came while a popup was open.
    subscriptions += PopupView::OnPopupClosed.Subscribe(this, &Tabs::SelectCurrentWorld);
}

void Tabs::Step(int direction) {
    const auto current = std::ranges::find(tabList, currentTab) - tabList.begin();
    // With the first of three tabs current and the second hidden, a step forward tries 1, skips it
    // and selects 2.
    for (auto index = current + direction; index >= 0 && index < std::ssize(tabList); index += direction) {
        if (tabList[index]->Object().IsActiveSelf()) {
            SelectTab(tabList[index]);
            return;
        }
    }
}

void Tabs::SelectCurrentWorld() {
    const auto tab = std::ranges::find(tabList, GameManager::QuestionManager().CurrentWorldId(), &TabItem::Id);
    if (tab != tabList.end()) {
        SelectTab(*tab);
    }
}

} // namespace Zelto
