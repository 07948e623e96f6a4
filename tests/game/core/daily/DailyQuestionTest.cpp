/*
 * Checks which daily question is current, when the next one comes and which ones are still open.
 * Each test sets the time zone and the wall clock before it starts the managers, since the day
 * turns at four in the morning on the local clock. Expected times are in UTC, so the shifts of
 * zone and daylight saving show in the numbers.
 */
#include <cstdlib>

#include "tests/game/core/RulesTest.h"

namespace Zelto {
namespace {

using namespace std::chrono_literals;
using Engine::DateTime;
using testing::ElementsAre;
using testing::IsEmpty;

DateTime Utc(std::string_view text) {
    return DateTime::Parse(fmt::format("{}:00Z", text)).value();
}

class DailyQuestion : public Testing::RulesTest {
public:
    /// The ids are the indexes, and 12 March 2025 has the index 29.
    DailyQuestion() {
        for (int id = 0; id < 30; ++id) {
            daily.Questions.push_back(Testing::MakeQuestion(id, {"Owl"}));
        }
    }

    static DailyQuestionManager& Manager() { return GameManager::DailyQuestionManager(); }

    void StartAt(const char* zone, std::string_view utc) {
        setenv("TZ", zone, 1);
        Engine::WallClock::Set(Utc(utc));
        Start();
    }
};

// Spelled out, so that the tests need no time-zone database.
constexpr const char* Paris = "CET-1CEST,M3.5.0,M10.5.0/3";
// In this notation the sign is what must be added to local time to get UTC: AEST-10 is ten hours
// ahead of UTC, and HST10 ten behind.
constexpr const char* Brisbane = "AEST-10";
constexpr const char* Honolulu = "HST10";

TEST_F(DailyQuestion, ChangesAtFourOnTheLocalClock) {
    // Brisbane's 20:00 UTC is already 06:00 on 13 March, so the index wraps from 29 to 0. In Paris
    // the day that starts on 29 March lasts 23 hours and the one of 25 October 25, because both
    // end at four on the new local time.
    const std::tuple<const char*, const char*, int, const char*> cases[] = {
        {"UTC", "2025-03-13T03:59", 29, "2025-03-13T04:00"},   {"UTC", "2025-03-13T04:00", 0, "2025-03-14T04:00"},
        {Brisbane, "2025-03-12T20:00", 0, "2025-03-13T18:00"}, {Honolulu, "2025-03-13T13:00", 29, "2025-03-13T14:00"},
        {Paris, "2025-03-29T03:00", 16, "2025-03-30T02:00"},   {Paris, "2025-10-25T02:00", 16, "2025-10-26T03:00"},
        {Paris, "2025-10-26T02:30", 16, "2025-10-26T03:00"},
    };
    for (const auto& [zone, now, index, nextChange] : cases) {
        StartAt(zone, now);
        EXPECT_EQ(Manager().GetCurrentQuestion()->Question.Id, index) << zone << ' ' << now;
        EXPECT_EQ(Manager().GetNextDailyQuestionDt(), Utc(nextChange)) << zone << ' ' << now;
    }
}

TEST_F(DailyQuestion, MovesOnWithTheFirstTickOfTheNewDay) {
    daily.Offset = 3;
    StartAt(Brisbane, "2025-03-12T20:00");
    std::vector<int> changes;
    Manager().OnQuestionChanged.Connect([&](const auto& question) { changes.push_back(question->Question.Id); });
    // The clock starts at 06:00 local time, on question 0 + 3. Four o'clock comes after 22 hours
    // and brings question 4; the later ticks of that day must stay silent. After 30 hours it is
    // noon, 16 hours before the next change.
    for (int hour = 0; hour < 30; ++hour) {
        Engine::WallClock::Advance(1h);
        ticks.FakeTick();
    }
    EXPECT_THAT(changes, ElementsAre(4));
    EXPECT_EQ(Manager().GetRemainingTime(), 16h);
}

TEST_F(DailyQuestion, RemembersCompletionsAndDatesTheOthersAcrossADaylightSavingChange) {
    daily.Offset = 13;
    // With the offset 13, 30 March has question 0 and 28 March question 28. The clock stays on the
    // 28th, so the open dates that follow are the 29th, at 03:00 UTC, and the 31st, at 02:00 UTC
    // in summer time.
    for (const char* day : {"2025-03-30T12:00", "2025-03-28T12:00"}) {
        StartAt(Paris, day);
        Manager().CompleteQuestion(Manager().GetCurrentQuestion());
    }
    Start();
    EXPECT_TRUE(Manager().GetCurrentQuestion()->IsQuestionCompleted());
    EXPECT_TRUE(Manager().ShouldBeDisplayed());
    EXPECT_THAT(Manager().GetNextUncompletedDailyQuestionDatesUtc(2),
                ElementsAre(Utc("2025-03-29T03:00"), Utc("2025-03-31T02:00")));
    EXPECT_EQ(Manager().GetNextUncompletedDailyQuestionDatesUtc(99).size(), 28U);
}

TEST_F(DailyQuestion, IsHiddenWhenAllAreAnsweredOrThereIsNone) {
    daily.Questions.resize(1);
    Start();
    Manager().CompleteQuestion(Manager().GetCurrentQuestion());
    EXPECT_FALSE(Manager().ShouldBeDisplayed());

    daily.Questions.clear();
    Start();
    // A tick with an empty list must find nothing to change to.
    ticks.FakeTick();
    EXPECT_FALSE(Manager().GetCurrentQuestion());
    EXPECT_FALSE(Manager().ShouldBeDisplayed());
    EXPECT_THAT(Manager().GetNextUncompletedDailyQuestionDatesUtc(3), IsEmpty());
}

} // namespace
} // namespace Zelto
