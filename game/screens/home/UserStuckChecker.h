#pragma once

#include "engine/scene/Component.h"

namespace Zelto {

/// Reports a player who has seen every question that is open to them, once for each furthest quiz.
class UserStuckChecker : public Engine::Component {
public:
    /// Only the first call counts.
    void CheckUserStuck();

private:
    bool hasChecked = false;
};

} // namespace Zelto
