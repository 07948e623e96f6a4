/*
 * Checks how records travel to JSON, back, and into each other. A record lists its members in a
 * static Fields() tuple that pairs a stored name with a member pointer, and ToJson, FromJson and
 * CopyFields take their names from there. Player spans the kinds of member that can be stored, and
 * Badge shares two names with it.
 */
#include "engine/base/Record.h"

#include <map>

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The gap before 4 shows that the enumerator's value is stored, not its position.
enum class Mood { Calm, Cheerful = 4 };

struct Player {
    std::string Name = "nobody";
    Mood State = Mood::Calm;
    double Score = 0;
    std::optional<DateTime> Seen;
    std::map<int, std::pair<bool, TimeSpan>> Rounds;
    // The default is not empty, so that a null in the JSON can be seen to clear the list, where a
    // missing member would keep the 7.
    std::vector<int> Coins{7};

    static constexpr auto Fields() {
        return std::tuple{Field{"Name", &Player::Name},     Field{"State", &Player::State},
                          Field{"Score", &Player::Score},   Field{"Seen", &Player::Seen},
                          Field{"Rounds", &Player::Rounds}, Field{"Coins", &Player::Coins}};
    }
};

TEST(Record, IsStoredInItsFixedForm) {
    const Player player{"Zoé", Mood::Cheerful, 3, DateTime::UnixEpoch(), {{2, {true, FromSeconds(90)}}}, {1, 2}};
    const std::string json = R"({"Name":"Zoé","State":4,"Score":3.0,"Seen":"1970-01-01T00:00:00Z",)"
                             R"("Rounds":{"2":{"Item1":true,"Item2":"00:01:30"}},"Coins":[1,2]})";

    EXPECT_EQ(ToJson(player), json);
    // Player has no equality operator, so the round trip is judged by its text.
    EXPECT_EQ(ToJson(FromJson<Player>(json)), json);
}

TEST(Record, MatchesMembersLooselyAndKeepsWhatIsMissing) {
    const auto player = FromJson<Player>(R"({"score":1,"Score":2,"STATE":4,"Unknown":[],"Coins":null})");

    EXPECT_EQ(player.Score, 2);
    EXPECT_EQ(player.State, Mood::Cheerful);
    EXPECT_EQ(player.Name, "nobody");
    EXPECT_TRUE(player.Coins.empty());
}

TEST(Record, AnErrorNamesItsPlace) {
    // 4294967296 is 2^32, which would become 0 if it were cut down to an int.
    for (const char* json : {R"({"Coins":[1,"x"]})", R"({"Coins":[4294967296]})", R"({"Coins":{}})"}) {
        EXPECT_THAT([&] { (void)FromJson<Player>(json); }, ThrowsMessage<ValueError>(HasSubstr("Coins"))) << json;
    }
}

// The stored name Score belongs to the member points, so copying must go by the listed names. Name
// is a number here and a text in Player, does not fit, and keeps its 1.
struct Badge {
    int Name = 1;
    double points = 0;

    static constexpr auto Fields() { return std::tuple{Field{"Name", &Badge::Name}, Field{"Score", &Badge::points}}; }
};

TEST(Record, CopiesTheFieldsThatShareANameAndFit) {
    Badge badge;
    CopyFields(Player{.Score = 8}, badge);
    EXPECT_EQ(ToJson(badge), R"({"Name":1,"Score":8.0})");
}

} // namespace
} // namespace Engine
