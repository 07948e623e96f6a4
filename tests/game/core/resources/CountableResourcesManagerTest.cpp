/*
 * Drives the soft, hard and named counters through a started game and checks the text that they
 * leave in the preferences. Start() builds the game from the config, so a second call acts as a
 * restart that reads back what the first game saved. A new game begins with 100 soft and 0 hard.
 */
#include "game/core/resources/CountableResourcesManager.h"

#include <limits>

#include "engine/system/storage/Preferences.h"
#include "game/core/Services.h"
#include "tests/game/core/RulesTest.h"

namespace Zelto {
namespace {

class Counters : public Testing::RulesTest {
public:
    static CountableResourcesManager& Manager() { return GameManager::CountableResourcesManager(); }
    static std::string Saved() { return Engine::Preferences::GetString("__CountableResourcesPersistenceDataKey__"); }
};

TEST_F(Counters, AreSavedReportedAndHeardAfterEachChange) {
    Start();
    EXPECT_EQ(Saved(), R"({"hard":0,"soft":100})");
    std::vector<int> heard;
    auto listener = Manager().AddListener("soft", [&](int amount) { heard.push_back(amount); });

    EXPECT_TRUE(Manager().UseSoft(91));
    // 91 of the 100 are gone, so 9 cannot pay 10, and the refused call must not reach the listener
    // either.
    EXPECT_FALSE(Manager().UseSoft(10));
    EXPECT_FALSE(Manager().Remove("keys", 0));
    Manager().Add("keys", 5);
    Manager().RemoveListener("soft", listener);
    Manager().AddSoft(1);

    EXPECT_THAT(heard, testing::ElementsAre(9));
    EXPECT_EQ(Saved(), R"({"hard":0,"keys":5,"soft":10})");
    EXPECT_EQ(tracker->properties["countable_resource_soft"], "10");
    EXPECT_THROW((void)Manager().AddListener("", [](int) {}), std::invalid_argument);
}

TEST_F(Counters, Saturate) {
    using Limits = std::numeric_limits<int>;
    Start();
    Manager().Add(Testing::Coins(Limits::max()).Times(3));
    EXPECT_EQ(HeldCoins(), Limits::max());
    // The lowest int has no positive counterpart, so flipping its sign would overflow. The count
    // has to stay where it is.
    Manager().UseSoft(Limits::min());
    EXPECT_EQ(HeldCoins(), Limits::max());
}

TEST_F(Counters, TakeNothingForAGrantBelowZero) {
    config.DefaultHardAmount = -5;
    Start();
    for (const int amount : {-500, std::numeric_limits<int>::min()}) {
        Manager().AddSoft(amount);
        Manager().Add(Testing::Coins(amount));
        Manager().AddHard(amount);
    }
    // Two amounts through three calls make 6 refusals.
    EXPECT_EQ(log.Take("is refused"), 6);
    EXPECT_EQ(Saved(), R"({"hard":0,"soft":100})");
}

TEST_F(Counters, AreTakenOverFromTheOldStoreOnce) {
    Services::ObsoleteFilePersistenceManager_User().Set(CountableResourcesManager::PersistenceDataKey,
                                                        std::map<std::string, int>{{"soft", 777}});
    Start();
    EXPECT_EQ(Saved(), R"({"soft":777})");
    Manager().UseSoft(7);
    // The old store was given 777, so 770 shows that the second start reads the saved count
    // instead.
    Start();
    EXPECT_EQ(HeldCoins(), 770);
}

} // namespace
} // namespace Zelto
