/*
 * Exercises the choice of the language, the lookup of texts with their fallbacks and plurals, and
 * the merging of downloaded texts. Most tests build their own manager, often from the same four
 * languages, whose order decides the last fallback. The others go through the shared instance,
 * which the free Localize functions use and which announces its language when it is first created.
 * A listener for that announcement therefore has to subscribe before the first access. Downloads
 * come from a local test server, and the tests run frames until the answers are in.
 */
#include "framework/online/localization/LocalizationManager.h"

#include <cstdlib>

#include "engine/system/storage/Preferences.h"
#include "framework/online/localization/LocalizationExtension.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestServer.h"

namespace Talvek::Localization {
namespace {

using enum DeviceLanguage;

// French comes first and is thus the last resort for languages and texts. English is there both
// without a region and as "US", so a general and a regional language can be told apart.
LocalizationConfig FourLanguages() {
    LocalizationConfig config;
    config.Languages = {std::make_shared<Language>(French), std::make_shared<Language>(English),
                        std::make_shared<Language>(English, "US"), std::make_shared<Language>(Spanish)};
    return config;
}

using LocalizationManagerTest = Testing::EngineTest;

TEST_F(LocalizationManagerTest, StartsInTheSavedLanguageElseTheDevicesElseTheFirst) {
    struct Case {
        int saved;
        const char* device;
        int expected;
    };
    // The ids are 1 for French, 2 for English, 3 for Spanish and 8 for US English; a saved 0
    // stands for no choice. The saved 6 is not among the four, so the device decides, and es_MX
    // finds plain Spanish for lack of a Mexican one. Portuguese and Hindi match nothing and give
    // the first language.
    for (const auto& [saved, device, expected] :
         {Case{3, "en_US", 3}, {0, "en_US", 8}, {0, "en_GB", 2}, {6, "es_MX", 3}, {0, "pt_BR", 1}, {0, "hi_IN", 1}}) {
        Engine::Preferences::SetInt("_saved_language_", saved);
        setenv("LC_ALL", device, 1);

        const LocalizationManager manager(FourLanguages);

        EXPECT_EQ(manager.GetCurrentLanguage()->LanguageId, expected) << device;
        // The language found is saved in turn, even if it came from the device or the fallback.
        EXPECT_EQ(Engine::Preferences::GetInt("_saved_language_"), expected);
    }
}

TEST_F(LocalizationManagerTest, TheBuiltInTextsNeedNoSetUp) {
    std::vector<std::string> titles;
    const auto following = LocalizationManager::OnSystemLanguageChanged.Subscribe(
        [&] { titles.push_back(Localize("comeBack.week.title")); });

    // Creating the instance raises the event for the first time, which gives titles[0].
    auto& manager = LocalizationManager::Instance();
    EXPECT_TRUE(manager.SetCurrentLanguage(1));
    // Choosing the current language again, or an unknown id, returns false and raises no event.
    EXPECT_FALSE(manager.SetCurrentLanguage(1));
    EXPECT_FALSE(manager.SetCurrentLanguage(99));
    // Removing the current language makes the manager switch back, which gives the third title.
    manager.RemoveLanguage(1);

    ASSERT_EQ(titles.size(), 3);
    EXPECT_NE(titles[0], "comeBack.week.title");
    EXPECT_NE(titles[1], titles[0]);
    EXPECT_EQ(titles[2], titles[0]);
}

TEST_F(LocalizationManagerTest, AMissingTextFallsBackToTheGeneralThenTheFirstLanguage) {
    LocalizationManager manager(FourLanguages);
    manager.GetLanguage(French)->AddTranslations(R"({"a":"fr","b":"fr","c":"fr"})", true);
    manager.GetLanguage(English)->AddTranslations(R"({"a":"en","b":"en"})", true);
    manager.GetLanguage(English, "US")->SetTranslation("a", "us");

    EXPECT_EQ(manager.Localize("a"), "us");
    // US English has no "b", so plain English is asked before the first language.
    EXPECT_EQ(manager.Localize("b"), "en");
    EXPECT_EQ(manager.Localize("c"), "fr");
    EXPECT_FALSE(manager.HasLocalization("c"));
    // Unlike HasLocalization(), this also counts a text that only the first language has.
    EXPECT_TRUE(manager.HasLocalization2("c"));

    // By default a text that is found nowhere shows as its key.
    EXPECT_EQ(manager.Localize("d"), "d");
    EXPECT_FALSE(manager.HasLocalization2("d"));
    manager.Config.DefaultBehaviour = LocalizeDefaultBehaviour::CustomString;
    EXPECT_EQ(manager.Localize("d"), "<missing translation>");
    manager.Config.DefaultBehaviour = LocalizeDefaultBehaviour::EmptyString;
    EXPECT_EQ(manager.Localize("d"), "");
}

TEST_F(LocalizationManagerTest, TheFirstNumberDecidesOnThePlural) {
    LocalizationManager manager;
    manager.GetCurrentLanguage()->AddTranslations(R"({"one":"one {0}","many":"many {0}"})", true);

    // The first parameter that is a number, or a text that reads as one, decides: {"Ann", 3} is
    // plural because of the 3, {1, 5} singular because of the 1. Here 0 is singular and 1.5
    // plural. Without a number the singular is taken, and without parameters the placeholder
    // stays.
    const std::vector<std::pair<Engine::ValueList, std::string>> cases{
        {{0}, "one 0"},           {{1, 5}, "one 1"},    {{1.5}, "many 1.5"}, {{"2"}, "many 2"},
        {{"Ann", 3}, "many Ann"}, {{"Ann"}, "one Ann"}, {{}, "one {0}"},
    };
    for (const auto& [parameters, text] : cases) {
        EXPECT_EQ(manager.Localize("one", "many", parameters), text);
    }
    // An empty plural key leaves the singular in use, even for 2.
    EXPECT_EQ(manager.Localize("one", "", {2}), "one 2");
}

TEST_F(LocalizationManagerTest, DownloadsAreMergedOnceForEachVersion) {
    Testing::TestServer server;
    const auto serve = [&](const std::string& path, const char* body) {
        Testing::TestServer::Reply reply;
        reply.body = body;
        server.On(path, reply);
    };
    serve("/French.json", R"({"a":"nouveau"})");
    serve("/EnglishUS.json", R"({"a":"new","b":7})");
    // Valid JSON, but an array instead of an object with texts, so it is refused and Spanish keeps
    // its old text.
    serve("/Spanish.json", "[1]");
    LocalizationManager manager(FourLanguages);
    manager.GetCurrentLanguage()->SetTranslation("a", "old");
    manager.GetLanguage(Spanish)->SetTranslation("a", "viejo");
    manager.Config.ExternalFilesUrl = server.Url("/{0}.json?ver={1}");
    manager.Config.ExternalFilesVersion = 5;
    int changes = 0;
    manager.OnLanguageChanged.Connect([&] { ++changes; });

    manager.LoadExternalFiles(true);
    manager.LoadExternalFiles(true);
    Wait(1);

    // One request for each of the four languages; the second call asks for nothing, as this
    // version is already being loaded.
    ASSERT_EQ(server.Requests().size(), 4);
    EXPECT_EQ(server.Requests()[0].fields.at("ver"), "5");
    // The event comes once, although the files of two languages are merged.
    EXPECT_EQ(changes, 1);
    // The number 7 in the file is taken over as the text "7".
    EXPECT_EQ(manager.Localize("a") + manager.Localize("b"), "new7");
    EXPECT_EQ(manager.Localize("a", *manager.GetLanguage(French), {}), "nouveau");
    EXPECT_EQ(manager.Localize("a", *manager.GetLanguage(Spanish), {}), "viejo");
    EXPECT_EQ(log.Take("LoadExternalFile() locale=es error="), 1);
    // The server has no file for plain English, so that download fails.
    EXPECT_EQ(log.Take("LoadExternalFile() locale=en error="), 1);

    manager.GetCurrentLanguage()->SetTranslation("a", "mine");
    // Only a new version makes the manager download again.
    ++manager.Config.ExternalFilesVersion;
    manager.LoadExternalFiles(false);
    Wait(1);
    // With false, a text that is already there wins over the downloaded "new".
    EXPECT_EQ(manager.Localize("a"), "mine");
    EXPECT_EQ(log.Take("LoadExternalFile()"), 2);
}

TEST_F(LocalizationManagerTest, ADownloadPastItsCapIsLeftOutWithAWarning) {
    Testing::TestServer server;
    // The body has 18 bytes before the padding, 2 << 20 = 2,097,152 spaces and 2 bytes after them:
    // 2,097,172 in all, just over the cap.
    server.On("/texts.json", {.body = R"({"a":"new","pad":")" + std::string(2 << 20, ' ') + "\"}"});
    LocalizationManager manager(FourLanguages);
    manager.GetCurrentLanguage()->SetTranslation("a", "old");
    manager.Config.ExternalFilesUrl = server.Url("/texts.json");

    manager.LoadExternalFiles(true);
    Wait(1);

    EXPECT_EQ(manager.Localize("a"), "old");
    // The address has no {0}, so the four languages ask for the same file and each one warns.
    EXPECT_EQ(log.Take("error=the file takes 2097172 bytes, more than the 2 MB that it may"), 4);
}

TEST_F(LocalizationManagerTest, ACurrencyFindsACulture) {
    LocalizationManager manager(FourLanguages);
    manager.SetCurrentLanguage(1);

    EXPECT_EQ(manager.GetCultureInfo().DecimalSeparator(), ",");
    EXPECT_EQ(manager.GetCultureInfoFromCurrency("eur").value().Name(), "fr-FR");
    // The culture need not belong to a configured language, as none of the four is Japanese.
    EXPECT_EQ(manager.GetCultureInfoFromCurrency("JPY").value().Name(), "ja-JP");
    EXPECT_FALSE(manager.GetCultureInfoFromCurrency("???"));
}

TEST_F(LocalizationManagerTest, ASecondRunHasTheLanguagesThatTheFirstRemovedAndAnnouncesItsStart) {
    LocalizationManager::Instance().RemoveLanguage(1);
    ASSERT_FALSE(LocalizationManager::Instance().GetLanguage(French));

    Restart();
    std::vector<DeviceLanguage> announced;
    // Subscribed after Restart() but before Instance() is used again, since creating the instance
    // is what raises the event.
    const auto following =
        LocalizationManager::OnSystemLanguageChanged.Subscribe([&](DeviceLanguage name) { announced.push_back(name); });
    const auto french = LocalizationManager::Instance().GetLanguage(French);
    ASSERT_TRUE(french);
    EXPECT_THAT(announced, testing::ElementsAre(English));
    EXPECT_TRUE(LocalizationManager::Instance().SetCurrentLanguage(french));
    EXPECT_EQ(Localize("comeBack.week.title"), french->GetTranslation("comeBack.week.title"));
}

TEST_F(LocalizationManagerTest, OnlyTheCurrentLanguagesOwnTextBeatsAGivenDefault) {
    auto& manager = LocalizationManager::Instance();
    manager.GetLanguage(English)->SetTranslation("fallback", "text");
    manager.GetLanguage(French)->AddTranslations(R"({"blank":" ","own":"le {0}"})", true);
    manager.SetCurrentLanguage(1);

    // The English text would serve as a fallback for Localize(), but a given default goes before
    // it.
    EXPECT_EQ(LocalizeOrDefault("fallback", "default"), "default");
    // A text of mere spaces counts as missing.
    EXPECT_EQ(LocalizeOrDefault("blank", "default"), "default");
    EXPECT_EQ(LocalizeOrDefault("own", "default", {"mot"}), "le mot");
}

} // namespace
} // namespace Talvek::Localization
