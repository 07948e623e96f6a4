#pragma once

#include <map>
#include <string>

#include "framework/ui/navigation/ScreenData.h"

namespace Talvek::Navigation {

/// Shows a screen when its scene starts.
class ScreenLoader : public Engine::Component {
public:
    Engine::Ref<ScreenData> ScreenToLoad;
    std::map<std::string, std::string> Parameters;

private:
    void OnStart() override {
        UIView::ShowScreen(ScreenToLoad, ScreenParameters(Parameters.begin(), Parameters.end()));
    }
};

} // namespace Talvek::Navigation
