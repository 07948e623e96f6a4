/*
 * Checks that components for text, images and objects follow the current language of the shared
 * LocalizationManager. The fixture fills that manager with a few texts, and each test changes the
 * language and reads what the component shows. Images and objects are read only after a frame has
 * passed, whereas a text is read right after the change. Where a language has nothing of its own,
 * the tests pin down what is shown instead.
 */
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Label.h"
#include "framework/online/localization/LocalizationManager.h"
#include "framework/online/localization/LocalizeImage.h"
#include "framework/online/localization/LocalizeObject.h"
#include "framework/online/localization/LocalizeText.h"
#include "tests/support/Fixtures.h"

namespace Talvek::Localization {
namespace {

constexpr int FrenchId = 1;
constexpr int EnglishId = 2;
constexpr int SpanishId = 3;

class LocalizedComponentsTest : public Testing::EngineTest {
public:
    LocalizedComponentsTest() {
        // "broken" has a {7 that is never closed, so it cannot be formatted.
        manager.GetLanguage(DeviceLanguage::English)
            ->AddTranslations(R"({"one":"{0} {1}","many":"{0} {1}s","star":"star","broken":"{0} {7"})", true);
        manager.GetLanguage(DeviceLanguage::French)->SetTranslation("star", "étoile");
        // Spanish is added without the texts above.
        manager.AddLanguage(std::make_shared<Language>(DeviceLanguage::Spanish));
    }

    static LocalizeText& SpawnText(const std::string& key) {
        return Spawn<LocalizeText>([&](LocalizeText& text) {
            text.Object().Add<Engine::Label>();
            text.Key = key;
        });
    }

    LocalizationManager& manager = LocalizationManager::Instance();
};

TEST_F(LocalizedComponentsTest, ATextFollowsItsParameters) {
    auto& text = SpawnText("star");
    text.SetKey("one", "many");
    text.SetParameters({3, "coin"});
    // The 3 picks the plural pattern "{0} {1}s".
    EXPECT_EQ(text.GetRawText(), "3 coins");

    // The true makes "star" a key that is translated itself, so it turns into "étoile" with the
    // language.
    text.SetParameter(1, "star", true);
    // Replaces parameter 0 only; parameter 1 stays, which is why the count below is 2.
    text.SetParameters({1});
    // Indexes outside the existing parameters, such as 5 and -1, are ignored and do not lengthen
    // the list.
    text.SetParameter(5, "ignored");
    text.SetParameter(-1, "ignored");
    manager.SetCurrentLanguage(FrenchId);
    // French has no "one", so the English pattern is used with the French word: "{0} {1}" gives "1
    // étoile".
    EXPECT_EQ(text.GetRawText(), "1 étoile");
    EXPECT_EQ(text.CountParameters(), 2);
}

TEST_F(LocalizedComponentsTest, AHiddenTextCatchesUpWithTheLanguage) {
    auto& text = SpawnText("star");
    text.FirstCharToUpper = true;
    text.Object().SetActive(false);
    manager.SetCurrentLanguage(FrenchId);
    // An inactive text does not react to the change; it catches up when it is activated.
    EXPECT_EQ(text.GetRawText(), "star");

    text.Object().SetActive(true);
    // The first letter is raised even though it is not ASCII.
    EXPECT_EQ(text.GetRawText(), "Étoile");
}

TEST_F(LocalizedComponentsTest, ABrokenPatternShowsAsItStands) {
    auto& text = SpawnText("broken");
    text.SetParameters({3});

    // Not even the valid {0} is filled in: a pattern that fails is shown whole.
    EXPECT_EQ(text.GetRawText(), "{0} {7");
    EXPECT_EQ(log.Take("Localize() key=broken"), 1);
}

TEST_F(LocalizedComponentsTest, AnImageKeepsItsOwnSpriteForALanguageWithoutOne) {
    const Engine::Sprite own{std::make_shared<Engine::Texture>(1, 1, std::vector<std::uint8_t>(4)), {}};
    // Both sprites have the same size and pixels, so only their separate textures tell them apart.
    const Engine::Sprite french{std::make_shared<Engine::Texture>(1, 1, std::vector<std::uint8_t>(4)), {}};
    const auto& image = Spawn<LocalizeImage>([&](LocalizeImage& localized) {
                            localized.Object().Add<Engine::Image>().SetSprite(own);
                            // Spanish has an entry with an empty sprite and English has no entry;
                            // both must bring back the image's own sprite.
                            localized.Sprites = {{FrenchId, french}, {SpanishId, {}}};
                        })
                            .Object()
                            .Require<Engine::Image>();

    // French comes before each of the other two, so that its sprite has to be replaced each time.
    for (const auto& [id, sprite] :
         {std::pair{FrenchId, french}, {SpanishId, own}, {FrenchId, french}, {EnglishId, own}}) {
        manager.SetCurrentLanguage(id);
        Frames();
        EXPECT_EQ(image.Sprite(), sprite) << id;
    }
}

TEST_F(LocalizedComponentsTest, ObjectsFallBackToTheDefaultLanguageWhenAllowed) {
    auto& switcher = Spawn<LocalizeObject>([](LocalizeObject& each) {
        // The last entry names no object and must do no harm when the others are switched.
        each.Objects = {{FrenchId, each.Object().AddChild("fr")}, {EnglishId, each.Object().AddChild("en")}, {}};
    });
    const auto shownIn = [&](int languageId) {
        manager.SetCurrentLanguage(languageId);
        Frames();
        std::string names;
        switcher.Object().ForEachActiveChild([&](const auto& child) { names += child.Name(); });
        return names;
    };

    EXPECT_EQ(shownIn(EnglishId), "en");
    EXPECT_EQ(shownIn(FrenchId), "fr");
    // Spanish has no object, so that of the default language, English, is shown.
    EXPECT_EQ(shownIn(SpanishId), "en");
    switcher.FallbackToDefaultLanguage = false;
    // Leaves Spanish first, so that the next call is a real change of language made with the new
    // setting.
    EXPECT_EQ(shownIn(FrenchId), "fr");
    EXPECT_EQ(shownIn(SpanishId), "");
}

} // namespace
} // namespace Talvek::Localization
