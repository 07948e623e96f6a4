/*
 * Merges settings from an ordered list of sources and keeps the fetchable ones up to date. Sources
 * are added first; Initialize then starts their fetches and the ticks, and each finished fetch
 * comes back through HandleFetched. Initialization succeeds once every mandatory source has
 * fetched successfully at least once, while HandleTick reports a timeout and starts the fetches
 * that are due. Lookups go through the sources in list order, so the first one holding a key wins.
 */
#include "framework/online/config/RemoteConfigManager.h"

#include <algorithm>
#include <utility>

#include "engine/base/Lifetime.h"
#include "engine/ui/loop/FrameLoop.h"
#include "framework/core/providers/TickProvider.h"
#include "framework/core/providers/TimeProvider.h"
#include "framework/core/utilities/TypeName.h"

namespace Talvek::RemoteConfig {
namespace {

std::shared_ptr<RemoteConfigManager> replacement;
std::unique_ptr<RemoteConfigManager> made;

// Once both are dropped, the next Instance() builds a manager without sources that has not been
// initialized.
const Engine::Lifetime::Enrolment fresh([] {
    replacement.reset();
    made.reset();
});

} // namespace

RemoteConfigManager& RemoteConfigManager::Instance() {
    // A replacement hides the manager made here but does not destroy it, so SetInstance with null
    // brings that one back.
    if (replacement) {
        return *replacement;
    }
    if (!made) {
        made = std::make_unique<RemoteConfigManager>(std::make_shared<Utilities::ManagedTimeProvider>(),
                                                     Utilities::EngineTickProvider::Instance());
    }
    return *made;
}

void RemoteConfigManager::SetInstance(std::shared_ptr<RemoteConfigManager> manager) {
    replacement = std::move(manager);
}

RemoteConfigManager::RemoteConfigManager(std::shared_ptr<Utilities::ITimeProvider> timeProvider,
                                         Engine::Ref<Utilities::ITickProvider> tickProvider)
    : timeProvider(std::move(timeProvider)) {
    SetTickProvider(std::move(tickProvider));
}

// This only subscribes; the ticks are started by Initialize. A null provider leaves the manager
// without ticks, and so without timeouts or periodic fetches.
void RemoteConfigManager::SetTickProvider(Engine::Ref<Utilities::ITickProvider> value) {
    tickProvider = std::move(value);
    tick =
        tickProvider ? tickProvider->OnTick.Subscribe(this, &RemoteConfigManager::HandleTick) : Engine::Subscription();
}

void RemoteConfigManager::AddSource(std::shared_ptr<IRemoteConfigSource> source, bool isPriorityHigh) {
    // The warning does not stop the add. Lookups will use a late source, but once Initialize has
    // copied the list for its fetch loop, nothing here schedules a fetch for it.
    if (isInitializing || isInitialized) {
        Engine::Log::Warning(
            "RemoteConfigManager - AddSource() - You must call AddSource() before Initialize() method.");
    }
    // A duplicate has to be turned away before the events are connected, or one fetch would be
    // handled twice.
    if (!source || std::ranges::find(sources, source) != sources.end()) {
        return;
    }
    if (const auto fetchable = std::dynamic_pointer_cast<IFetchableRemoteConfigSource>(source)) {
        fetchable->OnFetched.Connect(*this, &RemoteConfigManager::HandleFetched);
        fetchable->OnDeserializationFailed.Connect(*this, [this](const auto& error, const auto& type) {
            OnRemoteConfigDeserializationFailed.Raise(error, type);
        });
        // HandleFetched uses the entry it finds without a null check, so the entry must exist
        // before the source can finish a fetch.
        fetchableSources.emplace_back(std::make_shared<Fetchable>())->source = fetchable;
    }
    IRemoteConfigSource& added = *source;
    // Adding A, then B with high priority, then C gives B, A, C. Of two high ones, the later comes
    // first.
    sources.insert(isPriorityHigh ? sources.begin() : sources.end(), std::move(source));
    OnSourceAdded.Raise(added);
}

void RemoteConfigManager::Initialize(OnInitializedDelegate callback, float timeout) {
    if (sources.empty()) {
        Engine::Log::Warning("RemoteConfigManager - Initialize() - You must add at least one remote config source");
    }
    // Without sources the callback hears success, but isInitialized stays false, so sources can
    // still be added and Initialize called again.
    if (sources.empty() || isInitialized) {
        if (callback) {
            callback(true);
        }
        return;
    }

    if (callback) {
        initCallbacks.push_back(std::move(callback));
    }
    // The first caller's deadline holds for those who join. Calls at 0 s with a timeout of 5 and
    // at 2 s with 10 both time out at 5 s.
    initTimeoutDt = initTimeoutDt.value_or(FromNow(timeout));
    if (std::exchange(isInitializing, true)) {
        return;
    }

    // When no source is mandatory, this completes initialization at once, before the first fetch
    // has started.
    CheckInitialized();
    // A listener may add a source meanwhile, so this loop and the tick's walk a copy.
    for (const auto& fetchable : std::vector(fetchableSources)) {
        ScheduleAndFetch(*fetchable);
    }
    if (tickProvider) {
        tickProvider->StartTick();
    }
}

void RemoteConfigManager::SetFetchInterval(IFetchableRemoteConfigSource& source, float fetchInterval) {
    const auto fetchable = Find(source);
    // Without a scheduled fetch the new interval is ignored. Otherwise the wait restarts: 50 s
    // into a 60 s interval, a change to 30 makes the next fetch due at 80 s.
    if (fetchInterval > 0 && source.AutoFetching() && fetchable && fetchable->nextFetch) {
        source.SetFetchInterval(fetchInterval);
        fetchable->nextFetch = FromNow(fetchInterval);
    }
}

std::string RemoteConfigManager::GetValue(const std::string& key, std::string_view defaultValue) const {
    for (const auto& source : sources) {
        if (auto value = source->TryGetValue(key)) {
            return std::move(*value);
        }
    }
    return std::string(defaultValue);
}

ConfigValues RemoteConfigManager::GetAllValues(std::string_view prefix) const {
    ConfigValues all;
    for (const auto& source : sources) {
        // merge keeps keys that are already present, so earlier sources win: x=1 followed by x=2
        // and y=3 gives x=1 and y=3.
        all.merge(source->GetValues());
    }
    std::erase_if(all, [&](const auto& entry) { return entry.first.empty() || !entry.first.starts_with(prefix); });
    return all;
}

std::string RemoteConfigManager::GetAllValuesJson() const {
    return Engine::ToJson(GetAllValues());
}

std::shared_ptr<RemoteConfigManager::Fetchable> RemoteConfigManager::Find(
    const IFetchableRemoteConfigSource& source) const {
    const auto found =
        std::ranges::find(fetchableSources, &source, [](const auto& each) { return each->source.get(); });
    return found == fetchableSources.end() ? nullptr : *found;
}

Engine::DateTime RemoteConfigManager::FromNow(float seconds) const {
    return timeProvider->Now() + Engine::FromSeconds(seconds);
}

void RemoteConfigManager::ScheduleAndFetch(Fetchable& fetchable) {
    if (fetchable.source->AutoFetching()) {
        // Set before the fetch, so the interval counts from its start, and retries through Fetch
        // leave the schedule alone.
        fetchable.nextFetch = FromNow(fetchable.source->FetchInterval());
    }
    Fetch(fetchable);
}

void RemoteConfigManager::Fetch(Fetchable& fetchable) {
    // Tells HandleFetched whether the source is reporting from within its own Fetch call or later.
    fetchable.isInsideFetch = true;
    Engine::Log::Guard([&] { fetchable.source->Fetch(); });
    fetchable.isInsideFetch = false;
}

void RemoteConfigManager::HandleFetched(IFetchableRemoteConfigSource& source, bool success) {
    OnSourceFetched.Raise(source, success);

    const auto fetchable = Find(source);
    // Readiness is never taken back by a later failure, and an optional source becomes ready even
    // when its fetch fails.
    fetchable->isReady = fetchable->isReady || success || !source.IsMandatory();
    if (fetchable->isReady) {
        CheckInitialized();
    } else if (fetchable->isInsideFetch) {
        // Fetching again from here would recurse for as long as the source keeps failing.
        Engine::FrameLoop::Defer(Engine::Bind(this, [this, fetchable] { Fetch(*fetchable); }));
    } else {
        // A mandatory source is retried without a pause until it succeeds, even after the timeout
        // has been reported.
        Fetch(*fetchable);
    }
}

void RemoteConfigManager::HandleTick() {
    const Engine::DateTime now = timeProvider->Now();
    if (isInitializing && initTimeoutDt && now >= *initTimeoutDt) {
        DispatchInitCallback(false);
    }
    for (const auto& fetchable : std::vector(fetchableSources)) {
        if (fetchable->nextFetch && now >= *fetchable->nextFetch && fetchable->source->AutoFetching()) {
            // The next time is counted from now, so missed intervals are not made up: after a 35 s
            // stall, a 10 s interval gives one fetch.
            ScheduleAndFetch(*fetchable);
        }
    }
}

void RemoteConfigManager::CheckInitialized() {
    const auto isAwaited = [](const auto& each) { return each->source->IsMandatory() && !each->isReady; };
    if (isInitializing && std::ranges::none_of(fetchableSources, isAwaited)) {
        DispatchInitCallback(true);
    }
}

void RemoteConfigManager::DispatchInitCallback(bool success) {
    if (DebugLogsEnabled) {
        Engine::Log::Info("RemoteConfigManager - DispatchInitCallback() - success={}", success);
    }
    // The list is emptied before anything runs, so a callback may call Initialize without
    // disturbing the loop below, and nobody is told twice.
    const auto callbacks = std::exchange(initCallbacks, {});
    initTimeoutDt.reset();
    // After a timeout isInitializing stays true, so a later success still raises OnInit. The flags
    // change before the listeners run, so an Initialize call from one of them is answered at once.
    if (success) {
        isInitializing = false;
        isInitialized = true;
        OnInit.Raise();
    }
    for (const auto& callback : callbacks) {
        Engine::Log::Guard([&] { callback(success); });
    }
}

void RemoteConfigManager::ReportUnreadable(const std::exception& error, const std::type_info& type) const {
    Engine::Log::Warning("RemoteConfigManager - GetValue() - Deserialization failed, type={} error={}",
                         Utilities::TypeName(type), error.what());
    // AddSource relays the sources' own failures to this same event, so one listener hears both
    // kinds.
    OnRemoteConfigDeserializationFailed.Raise(error, type);
}

} // namespace Talvek::RemoteConfig
