#pragma once

#include "framework/core/persistence/IPersistenceManager.h"
#include "game/core/questions/World.h"

namespace Zelto {

/// Keeps a world open from the start.
class NeutralWorldUnlockedChecker : public IWorldUnlockedChecker {
public:
    [[nodiscard]] bool IsUnlocked(QuestionManager& /*questionManager*/, const GameConfig& /*gameConfig*/) override {
        return true;
    }
};

/// The celebrity world is open from the start too.
class CelebWorldUnlockedChecker : public NeutralWorldUnlockedChecker {};

/// Opens the genius world with the main world's last classic quiz, and keeps it open whatever the content becomes.
class GeniusWorldUnlockedChecker : public IWorldUnlockedChecker {
public:
    explicit GeniusWorldUnlockedChecker(Talvek::Persistence::IPersistenceManager& persistenceManager);

    [[nodiscard]] bool IsUnlocked(QuestionManager& questionManager, const GameConfig& gameConfig) override;

private:
    void SetIsUnlocked();

    Talvek::Persistence::IPersistenceManager& persistenceManager;
    bool isUnlocked;
};

} // namespace Zelto
