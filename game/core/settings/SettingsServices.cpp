/*
 * Keeps the on/off settings in one saved map and turns the music and sound volumes to match. A
 * toggle changes the map, applies it to the audio and then saves it whole under a single key.
 */
#include "game/core/settings/SettingsServices.h"

#include "engine/system/media/Audio.h"
#include "game/core/progress/StoreAccess.h"

namespace Zelto {
namespace {

constexpr const char* SettingsKey = "___settings___";

} // namespace

SettingsServices::SettingsServices(Talvek::Persistence::IPersistenceManager& persistenceManager,
                                   Talvek::Persistence::IPersistenceManager& oldPersistenceManager)
    : persistenceManager(persistenceManager),
      settingsData(ReadOrMigrate<SettingsData>(persistenceManager, oldPersistenceManager, SettingsKey)
                       .value_or(SettingsData{{{ToggleHapticId, true}, {ToggleMusicId, true}, {ToggleSfxId, true}}})) {
    // Puts the saved choices into effect at once, without waiting for a toggle.
    Apply();
}

bool SettingsServices::IsSettingOn(const std::string& settingId) const {
    const auto found = settingsData.Settings.find(settingId);
    return found == settingsData.Settings.end() || found->second;
}

void SettingsServices::ToggleSetting(const std::string& settingId) {
    // An id not yet in the map counts as on, so its first toggle stores false.
    settingsData.Settings.insert_or_assign(settingId, !IsSettingOn(settingId));
    Apply();
    persistenceManager.Set(SettingsKey, settingsData);
}

void SettingsServices::Apply() const {
    Engine::Audio::SetVolume(Engine::Audio::Category::Music, IsSettingOn(ToggleMusicId) ? 1 : 0);
    Engine::Audio::SetVolume(Engine::Audio::Category::Sfx, IsSettingOn(ToggleSfxId) ? 1 : 0);
}

} // namespace Zelto
