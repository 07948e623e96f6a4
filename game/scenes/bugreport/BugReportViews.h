/*
 * Declares the builders that serve the bug report's manager as templates.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace Zelto {

void BuildBugReportForm(Engine::SceneObject& root);
void BuildBugReportToast(Engine::SceneObject& root);

} // namespace Zelto
