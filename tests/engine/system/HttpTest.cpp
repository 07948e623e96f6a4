/*
 * Sends requests to a server within the test and checks what reaches the callback and what reached
 * the server. Replies are handed over while frames run, not within Send, so a test sets up its
 * answers, sends, and then runs frames. Fetch does this for a single request; the last tests call
 * Send themselves to watch calls that stay pending, are aborted or throw.
 */
#include "engine/system/net/Http.h"

#include <chrono>
#include <cstdlib>

#include "tests/support/Fixtures.h"
#include "tests/support/TestServer.h"

namespace Engine::Http {
namespace {

using Testing::TestServer;

class HttpTest : public Testing::EngineTest {
protected:
    static Response Fetch(const Request& request) {
        std::vector<Response> replies;
        Send(request, [&](const Response& response) { replies.push_back(response); });
        // No callback may run within Send, even for a request that fails at once. The callback
        // holds a reference to the local list, so its reply has to come during the frames below.
        EXPECT_TRUE(replies.empty());
        Frames(2);
        EXPECT_EQ(replies.size(), 1U);
        // Throws when no reply came, which ends the test instead of reading past the end.
        return replies.at(0);
    }

    TestServer server;
};

TEST_F(HttpTest, FollowsARedirectAndAsksNoProxyForThisMachine) {
    // The proxy does not answer and no_proxy names another host, so the request succeeds only if
    // it goes straight to the server.
    setenv("http_proxy", TestServer::DeadUrl().c_str(), 1);
    setenv("no_proxy", "example.org", 1);
    server.On("/old name", {.status = 302, .headers = {{"Location", "/new"}}});
    server.On("/new", {.body = "hello", .contentType = "text/plain"});

    const Response response = Fetch({.url = server.Url("/old name"), .headers = {{"Note", "a\r\nInjected: b"}}});

    EXPECT_EQ(response.result, Result::Success);
    EXPECT_EQ(response.body, "hello");
    EXPECT_EQ(response.Header("content-TYPE"), "text/plain");
    EXPECT_FALSE(response.Header("Location"));
    // The line break is taken out of the value, so "a\r\nInjected: b" stays one header and does
    // not become two.
    EXPECT_EQ(server.Requests().at(0).headers.at("note"), "aInjected: b");
}

TEST_F(HttpTest, PostsForms) {
    // The length is given because the text holds a NUL, at which a plain literal would end.
    const std::string bytes("\r\n--\0\xFF", 6);
    Request request{.url = server.Url("/")};
    request.SetUrlEncodedBody({{"a b", "é&=+"}, {"c", "2"}});
    Fetch(request);
    // Replaces the form body set before: the second request must arrive with these two fields
    // alone.
    request.SetMultipartBody({{"key", "v"}}, {{"image", "a\".png", "image/png", bytes}});
    Fetch(request);

    using Fields = std::map<std::string, std::string>;
    EXPECT_EQ(server.Requests().at(0).fields, (Fields{{"a b", "é&=+"}, {"c", "2"}}));
    EXPECT_EQ(server.Requests().at(1).fields, (Fields{{"key", "v"}, {"image", bytes}}));
}

TEST_F(HttpTest, AnErrorStatusKeepsItsBody) {
    server.On("/", {.status = 403, .body = "why"});
    const Response response = Fetch({.url = server.Url("/")});

    EXPECT_EQ(response.result, Result::ProtocolError);
    EXPECT_EQ(response.statusCode, 403);
    EXPECT_EQ(response.body, "why");
}

TEST_F(HttpTest, WithoutAWholeReplyThereIsOnlyAnError) {
    server.On("/cut", {.body = "half of this", .cutOff = true});
    server.On("/escape", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    server.On("/loop", {.status = 302, .headers = {{"Location", "/loop"}}});
    // 65 MiB, which must be more than a reply may have.
    server.On("/huge", {.body = std::string(65 << 20, 'x'), .contentType = "image/png"});

    for (const std::string& url :
         {TestServer::DeadUrl(), server.Url("/cut"), server.Url("/escape"), server.Url("/loop"), server.Url("/huge"),
          std::string("file:///etc/passwd"), std::string()}) {
        SCOPED_TRACE(url);
        const Response response = Fetch({.url = url});
        // Whatever went wrong, even after a status or half a body had arrived, the response shows
        // neither and only the error is filled in.
        EXPECT_EQ(response.result, Result::ConnectionError);
        EXPECT_EQ(response.statusCode, 0);
        EXPECT_TRUE(response.body.empty());
        EXPECT_NE(response.error, "");
    }
}

TEST_F(HttpTest, ATimeOutSaysSo) {
    server.On("/", {.delay = 60});
    EXPECT_THAT(Fetch({.url = server.Url("/"), .timeoutSeconds = 1}).error, testing::HasSubstr("timeout"));
}

TEST_F(HttpTest, AStepOfGameTimeWaitsForAReplyThatNeverComesForTenSecondsInAll) {
    server.On("/never", {.delay = 60});
    bool heard = false;
    Send({.url = server.Url("/never")}, [&](const Response&) { heard = true; });
    const auto start = std::chrono::steady_clock::now();

    Frames(3);

    EXPECT_FALSE(heard);
    // Ten seconds for each of the three frames would make 30, so staying below 15 shows that they
    // share one allowance.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    EXPECT_TRUE(HasPendingCalls());
}

TEST_F(HttpTest, ACallbackMayAbortSendAndThrow) {
    Call second;
    std::string heard;
    // A request without an address fails without the server. This callback refers to the second
    // call, which is assigned only after this Send; that works because callbacks wait for a frame.
    Send({}, [&](const Response&) {
        second.Abort();
        Send({.url = server.Url("/")}, [&](const Response&) { heard += "third"; });
        throw std::runtime_error("in a callback");
    });
    second = Send({}, [&](const Response&) { heard += "second"; });
    EXPECT_TRUE(second.IsPending());

    Frames();

    // The second reply is dropped though its request was sent before the abort, and the third
    // arrives although the callback that sent it threw.
    EXPECT_EQ(heard, "third");
    EXPECT_FALSE(second.IsPending());
    EXPECT_EQ(log.Take("in a callback"), 1);
}

} // namespace
} // namespace Engine::Http
