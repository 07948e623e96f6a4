/*
 * Keeps the player's counters by id in memory and writes them through to the persistence manager.
 * After construction a counter changes only in SetCounter, which saturates the amount, tells that
 * id's listeners, saves the whole map and then reports to the tracker. Debts sit in a second map
 * under their own key: Owe records them, and PayOwed turns them into ordinary grants, at
 * construction or when called.
 */
#include "game/core/resources/CountableResourcesManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Saturate.h"
#include "engine/system/storage/Saves.h"
#include "game/core/progress/StoreAccess.h"
#include "game/core/tuning/GameConfig.h"

namespace Zelto {
namespace {

void RequireId(const std::string& countableId) {
    if (countableId.empty()) {
        throw std::invalid_argument("countableId cannot be null or empty.");
    }
}

} // namespace

CountableResourcesManager::CountableResourcesManager(const GameConfig& gameConfig,
                                                     Talvek::Persistence::IPersistenceManager& persistenceManager,
                                                     Talvek::Persistence::IPersistenceManager& oldPersistenceManager,
                                                     Engine::Ref<Talvek::Tracker::ITrackerManager> tracker)
    : persistenceManager(persistenceManager), tracker(std::move(tracker)) {
    if (auto saved =
            ReadOrMigrate<decltype(counterById)>(persistenceManager, oldPersistenceManager, PersistenceDataKey)) {
        counterById = std::move(*saved);
    } else {
        // A negative default is lifted to zero, so a configured -5 starts the counter at 0.
        counterById = {{SoftID, std::max(0, gameConfig.DefaultSoftAmount)},
                       {HardID, std::max(0, gameConfig.DefaultHardAmount)}};
        Save();
        TrackCounter(SoftID);
    }
    owedById = persistenceManager.GetData<std::optional<decltype(owedById)>>(OwedDataKey).value_or(owedById);
    // Comes after the counters are in place, because Add builds on the loaded amounts.
    PayOwed();
}

int CountableResourcesManager::GetCountableAmount(const std::string& countableId) const {
    const auto found = counterById.find(countableId);
    return found == counterById.end() ? 0 : found->second;
}

int CountableResourcesManager::GetCountableAmount(const CountableResource& resource) const {
    return GetCountableAmount(resource.Id);
}

bool CountableResourcesManager::CanAfford(const CountableResourceTuple& price) const {
    return GetCountableAmount(*price.Resource) >= price.Amount;
}

void CountableResourcesManager::Add(const std::string& countableId, int amount) {
    // A grant comes from tuning, a reminder or a link, none of which may take anything away.
    if (amount < 0) {
        Engine::Log::Warning("CountableResourcesManager - Add() - a grant of {} {} is refused", amount, countableId);
        return;
    }
    // Widened before the sum, so 2147483647 + 1 reaches SetCounter as 2147483648 and is held at
    // the int maximum.
    SetCounter(countableId, std::int64_t{GetCountableAmount(countableId)} + amount);
}

void CountableResourcesManager::Add(const CountableResourceTuple& reward) {
    Add(reward.Resource->Id, reward.Amount);
}

bool CountableResourcesManager::Remove(const std::string& countableId, int amount) {
    const auto found = counterById.find(countableId);
    // Holding 5, a removal of 7 fails and changes nothing, while one of 5 leaves 0. An id without
    // a counter fails as well.
    if (found == counterById.end() || found->second < amount) {
        return false;
    }
    SetCounter(countableId, std::int64_t{found->second} - amount);
    return true;
}

bool CountableResourcesManager::Use(const CountableResourceTuple& price) {
    return Remove(price.Resource->Id, price.Amount);
}

void CountableResourcesManager::Owe(const CountableResourceTuple& reward) {
    // Debts in the same resource add up: 10 owed and 15 more are kept as 25.
    owedById[reward.Resource->Id] = Engine::Saturate<int>(std::int64_t{owedById[reward.Resource->Id]} + reward.Amount);
    persistenceManager.Set(OwedDataKey, owedById);
}

void CountableResourcesManager::PayOwed() {
    if (owedById.empty()) {
        return;
    }
    // The counters and the debts share one file, so the batch makes them one write.
    const Engine::Saves::Batch batch;
    // The map is emptied before the first Add, so a listener that calls PayOwed from inside the
    // loop finds nothing to pay twice.
    for (const auto& [countableId, amount] : std::exchange(owedById, {})) {
        Add(countableId, amount);
    }
    // Without this, the next start would load the debts and pay them again.
    persistenceManager.Clear(OwedDataKey);
}

Engine::Subscription CountableResourcesManager::AddListener(const std::string& countableId,
                                                            CountableResourcesEventHandler handler) {
    RequireId(countableId);
    return eventHandlerByCountable[countableId].Subscribe(std::move(handler));
}

void CountableResourcesManager::RemoveListener(const std::string& countableId, Engine::Subscription& subscription) {
    RequireId(countableId);
    // Dropped before HasListeners is asked, so that the last listener's event can leave the map.
    subscription = {};
    if (!eventHandlerByCountable[countableId].HasListeners()) {
        eventHandlerByCountable.erase(countableId);
    }
}

void CountableResourcesManager::Save() {
    persistenceManager.Set(PersistenceDataKey, counterById);
}

void CountableResourcesManager::SetCounter(const std::string& countableId, std::int64_t amount) {
    const int held = counterById[countableId] = Engine::Saturate<int>(amount);
    if (const auto found = eventHandlerByCountable.find(countableId); found != eventHandlerByCountable.end()) {
        found->second.Raise(held);
    }
    // Save and TrackCounter read the map and not `held`, so when a listener has changed the
    // counter again, the newest amount is stored and reported.
    Save();
    TrackCounter(countableId);
}

void CountableResourcesManager::TrackCounter(const std::string& countableId) {
    if (tracker) {
        tracker->TrackUserProperty(fmt::format("countable_resource_{}", countableId),
                                   std::to_string(GetCountableAmount(countableId)));
    }
}

} // namespace Zelto
