#include "framework/ui/navigation/ScreenData.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "engine/base/Lifetime.h"

namespace Talvek::Navigation {
namespace {

// The data of a screen is most often a static, which outlives a run, and the next run warms it up again. A screen
// counts as shown only in the run that showed it, so one enrolment serves every screen, however many are made.
std::uint64_t endedRuns = 0;
const Engine::Lifetime::Enrolment fresh([] { ++endedRuns; });

} // namespace

ScreenData::ScreenData(std::string name, Engine::Template build, ScreenOptions options)
    : Name(std::move(name)),
      Template(std::move(build)),
      Recyclable(options.recyclable),
      WarmUp(options.warmUp),
      Hooks(std::move(options.hooks)) {}

bool ScreenData::CanShow(const ScreenParameters& parameters) const {
    return Template && std::ranges::all_of(Hooks, [&](const auto& hook) { return hook->Check(*this, parameters); });
}

void ScreenData::Warm() {
    if (Template && shownInRun != endedRuns && !HasLiveInstance()) {
        CreateInstance().Object().SetActive(false);
    }
}

void ScreenData::Show(ScreenParameters parameters) {
    if (!Template) {
        return;
    }
    if (std::exchange(shownInRun, endedRuns) == endedRuns && HasLiveInstance()) {
        if (Recyclable) {
            instance->Recycle();
        } else {
            Hide();
        }
    }
    ScreenView& view = HasLiveInstance() ? *instance : CreateInstance();
    view.SetScreenParameters(std::move(parameters));
    view.Show();
}

void ScreenData::Hide() {
    if (HasLiveInstance()) {
        instance->Hide();
    }
}

ScreenView& ScreenData::CreateInstance() {
    auto& object = Engine::Instantiate([this](Engine::SceneObject& root) {
        Template(root);
        root.SetName(fmt::format("[Screen] {0}", Name));
        auto& view = root.GetOrAdd<ScreenView>();
        view.SetName(Name);
        view.Recyclable = Recyclable;
        instance = view;
    });
    return object.Require<ScreenView>();
}

} // namespace Talvek::Navigation
