/*
 * Builds popup views from a template, or reuses the kept instance of a recyclable popup, and
 * prepares them for showing. Create names the view, sets how it hides and places it above the open
 * popups; Warm runs Create early, so that the first real use finds an instance.
 */
#include "framework/ui/navigation/PopupData.h"

#include <algorithm>

#include <fmt/format.h>

namespace Talvek::Navigation {
namespace {

constexpr int BaseSortingOrder = 100;

// The two fields must agree: a kept instance is deactivated on hiding, any other is destroyed.
void SetRecyclable(PopupView& view, bool recyclable) {
    view.Recyclable = recyclable;
    view.HideBehaviour = recyclable ? HideBehaviour::Deactivate : HideBehaviour::Destroy;
}

} // namespace

PopupData::PopupData(std::string name, Engine::Template build, PopupOptions options)
    : Name(std::move(name)),
      Template(std::move(build)),
      Recyclable(options.recyclable),
      WarmUp(options.warmUp),
      Persistent(options.persistent) {}

Engine::Ref<PopupView> PopupData::Create(std::string identifier, PopupPersistenceMode mode) {
    if (!Template) {
        return {};
    }
    PopupView& view = RecycleOrCreateInstance();
    view.Object().SetName(identifier.empty() ? fmt::format("[Popup] {0}", Name)
                                             : fmt::format("[Popup] {0} #{1}", Name, identifier));
    view.Identifier = std::move(identifier);
    SetRecyclable(view, Recyclable);
    // With no popup open the base of 100 gives 101; with open popups at 101 and 103 the new one
    // gets 104.
    view.SetSortingOrder(GetMaxSortingOrder() + 1);
    if (Persistent || mode == PopupPersistenceMode::Persistent) {
        view.Object().KeepAcrossScenes();
    }
    if (Recyclable) {
        instance = view;
    }
    return view;
}

PopupView& PopupData::CreateInstance() {
    auto& object = Engine::Instantiate([this](Engine::SceneObject& root) {
        // The template runs first, so a view it adds is kept; a plain PopupView is added only when
        // there is none.
        Template(root);
        root.GetOrAdd<PopupView>().SetName(Name);
    });
    return object.Require<PopupView>();
}

void PopupData::Warm() {
    if (Template && Recyclable && !instance) {
        Create()->Object().SetActive(false);
    }
}

int PopupData::GetMaxSortingOrder() {
    int highest = BaseSortingOrder;
    for (const auto& popup : PopupView::AllPopups()) {
        highest = std::max(highest, popup->SortingOrder());
    }
    return highest;
}

PopupView& PopupData::RecycleOrCreateInstance() {
    if (!Recyclable || !instance || instance->IsBeingDestroy()) {
        return CreateInstance();
    }
    if (instance->IsClosing()) {
        // The end of its close would hide the new popup and drop its listeners, so it leaves for good.
        SetRecyclable(*instance, false);
        return CreateInstance();
    }
    // Creating a recyclable popup again while it is open takes over the same view instead of
    // adding another.
    instance->Recycle();
    return *instance;
}

} // namespace Talvek::Navigation
