/*
 * Declares the verdict on the player that other code reads through IUserQualifierManager, and the
 * class that reaches it. The verdict lives in a small record loaded at construction; once Init has
 * subscribed to the motor, a hint that the player takes can change it and has it saved. Before
 * Init, the queries answer from the loaded record.
 */
#pragma once

#include <tuple>

#include "engine/base/Event.h"
#include "engine/base/Record.h"
#include "framework/core/analytics/ITrackerManager.h"
#include "framework/core/persistence/IPersistenceManager.h"
#include "game/core/tuning/UserQualifierConfig.h"

namespace Zelto {

class GameMotor;
class IQuestionManager;
struct GivenHint;

class IUserQualifierManager {
public:
    virtual ~IUserQualifierManager() = default;

    [[nodiscard]] virtual bool IsUserBad() const = 0;
    [[nodiscard]] virtual bool IsUserGood() const = 0;
};

/// Counts the hints that the player takes, and marks one who needs many.
class UserQualifierManager : public IUserQualifierManager {
public:
    UserQualifierManager(const UserQualifierConfig& userQualifierConfig, const IQuestionManager& questionManager,
                         Engine::Ref<Talvek::Tracker::ITrackerManager> tracker,
                         Talvek::Persistence::IPersistenceManager& persistenceManager);
    // Not copyable, because the subscription calls back this very object.
    UserQualifierManager(const UserQualifierManager&) = delete;
    UserQualifierManager& operator=(const UserQualifierManager&) = delete;

    /// Apart from the constructor because the motor needs this object first.
    void Init(GameMotor& motor);

    [[nodiscard]] bool IsUserBad() const override { return persistentData.IsBad; }
    // Nothing here finds a player good, so a false IsUserBad does not imply it.
    [[nodiscard]] bool IsUserGood() const override { return false; }

private:
    struct UserQualifierManagerPersistentData {
        int TakenHint = 0;
        bool IsBad = false;

        static constexpr auto Fields() {
            return std::tuple{Engine::Field{"TakenHint", &UserQualifierManagerPersistentData::TakenHint},
                              Engine::Field{"IsBad", &UserQualifierManagerPersistentData::IsBad}};
        }
    };

    void HandleHintGiven(const GivenHint& given);

    const UserQualifierConfig& userQualifierConfig;
    const IQuestionManager& questionManager;
    // May be null; HandleHintGiven then reports nothing but still counts.
    Engine::Ref<Talvek::Tracker::ITrackerManager> tracker;
    Talvek::Persistence::IPersistenceManager& persistenceManager;
    UserQualifierManagerPersistentData persistentData;
    // Declared last and so destroyed first, while the data that HandleHintGiven writes still
    // exists.
    Engine::Subscription hintGiven;
};

} // namespace Zelto
