#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/base/Record.h"
#include "framework/core/persistence/IPersistenceManager.h"

namespace Zelto {

class ISettingsServices {
public:
    virtual ~ISettingsServices() = default;

    [[nodiscard]] virtual bool IsSettingOn(const std::string& settingId) const = 0;
    virtual void ToggleSetting(const std::string& settingId) = 0;
};

/// The player's on/off settings, which it applies to the audio. A setting is on until it is turned off.
class SettingsServices final : public ISettingsServices {
public:
    static constexpr const char* ToggleHapticId = "setting_toggle_haptic";
    static constexpr const char* ToggleMusicId = "setting_toggle_music";
    static constexpr const char* ToggleSfxId = "setting_toggle_sfx";

    /// Settings that only `oldPersistenceManager` holds are taken over.
    SettingsServices(Talvek::Persistence::IPersistenceManager& persistenceManager,
                     Talvek::Persistence::IPersistenceManager& oldPersistenceManager);

    [[nodiscard]] bool IsSettingOn(const std::string& settingId) const override;
    void ToggleSetting(const std::string& settingId) override;

private:
    struct SettingsData {
        std::map<std::string, bool> Settings;

        static constexpr auto Fields() { return std::tuple{Engine::Field{"Settings", &SettingsData::Settings}}; }
    };

    void Apply() const;

    Talvek::Persistence::IPersistenceManager& persistenceManager;
    SettingsData settingsData;
};

} // namespace Zelto
