/*
 * Hides a tab whose world doesn't exist, and turns a click into a selection by the parent's Tabs.
 */
#include "game/screens/home/tabs/TabItem.h"

#include "engine/ui/controls/Button.h"
#include "game/core/GameManager.h"
#include "game/screens/home/tabs/Tabs.h"

namespace Zelto {

void TabItem::OnCreate() {
    if (!GameManager::QuestionManager().DoesWorldExist(id)) {
        Object().SetActive(false);
    }
}

void TabItem::OnStart() {
    // The parent is looked up at each click and must carry a Tabs.
    Object().Require<Engine::Button>().OnClick.Connect(*this,
                                                       [this] { Object().Parent()->Require<Tabs>().SelectTab(this); });
}

} // namespace Zelto
