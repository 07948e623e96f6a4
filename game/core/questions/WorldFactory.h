/*
 * Declares the step that turns an id and a list of built quizzes into a world, behind an interface
 * so that callers need not know the unlock rules.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/core/persistence/IPersistenceManager.h"
#include "game/core/questions/World.h"

namespace Zelto {

class IWorldFactory {
public:
    virtual ~IWorldFactory() = default;

    [[nodiscard]] virtual WorldPtr Create(const std::string& worldId, std::vector<QuizPtr> quizzes) = 0;
};

/// Makes each world with the unlock rule of its id.
class WorldFactory : public IWorldFactory {
public:
    explicit WorldFactory(Talvek::Persistence::IPersistenceManager& persistenceManager);

    [[nodiscard]] WorldPtr Create(const std::string& worldId, std::vector<QuizPtr> quizzes) override;

private:
    // Must outlive the factory and also the genius worlds made by it, whose checker keeps the same
    // reference.
    Talvek::Persistence::IPersistenceManager& persistenceManager;
};

} // namespace Zelto
