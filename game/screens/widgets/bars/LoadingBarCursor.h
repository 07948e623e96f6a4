#pragma once

#include "game/screens/widgets/bars/LoadingBar.h"

namespace Zelto {

/// Keeps its object on a rectangle that moves with a bar, such as the fill.
class LoadingBarCursor : public Engine::Component {
public:
    Engine::Ref<LoadingBar> loadingBar;
    Engine::Ref<Engine::SceneObject> from;

private:
    void OnCreate() override { loadingBar->OnProgress.Connect(*this, &LoadingBarCursor::Follow); }
    void Follow() const;
};

} // namespace Zelto
