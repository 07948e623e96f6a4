/*
 * Starts the settings from what an older store holds, flips them and checks the audio volumes and
 * the saved JSON, then reads a value from another old store that keeps its data in one preference.
 */
#include "game/core/settings/SettingsServices.h"

#include "engine/system/media/Audio.h"
#include "engine/system/storage/Preferences.h"
#include "game/core/Services.h"
#include "tests/game/core/RulesTest.h"

namespace Zelto {
namespace {

using Engine::Audio::Category;
using Settings = Testing::RulesTest;

TEST_F(Settings, AreTakenOverAppliedAndSaved) {
    Services::ObsoleteFilePersistenceManager_User().Set(
        "___settings___", Engine::ParseJson(R"({"Settings":{"setting_toggle_sfx":false}})"));
    SettingsServices& settings = Services::SettingsServices();
    EXPECT_EQ(Engine::Audio::Volume(Category::Sfx), 0);
    // The old data does not mention music, which therefore starts switched on.
    EXPECT_EQ(Engine::Audio::Volume(Category::Music), 1);

    settings.ToggleSetting(SettingsServices::ToggleMusicId);
    settings.ToggleSetting(SettingsServices::ToggleSfxId);
    EXPECT_EQ(Engine::Audio::Volume(Category::Music), 0);
    EXPECT_EQ(Engine::Preferences::GetString("___settings___"),
              R"({"Settings":{"setting_toggle_music":false,"setting_toggle_sfx":true}})");

    // Builds the services anew. The old store was given false for the effects, so true has to come
    // from the saved toggle.
    Services::Init();
    EXPECT_TRUE(Services::SettingsServices().IsSettingOn(SettingsServices::ToggleSfxId));
}

TEST_F(Settings, AnOldStoreIsReadFromItsOnePreference) {
    Engine::Preferences::SetString("talvekPersistence/PlayerPrefKeySecondsWithoutAd/memory_jsonTextSerializer/all_data",
                                   R"({"DataByKey":{"seconds":{"Item1":{},"Item2":42}}})");
    // The 0 is the fallback, so 42 shows that Item2 was found in the stored text.
    EXPECT_EQ(Services::ObsoletePreferencesPersistenceManager_Ad_SecondsWithoutAd().GetData("seconds", 0), 42);
}

} // namespace
} // namespace Zelto
