/*
 * Fetches a remote configuration from a local server and checks which values the source keeps,
 * refuses or reuses at the next start. Serve sets the reply, Start makes a new source on a newly
 * installed platform, and Fetch waits for the outcome. The tests move the wall clock by hand to
 * let a stored answer grow old.
 */
#include "services/config/FirebaseRemoteConfigSource.h"

#include "engine/system/storage/Files.h"
#include "framework/core/analytics/FakeTracker.h"
#include "framework/online/config/RemoteConfigManager.h"
#include "platform/desktop/Desktop.h"
#include "services/analytics/FirebaseTracker.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestServer.h"

namespace Talvek::RemoteConfig {
namespace {

using namespace std::chrono_literals;

class FirebaseRemoteConfigSourceTest : public Testing::EngineTest {
public:
    void Serve(std::string body, int status = 200) {
        Testing::TestServer::Reply reply;
        reply.status = status;
        reply.body = std::move(body);
        server.On("/remote-config.json", reply);
    }

    /// Makes anew all that a start of the program makes.
    void Start(bool isServerBuiltIn, const std::string& serverUrl) {
        Platform::Desktop::Settings settings;
        settings.serverUrl = serverUrl;
        settings.isServerBuiltIn = isServerBuiltIn;
        Platform::Desktop::Install(settings);
        source = std::make_shared<FirebaseRemoteConfigSource>(
            std::make_shared<Tracker::FirebaseTracker>(analytics, nullptr), true, false, 3600, true, 3800);
        // Each start builds a tracker without a consent manager, which logs this line once.
        EXPECT_EQ(log.Take("FirebaseTracker - iabConsentManager is null"), 1);
    }

    // Subscribes before it fetches, so that even an immediate result is caught. If no result comes
    // in time, the expectation fails and the fetch counts as failed.
    bool Fetch() {
        std::optional<bool> result;
        const auto waiting = source->OnFetched.Subscribe([&](auto&, bool success) { result = success; });
        source->Fetch();
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        return result.value_or(false);
    }

    Testing::TestServer server;
    // Declared before source, whose tracker was built over it, so it is destroyed later.
    Utilities::FakeTracker analytics;
    std::shared_ptr<FirebaseRemoteConfigSource> source;
};

// Every value is kept as text: true becomes "true" and a list becomes its JSON. $SERVER is
// replaced by the server's address, also inside a list.
TEST_F(FirebaseRemoteConfigSourceTest, ServedValuesAreTextsThatOutliveAFailedFetch) {
    Serve(R"({"url":"$SERVER/data","list":[1,"$SERVER"],"flag":true,"empty":""})");
    Start(true, server.Url());
    ASSERT_TRUE(Fetch());
    const ConfigValues served{
        {"url", server.Url("/data")}, {"list", "[1,\"" + server.Url() + "\"]"}, {"flag", "true"}, {"empty", ""}};
    EXPECT_EQ(source->GetValues(), served);
    // An empty text is among the values, yet a lookup treats it as not set.
    EXPECT_FALSE(source->TryGetValue("empty"));

    Engine::WallClock::Advance(1h);
    Serve("<html>");
    EXPECT_FALSE(Fetch());
    EXPECT_EQ(log.Take("is no JSON object"), 1);
    EXPECT_EQ(source->GetValues(), served);
    EXPECT_EQ(source->TryGetValue("flag"), "true");
}

// A number beyond the range of a double, or nesting 100 levels deep, costs just the value that
// contains it. One such number drops its whole list. Of two values with the same name the last one
// wins, so lives is 4.
TEST_F(FirebaseRemoteConfigSourceTest, AValueThatCannotBeReadIsLeftOutAndTheOthersStay) {
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    Serve(R"({"huge":1e999,"lives":3,"deep":)" + deep + R"(,"list":[1,-1e999],"name":"$SERVER","lives":4})");
    Start(true, server.Url());

    ASSERT_TRUE(Fetch());
    EXPECT_EQ(source->GetValues(), (ConfigValues{{"lives", "4"}, {"name", server.Url()}}));
    EXPECT_EQ(log.Take("value of \"huge\" is left out"), 1);
    EXPECT_EQ(log.Take("value of \"deep\" is left out"), 1);
    EXPECT_EQ(log.Take("value of \"list\" is left out"), 1);
}

TEST_F(FirebaseRemoteConfigSourceTest, ADocumentPastItsCapIsRefusedAndTheLastOneStays) {
    Serve(R"({"lives":3})");
    Start(true, server.Url());
    ASSERT_TRUE(Fetch());

    Engine::WallClock::Advance(1h);
    // The padding alone is 24 * 1024 * 1024 = 25165824 bytes, and the 20 characters around it give
    // the 25165844 in the message.
    Serve(R"({"lives":4,"pad":")" + std::string(24 << 20, ' ') + "\"}");
    EXPECT_FALSE(Fetch());
    EXPECT_EQ(log.Take("The remote configuration takes 25165844 bytes, more than the 24 MB that it may"), 1);
    EXPECT_EQ(source->TryGetValue("lives"), "3");
}

// The fetch fails in all three cases, but a dead address is told apart from a server that replied.
// The body sent with the 404 is a valid document and is still not accepted.
TEST_F(FirebaseRemoteConfigSourceTest, AServerThatAnswersWithAnErrorCountsAsReached) {
    Start(true, Testing::TestServer::DeadUrl());
    EXPECT_FALSE(Fetch());
    EXPECT_FALSE(source->LastFetchWasAnswered());

    for (const auto& [status, body] : {std::pair{404, R"({"lives":3})"}, std::pair{200, "<html>"}}) {
        Serve(body, status);
        Start(true, server.Url());
        EXPECT_FALSE(Fetch()) << status;
        EXPECT_TRUE(source->LastFetchWasAnswered()) << status;
    }
    log.Take("is no JSON object");
}

TEST_F(FirebaseRemoteConfigSourceTest, OnlyTheSameOutsideServerIsSparedARequestAtTheNextStart) {
    const auto versionAtStart = [&](bool isServerBuiltIn) {
        Start(isServerBuiltIn, server.Url());
        EXPECT_TRUE(Fetch());
        return source->TryGetValue("version");
    };
    Serve(R"({"version":1})");
    EXPECT_EQ(versionAtStart(false), "1");
    Serve(R"({"version":2})");
    // The server already offers version 2, but the answer stored by the previous start is less
    // than an hour old and is used instead. A built-in server is asked again at every start.
    EXPECT_EQ(versionAtStart(false), "1");
    EXPECT_EQ(versionAtStart(true), "2");

    Serve(R"({"version":3})");
    Engine::WallClock::Advance(1h);
    EXPECT_EQ(versionAtStart(false), "3");

    Serve(R"({"version":4})");
    // Damages the stored answer. It is still fresh enough to be reused, so getting version 4 shows
    // that an unreadable one leads to a new request.
    Engine::Files::Write(std::filesystem::directory_iterator(data.Path() / "remote-config")->path(), "{damaged");
    EXPECT_EQ(versionAtStart(false), "4");
    EXPECT_EQ(log.Take("cannot be read"), 1);

    // The address differs from the one that the stored answer came from, so that answer is not
    // used and there is no version.
    Start(false, Testing::TestServer::DeadUrl());
    EXPECT_FALSE(Fetch());
    EXPECT_FALSE(source->TryGetValue("version"));
}

// The callback reports the failure once, while the manager goes on trying by itself at a limited
// pace: 6 to 14 requests in 30 seconds.
TEST_F(FirebaseRemoteConfigSourceTest, AFailingServerIsNotFloodedAndIsHeardOnceItRecovers) {
    Serve("", 503);
    Start(true, server.Url());
    auto& manager = RemoteConfigManager::Instance();
    manager.AddSource(source);
    std::vector<bool> results;
    manager.Initialize([&](bool success) { results.push_back(success); }, 10);

    Wait(30);
    EXPECT_THAT(results, testing::ElementsAre(false));
    EXPECT_THAT(server.Requests().size(), testing::AllOf(testing::Gt(5), testing::Lt(15)));

    Serve(R"({"lives":3})");
    // No new call to Initialize is needed. One of the continuing attempts has to succeed within 5
    // seconds.
    EXPECT_TRUE(RunUntil([&] { return manager.IsInitialized(); }, 5));
    EXPECT_EQ(manager.GetValue("lives", 0), 3);
}

} // namespace
} // namespace Talvek::RemoteConfig
