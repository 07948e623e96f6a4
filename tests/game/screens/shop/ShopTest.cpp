/*
 * Plays the shop popup through the whole game, from the tap that opens it to the coins that an
 * offer pays. A test that needs other offers sets them before OpenShop, which starts the game.
 * What is on screen is read back by name, and the balance is compared with the 100 coins held at
 * the start.
 */
#include "platform/desktop/ads/DesktopAdSdk.h"
#include "tests/support/game/GameTest.h"
#include "tools/driver/Sight.h"

namespace Zelto {
namespace {

class Shop : public Testing::GameTest {
public:
    void OpenShop() {
        Start();
        driver->Tap("Coins");
        driver->Wait(1);
    }

    // The argument is the inside of a JSON array, so several offers are joined by commas. Text
    // that is no JSON, such as "oops", spoils the whole value and not just one offer.
    void SetOffers(const std::string& offers) { SetRemote("shop_data", R"({"ShopItemsData": [)" + offers + "]}"); }

    [[nodiscard]] std::vector<std::string> Offers() const {
        // The result keeps the order of this list, whatever the order on screen, and other names
        // cannot appear in it.
        std::vector<std::string> shown{"RewardedForCoins", "FollowTwitter", "FollowInstagram"};
        std::erase_if(shown, [this](const std::string& name) { return !driver->Shows(name); });
        return shown;
    }

    static Engine::Rect PlaceOf(std::string_view name) { return Tools::Sight().Find(name)->Transform().WorldRect(); }
};

TEST_F(Shop, EachFollowPaysOnceAndMakesRoomForTheNext) {
    InEarlierRun([&] {
        OpenShop();
        EXPECT_THAT(Offers(), testing::ElementsAre("RewardedForCoins", "FollowTwitter"));
        EXPECT_EQ(TextOf("Follow twitter"), "+50");

        // The place is kept because the second tap must land where the button was, even if the
        // offer has moved or gone by then. One payment makes 100 + 50 = 150; a second would make
        // 200.
        const Engine::Vec2 button = PlaceOf("Follow twitter").Center();
        Tap(button);
        Wait(0.2F);
        Tap(button);
        driver->Wait(4);
        EXPECT_EQ(CoinsHeld(), 150);
        EXPECT_THAT(Offers(), testing::ElementsAre("RewardedForCoins", "FollowInstagram"));
    });

    OpenShop();
    // Measured while a second offer stands beside it. Once alone, the offer takes both halves and
    // the space between, hence more than twice this width.
    const float halfWidth = PlaceOf("RewardedForCoins").size.x;
    driver->Tap("Follow instagram");
    driver->Wait(4);
    EXPECT_EQ(CoinsHeld(), 200);
    EXPECT_EQ(TextOf("Coins"), "200");
    EXPECT_THAT(Offers(), testing::ElementsAre("RewardedForCoins"));
    EXPECT_GT(PlaceOf("RewardedForCoins").size.x, 2 * halfWidth);
}

TEST_F(Shop, AVideoPaysOnlyWhenWatchedToItsEnd) {
    OpenShop();
    driver->Tap("Watch");
    driver->Tap("AbandonAd");
    driver->Wait(1);
    EXPECT_THAT(OpenPopups(), testing::ElementsAre("Shop", "Confirm"));
    driver->Tap("Ok");
    EXPECT_EQ(CoinsHeld(), 100);

    driver->Until("Watch");
    driver->Tap("Watch");
    // Set while the second ad is already open, so that ad still pays its 25 coins and the failure
    // meets a later load, which leaves no "Watch" to tap.
    Platform::Desktop::DesktopAdSdk::Installed().Rewarded().loadError = Platform::AdErrorCode::NoFill;
    driver->Until("CloseAd");
    driver->Tap("CloseAd");
    driver->Wait(1);
    EXPECT_EQ(CoinsHeld(), 125);
    EXPECT_FALSE(driver->Shows("Watch"));
}

TEST_F(Shop, InactiveAndUnknownOffersAreLeftOut) {
    SetOffers(R"({"Id": "RewardedForCoins", "IsActive": false}, {"Id": "Mystery", "IsActive": true},
                 {"Id": "FollowInstagram", "IsActive": true, "SoftReward": 1500})");
    OpenShop();
    EXPECT_THAT(Offers(), testing::ElementsAre("FollowInstagram"));
    EXPECT_EQ(TextOf("Follow instagram"), "+1,500");
    // The remote list has no entry for FollowTwitter, which is logged once and does not stop the
    // other offers.
    EXPECT_EQ(log.Take("Shop item data FollowTwitter unknown"), 1);
}

TEST_F(Shop, UnreadableOffersLeaveAnEmptyShopThatCloses) {
    SetOffers("oops");
    OpenShop();
    EXPECT_THAT(Offers(), testing::IsEmpty());
    EXPECT_FALSE(driver->Shows("FreeOffers"));
    driver->Press(Engine::Key::Escape);
    driver->Wait(1);
    EXPECT_THAT(OpenPopups(), testing::IsEmpty());
    EXPECT_EQ(log.Take("unknown.."), 3);
    EXPECT_EQ(log.Take("RemoteConfigManager"), 1);
}

} // namespace
} // namespace Zelto
