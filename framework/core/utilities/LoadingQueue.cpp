/*
 * Runs queued steps from the component's frame updates and reports progress by weight. OnStart
 * sums the weights and starts the clock; after that OnUpdate takes the next step whenever none is
 * current, and otherwise watches the current one's time-out. A step ends through SetItemComplete,
 * called by the step itself when it completes automatically or by its owner later, which frees the
 * place for the next. When the list runs dry the queue raises OnLoadingComplete and destroys
 * itself.
 */
#include "framework/core/utilities/LoadingQueue.h"

#include "engine/base/Format.h"
#include "engine/scene/Time.h"

namespace Talvek::Utilities {

void LoadingItem::Load() {
    // The clock starts before the action, so a slow action counts towards the step's execution
    // time and time-out.
    startTime = Engine::Time::RealNow();
    Progress = 0;
    if (Action) {
        Action();
    }
    if (AutoComplete) {
        OnComplete();
    }
}

void LoadingItem::OnComplete() const {
    if (LoadingQueue) {
        LoadingQueue->SetItemComplete();
    }
}

float LoadingItem::GetExecutionTime() const {
    return static_cast<float>(Engine::Time::RealNow() - startTime);
}

bool LoadingItem::CheckTimeout() {
    // The flag is exchanged last, so it is set only once the limit is reached: with a limit of 5,
    // 4.9 seconds gives false, 5 gives true, and every check after that false.
    return TimeoutDuration > 0 && GetExecutionTime() >= TimeoutDuration && !std::exchange(isTimedOut, true);
}

LoadingQueue& LoadingQueue::Create(Engine::SceneObject& owner) {
    return owner.Add<LoadingQueue>();
}

void LoadingQueue::AddItem(Engine::Action action, float weight, bool autoComplete, std::string name,
                           float timeoutDuration) {
    LoadingItem& item = *items.emplace_back(std::make_shared<LoadingItem>());
    item.LoadingQueue = this;
    item.Action = std::move(action);
    item.Weight = weight;
    item.AutoComplete = autoComplete;
    item.Name = std::move(name);
    item.TimeoutDuration = timeoutDuration;
}

void LoadingQueue::SetItemComplete() {
    if (!currentItem) {
        return;
    }
    loadedWeight += currentItem->Weight;
    // Its whole weight counts now, so its partial progress must not count as well.
    currentItem->Progress = 0;
    const float progress = GetProgress();
    if (DebugLogs) {
        Engine::Log::Write(
            Engine::Log::Level::Info,
            Engine::Format("LoadingQueue - SetItemComplete() itemTime={1:0.00} totalTime={2:0.00} => {3:P2} ({0})",
                           {currentItem->Name, currentItem->GetExecutionTime(), GetTotalTime(), progress}));
    }
    OnLoadingProgress.Raise(progress);
    // Cleared after the event, so listeners can still read the step's name with GetCurrentItem.
    currentItem = nullptr;
}

void LoadingQueue::SetItemProgress(float progress) {
    if (currentItem) {
        currentItem->Progress = progress;
        OnLoadingProgress.Raise(GetProgress());
    }
}

void LoadingQueue::Stop(bool dispatchOnComplete) {
    startTime.reset();
    items.clear();
    if (dispatchOnComplete) {
        OnLoadingComplete.Raise();
    }
}

float LoadingQueue::GetProgress() const {
    const float partial = currentItem ? currentItem->Weight * currentItem->Progress : 0;
    // With weights 1 and 3, the first done and the second at 0.5, this is (1 + 1.5) / 4 = 0.625.
    return targetWeight > 0 ? Engine::Clamp01((loadedWeight + partial) / targetWeight) : 0;
}

float LoadingQueue::GetTotalTime() const {
    return startTime ? static_cast<float>(Engine::Time::RealNow() - *startTime) : 0;
}

std::optional<std::string> LoadingQueue::GetCurrentItem() const {
    return currentItem ? std::optional(currentItem->Name) : std::nullopt;
}

void LoadingQueue::OnStart() {
    if (items.empty()) {
        return;
    }
    startTime = Engine::Time::RealNow();
    for (const auto& item : items) {
        targetWeight += item->Weight;
    }
    OnLoadingProgress.Raise(0);
}

void LoadingQueue::OnUpdate() {
    if (!IsRunning()) {
        return;
    }
    if (!currentItem) {
        LoadNextItem();
    } else if (const auto item = currentItem; item->CheckTimeout()) {
        // The local copy keeps the step, and so the name passed by reference, alive if a listener
        // completes it.
        OnLoadingTimeout.Raise(item->Name);
    }
}

void LoadingQueue::OnDestroy() {
    OnLoadingProgress.Clear();
    OnLoadingComplete.Clear();
    currentItem = nullptr;
    Stop(false);
}

void LoadingQueue::LoadNextItem() {
    if (targetWeight <= 0) {
        return;
    }
    if (items.empty()) {
        OnLoadingComplete.Raise();
        startTime.reset();
        Destroy();
        return;
    }
    // Held here too, because a step may complete inside its own action.
    const auto item = currentItem = std::move(items.front());
    items.pop_front();
    item->Load();
}

} // namespace Talvek::Utilities
