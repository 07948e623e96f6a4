#pragma once

#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"

namespace Talvek::Navigation {

/// Receives the back key while its object holds the most recently enabled handler.
class BackButtonHandler : public Engine::Component {
public:
    /// The enabled handlers, oldest first.
    [[nodiscard]] static const std::vector<Engine::Ref<BackButtonHandler>>& Handlers();
    [[nodiscard]] static Engine::Ref<Engine::SceneObject> GetFocusedObject();

    static inline Engine::Event<> OnListChanged;
    static inline const Engine::Lifetime::Enrolment freshEvents{[] { OnListChanged.Clear(); }};

    Engine::Event<> OnBack;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
};

} // namespace Talvek::Navigation
