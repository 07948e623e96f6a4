#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace Talvek::Utilities {

class LoadingQueue;

/// One weighted step of a `LoadingQueue`.
class LoadingItem {
public:
    void Load();
    void OnComplete() const;
    [[nodiscard]] float GetExecutionTime() const;
    /// True once, when the step has outlived its time-out.
    bool CheckTimeout();

    Engine::Ref<Utilities::LoadingQueue> LoadingQueue;
    Engine::Action Action;
    float Weight = 1;
    float Progress = 0;
    bool AutoComplete = true;
    /// In seconds; 0 or less is none.
    float TimeoutDuration = 0;
    std::string Name = "undefined";

private:
    double startTime = 0;
    bool isTimedOut = false;
};

/// Runs weighted steps one after another, starting at most one a frame, and removes itself after the last.
class LoadingQueue : public Engine::Component {
public:
    /// Add the steps in the same frame: later ones run, but do not count in the total weight.
    static LoadingQueue& Create(Engine::SceneObject& owner);

    /// Without `autoComplete` the step stays current until `SetItemComplete`.
    void AddItem(Engine::Action action, float weight = 1, bool autoComplete = true, std::string name = "undefined",
                 float timeoutDuration = 0);
    /// Both do nothing while no step is current.
    void SetItemComplete();
    void SetItemProgress(float progress);
    /// For good; the steps that are left never run.
    void Stop(bool dispatchOnComplete);

    [[nodiscard]] float GetProgress() const;
    [[nodiscard]] float GetTotalTime() const;
    [[nodiscard]] std::optional<std::string> GetCurrentItem() const;
    [[nodiscard]] bool IsRunning() const { return startTime.has_value(); }

    bool DebugLogs = false;
    Engine::Event<float> OnLoadingProgress;
    Engine::Event<> OnLoadingComplete;
    /// Names a step that has outlived its time-out. That step stays current.
    Engine::Event<const std::string&> OnLoadingTimeout;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void LoadNextItem();

    std::deque<std::shared_ptr<LoadingItem>> items;
    std::shared_ptr<LoadingItem> currentItem;
    std::optional<double> startTime;
    float loadedWeight = 0;
    float targetWeight = 0;
};

} // namespace Talvek::Utilities
