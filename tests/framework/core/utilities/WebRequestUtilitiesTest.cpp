/*
 * Sends simple requests to a local test server, and checks what arrives there, what the callbacks
 * get and what is logged. Requests run in the background, so frames have to pass before either
 * side can be looked at.
 */
#include "framework/core/utilities/WebRequestUtilities.h"

#include "framework/core/device/DeviceUtilities.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestServer.h"

namespace Talvek::Utilities {
namespace {

class WebRequestUtilitiesTest : public Testing::EngineTest {
public:
    Testing::TestServer::Request Received() {
        Frames(2);
        // Walks through the requests in order of arrival, and throws if the expected one has not
        // come.
        return server.Requests().at(seen++);
    }

    Testing::TestServer server;
    std::size_t seen = 0;
};

TEST_F(WebRequestUtilitiesTest, SendsTheUserAgentTheMiddlewaresChangesAndEachKindOfBody) {
    WebRequestUtilities::Get(server.Url("/x"), {}, [](Engine::Http::Request& request) {
        // The middleware sees the request with its default timeout already filled in.
        EXPECT_EQ(request.timeoutSeconds, 10);
        request.headers.emplace_back("Extra", "yes");
    });
    auto request = Received();
    EXPECT_EQ(request.headers["user-agent"], DeviceUtilities::GetUserAgent());
    EXPECT_EQ(request.headers["extra"], "yes");

    WebRequestUtilities::Post(server.Url("/x"));
    request = Received();
    // A post without a body sends an empty JSON object, while pairs go out as a form.
    EXPECT_EQ(request.body, "{}");
    EXPECT_EQ(request.headers["content-type"], "application/json");

    WebRequestUtilities::Post(server.Url("/x"), Engine::Http::Pairs{{"name", "a&b"}});
    EXPECT_EQ(Received().fields["name"], "a&b");
}

TEST_F(WebRequestUtilitiesTest, CallsBackWhateverTheResult) {
    server.On("/ok", {.body = "fine"});
    WebRequestUtilities::DebugLogEnabled = true;
    std::vector<int> statuses;
    for (const std::string& url :
         {server.Url("/ok?key=secret"), server.Url("/absent"), Testing::TestServer::DeadUrl()}) {
        WebRequestUtilities::Get(url, [&](const WebRequest& call) { statuses.push_back(call.response.statusCode); });
    }
    Frames(2);

    // The answers may come in any order. An address that nobody listens on gives status 0.
    EXPECT_THAT(statuses, testing::UnorderedElementsAre(200, 404, 0));
    EXPECT_EQ(log.Take("Request failed"), 2);
    EXPECT_TRUE(log.Contains("responseCode=200, path=/ok"));
    // The log names the path without the query, which can carry keys.
    EXPECT_FALSE(log.Contains("secret"));
}

} // namespace
} // namespace Talvek::Utilities
