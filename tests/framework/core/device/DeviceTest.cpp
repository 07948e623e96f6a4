#include "engine/base/Json.h"
#include "engine/system/storage/Preferences.h"
#include "engine/ui/text/Label.h"
#include "framework/core/device/AndroidPlugins.h"
#include "framework/core/device/DeviceUtilities.h"
#include "platform/Current.h"
#include "platform/desktop/android/AndroidStandIn.h"
#include "platform/desktop/android/DesktopAndroid.h"
#include "tests/support/Fixtures.h"

namespace Talvek::Utilities {
namespace {

using Platform::Desktop::AndroidStandIn;
using testing::MatchesRegex;

/// Every class that it finds has an empty Android id and nothing else.
class BarePhone : public Platform::Desktop::DesktopAndroid {
public:
    Platform::AndroidObject FindClass(std::string_view /*className*/) override {
        return AndroidStandIn::With(
            {{"ANDROID_ID", AndroidStandIn::Answer()}, {"getString", AndroidStandIn::Answer()}});
    }
};

class DeviceTest : public Testing::EngineTest {
public:
    // Init runs once, here. Tests that call Use later change the phone underneath without another
    // Init.
    DeviceTest() {
        Use<Platform::Desktop::DesktopAndroid>();
        AndroidPlugins::Init();
    }

    template <class Phone>
    static void Use() {
        Platform::Install<Platform::IAndroid>(std::make_shared<Phone>());
    }

    static std::string AdvertisingIdentifier() {
        std::string answer;
        // The callback writes to a local variable, so this helper works only while the answer
        // arrives before the request returns. An answer that came later would write to a variable
        // that is gone.
        DeviceUtilities::RequestAdvertisingIdentifierAsync(
            [&](const std::string& id, bool isTracked, const std::string& error) {
                answer = fmt::format("{}|{}|{}", id, isTracked, error);
            });
        return answer;
    }
};

TEST_F(DeviceTest, TheDeviceIdIsMadeOnceWithOrWithoutAnAndroidId) {
    const std::string id = DeviceUtilities::GetDeviceId();
    EXPECT_EQ(id, DeviceUtilities::GetMd5Hash(AndroidPlugins::GetDeviceId()));

    // This phone has no Android id to offer, so an equal result can come only from the id stored
    // before.
    Use<BarePhone>();
    EXPECT_EQ(DeviceUtilities::GetDeviceId(), id);

    // With the stored id gone too, the id needs another source. It must not be the hash of an
    // empty text, which every such phone would share.
    Engine::Preferences::DeleteKey("deviceId");
    EXPECT_THAT(DeviceUtilities::GetDeviceId(), MatchesRegex("[0-9A-F]{32}"));
    EXPECT_NE(DeviceUtilities::GetDeviceId(), DeviceUtilities::GetMd5Hash(""));
}

TEST_F(DeviceTest, TheAdvertisingIdIsAskedForUntilItIsKnown) {
    Use<BarePhone>();
    // A failed request gives an empty id, no tracking and some error text.
    EXPECT_THAT(AdvertisingIdentifier(), MatchesRegex(R"(\|false\|.+)"));

    // The failure was not remembered: the next request asks the phone again and gets the id.
    Use<Platform::Desktop::DesktopAndroid>();
    const std::string known = AndroidPlugins::GetAdidInfo()->Gaid + "|true|";
    EXPECT_EQ(AdvertisingIdentifier(), known);
    // Once known, the id is kept, even when the phone can no longer tell it.
    Use<BarePhone>();
    EXPECT_EQ(AdvertisingIdentifier(), known);
}

TEST_F(DeviceTest, TheDesktopAnswersTheRest) {
    EXPECT_THAT(DeviceUtilities::GetUserAgent(),
                MatchesRegex(R"(\w+/[0-9.]+ \(\w+/1\.0, libcurl/7\.52\.0-DEV\) / .+ / android / .+)"));
    EXPECT_EQ(DeviceUtilities::GetAndroidLaunchParameter("absent", "default"), "default");
    EXPECT_GT(DeviceUtilities::GetAndroidSdkLevel(), 0);
    EXPECT_FALSE(DeviceUtilities::IsTablet());
    const Engine::Value facts = Engine::ParseJson(DeviceUtilities::GetDeviceInfoJson());
    EXPECT_EQ(facts.AsMap().at("platform").AsString(), "Linux");
    EXPECT_EQ(facts.AsMap().size(), 10);
    EXPECT_NO_THROW(AndroidPlugins::OpenAppSettings());

    std::string appSetId;
    AndroidPlugins::GetAppSetId([&](const std::string& id) { appSetId = id; });
    // Unlike the advertising id, this answer arrives in a later frame, so the variable it writes
    // to has to live until then.
    EXPECT_EQ(appSetId, "");
    Frames(2);
    EXPECT_NE(appSetId, "");
}

TEST_F(DeviceTest, AToastReplacesTheOneBeforeFitsItsTextAndGoesAway) {
    const Engine::SceneObject& screen = Engine::Scene::Current().Root();
    const std::string message = "<b>A message</b> that is far too long to fit on a single line of the screen";
    AndroidPlugins::DisplayToast("first");
    AndroidPlugins::DisplayToast(message);
    Frames(2);

    // Only the second message still has a label. Its plain text includes the tags, so a toast
    // shows a message literally and not as markup.
    const auto labels = screen.GetAllInChildren<Engine::Label>();
    ASSERT_EQ(labels.size(), 1U);
    EXPECT_EQ(labels[0]->PlainText(), message);
    EXPECT_FALSE(labels[0]->Overflows());

    Wait(5);
    EXPECT_EQ(screen.Find("Toast"), nullptr);
}

} // namespace
} // namespace Talvek::Utilities
