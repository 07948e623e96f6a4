#pragma once

#include "engine/scene/SceneObject.h"

/// The templates of what the application, rather than the game, has to say.
namespace Zelto {

void BuildConfirmPopup(Engine::SceneObject& root);
void BuildErrorPopup(Engine::SceneObject& root);
void BuildCguPopup(Engine::SceneObject& root);
void BuildAppRatePopup(Engine::SceneObject& root);
/// The object that shows the notice while an ad waits for the network.
void BuildNoInternetDisplayer(Engine::SceneObject& root);

} // namespace Zelto
