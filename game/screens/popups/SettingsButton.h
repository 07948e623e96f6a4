#pragma once

#include "framework/ui/navigation/PopupData.h"

namespace Zelto {

/// Opens the settings.
class SettingsButton : public Engine::Component {
public:
    void DisplaySettingsPopup() const;

    Engine::Ref<Talvek::Navigation::PopupData> settingsPopupData;
};

} // namespace Zelto
