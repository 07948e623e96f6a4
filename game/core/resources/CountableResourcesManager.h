#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/base/Event.h"
#include "framework/core/analytics/ITrackerManager.h"
#include "framework/core/persistence/IPersistenceManager.h"
#include "game/core/resources/CountableResource.h"

namespace Zelto {

class GameConfig;

/// Hears the new amount.
using CountableResourcesEventHandler = std::function<void(int)>;

class ICountableResourcesManager {
public:
    virtual ~ICountableResourcesManager() = default;

    [[nodiscard]] virtual int GetCountableAmount(const CountableResource& resource) const = 0;
    virtual void Add(const CountableResourceTuple& reward) = 0;
    /// False, with nothing taken, when the player holds less.
    virtual bool Use(const CountableResourceTuple& price) = 0;
};

class ISavable {
public:
    virtual ~ISavable() = default;

    virtual void Save() = 0;
};

/// The player's coins and other counters, saved and reported after every change. A counter saturates, and no grant
/// takes it below zero.
class CountableResourcesManager : public ICountableResourcesManager, public ISavable {
public:
    static constexpr const char* PersistenceDataKey = "__CountableResourcesPersistenceDataKey__";
    static constexpr const char* SoftID = "soft";
    static constexpr const char* HardID = "hard";
    /// What the player has earned and not yet been paid, beside the counters so that one save changes both.
    static constexpr const char* OwedDataKey = "__OwedCountableResourcesPersistenceDataKey__";

    /// Counters that only `oldPersistenceManager` holds are taken over, and a debt that an earlier run left is paid.
    CountableResourcesManager(const GameConfig& gameConfig,
                              Talvek::Persistence::IPersistenceManager& persistenceManager,
                              Talvek::Persistence::IPersistenceManager& oldPersistenceManager,
                              Engine::Ref<Talvek::Tracker::ITrackerManager> tracker);

    [[nodiscard]] int GetCountableAmount(const std::string& countableId) const;
    [[nodiscard]] int GetCountableAmount(const CountableResource& resource) const override;
    [[nodiscard]] bool CanAfford(const CountableResourceTuple& price) const;
    [[nodiscard]] int SoftCounter() const { return GetCountableAmount(SoftID); }
    [[nodiscard]] int HardCounter() const { return GetCountableAmount(HardID); }

    /// Refuses a negative amount, with a warning.
    void Add(const std::string& countableId, int amount);
    void Add(const CountableResourceTuple& reward) override;
    void AddSoft(int amount) { Add(SoftID, amount); }
    void AddHard(int amount) { Add(HardID, amount); }

    bool Remove(const std::string& countableId, int amount);
    bool Use(const CountableResourceTuple& price) override;
    bool UseSoft(int amount) { return Remove(SoftID, amount); }
    bool UseHard(int amount) { return Remove(HardID, amount); }

    /// Keeps a reward that is earned now and paid later, so that a kill in between does not lose it.
    void Owe(const CountableResourceTuple& reward);
    /// Pays every debt, each exactly once.
    void PayOwed();

    /// Listens until the subscription ends or is removed. Both throw `std::invalid_argument` for an empty id.
    Engine::Subscription AddListener(const std::string& countableId, CountableResourcesEventHandler handler);
    void RemoveListener(const std::string& countableId, Engine::Subscription& subscription);

    void Save() final;

private:
    void SetCounter(const std::string& countableId, std::int64_t amount);
    void TrackCounter(const std::string& countableId);

    Talvek::Persistence::IPersistenceManager& persistenceManager;
    Engine::Ref<Talvek::Tracker::ITrackerManager> tracker;
    std::map<std::string, int> counterById;
    std::map<std::string, int> owedById;
    std::map<std::string, Engine::Event<int>> eventHandlerByCountable;
};

} // namespace Zelto
