/*
 * Takes API requests through their whole life: building, middleware setup, sending, retries,
 * classification of the response, middleware check, caching and the callback. A test server
 * records what arrives and plays the faults, while a middleware with events lets a test step in
 * before sending and after the answer. Options and default headers are static and shared by all
 * requests, so tests change them before they build one. Fetch is the usual way through, and
 * demands exactly one callback.
 */
#include "framework/online/api/ApiRequest.h"

#include <atomic>

#include "engine/scene/Time.h"
#include "framework/core/device/DeviceUtilities.h"
#include "platform/desktop/Desktop.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestServer.h"

namespace Talvek::Api {
namespace {

using namespace std::chrono_literals;
using Testing::TestServer;

// Passes both hooks on as events, so that a test can connect just the handler it needs. With fails
// set, setup throws before its event is raised.
class Middleware : public IApiMiddleware {
public:
    void SetupRequest(IApiRequest& request) override {
        if (fails) {
            throw std::runtime_error("broken middleware");
        }
        onSetup.Raise(request);
    }

    void CheckResponse(IApiRequest& request, IApiResponse& response) override { onCheck.Raise(request, response); }

    bool fails = false;
    Engine::Event<IApiRequest&> onSetup;
    Engine::Event<IApiRequest&, IApiResponse&> onCheck;
};

class ApiRequestTest : public Testing::EngineTest {
public:
    ApiRequestTest() {
        Platform::Desktop::Install({});
        // Two retries mean up to three attempts. Tests that count requests rely on this.
        ApiRequest::DefaultOptions.MaxRetries = 2;
        ApiRequest::DefaultOptions.Middlewares = {middleware};
        server.On("/data", Reply(200, "{}"));
    }

    static TestServer::Reply Reply(int status, std::string body) {
        TestServer::Reply reply;
        reply.status = status;
        reply.body = std::move(body);
        return reply;
    }

    ApiRequest::Builder To(const std::string& url) {
        // The response is copied, so it can be examined after the request is gone. The cast throws
        // if a response is of another type.
        return ApiRequest::Builder(url).WithCallback(
            [this](IApiResponse& response) { responses.push_back(dynamic_cast<ApiResponse&>(response)); });
    }

    /// Sends a request that nobody holds, and expects exactly one answer.
    ApiResponse Fetch(ApiRequest::Builder builder) {
        responses.clear();
        // The temporary pointer is gone after this line, so the request has to stay alive by
        // itself until it has answered.
        builder.Build()->Send();
        EXPECT_TRUE(RunUntil([&] { return !responses.empty(); }));
        // Three more seconds give a retry or a second callback time to show up before the answers
        // are counted.
        Frames(3, 1);
        EXPECT_EQ(responses.size(), 1);
        return responses.at(0);
    }

    TestServer server;
    std::shared_ptr<Middleware> middleware = std::make_shared<Middleware>();
    std::vector<ApiResponse> responses;
};

TEST_F(ApiRequestTest, AGetCarriesItsParametersInTheQueryAndAPostInAForm) {
    Fetch(To(server.Url("/data?a=1&c=3")).WithParameter("b", "x y").WithParameter("c", "4").WithParameter(" ", "no"));
    Fetch(To(server.Url("/data")).UseMethod("post").WithParameter("payload", "a&b=é"));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].method, "GET");
    // The parameter c replaces the value in the address at its old place, b is added at the end,
    // and the blank name is dropped.
    EXPECT_EQ(requests[0].target, "/data?a=1&c=4&b=x%20y");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].headers.at("content-type"), "application/x-www-form-urlencoded");
    // The form encodes the UTF-8 bytes, so the one letter é becomes %C3%A9.
    EXPECT_EQ(requests[1].body, "payload=a%26b%3D%C3%A9");
}

TEST_F(ApiRequestTest, DefaultHeadersAndTheUserAgentWinOverARequestsOwn) {
    ApiRequest::DefaultHeaders["Shared"] = "default";
    // Headers added during setup still go out with the request.
    middleware->onSetup.Connect([](IApiRequest& request) { request.AddHeader("Added", "late"); });

    const auto response = Fetch(
        To(server.Url("/data")).WithHeader("Shared", "own").WithHeader("User-Agent", "own").WithMetaData("tag", "7"));

    const auto headers = server.Requests().at(0).headers;
    EXPECT_EQ(headers.at("shared"), "default");
    EXPECT_EQ(headers.at("added"), "late");
    EXPECT_EQ(headers.at("user-agent"), Utilities::DeviceUtilities::GetUserAgent());
    EXPECT_EQ(response.GetMetaData<std::string>("tag"), "7");
}

TEST_F(ApiRequestTest, EachStatusIsClassifiedAndNoneIsRetried) {
    using enum ResponseState;
    struct Case {
        int status;
        std::string body;
        ResponseState state;
        std::string message;
    };
    const std::vector<Case> cases{
        {200, "{}", Success, ""},
        {200, "", Success, ""},
        {200, "404 Not Found", Error, "Not Found"},
        // Unknown at first, and an error when it is classified again with that message.
        {204, "", Error, "Unknown Error"},
        {401, "", AuthFailed, "Auth Failed"},
        {403, "", AuthFailed, "Auth Failed"},
        {404, "", Error, "Not Found"},
        {408, "", Timeout, "408 Timeout"},
        {500, "", Error, "Server Error"},
        {503, "", Error, "503"},
    };
    for (const auto& [status, body, state, message] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", status, body));
        server.On("/data", Reply(status, body));
        const auto response = Fetch(To(server.Url("/data")));

        EXPECT_EQ(response.State(), state);
        // The empty message of the success cases matches anything, so only the failures are really
        // checked here.
        EXPECT_THAT(response.ErrorMessage(), testing::HasSubstr(message));
        EXPECT_EQ(response.ErrorType(), state == Success ? RequestErrorType::Unknown : RequestErrorType::HttpError);
        EXPECT_EQ(response.GetData(), body);
        EXPECT_EQ(log.Take("OnRequestFinished()"), state == Success ? 0 : 1);
    }
    // One request per case, although two retries are allowed: an HTTP error is an answer and is
    // not tried again.
    EXPECT_EQ(server.Requests().size(), cases.size());
}

TEST_F(ApiRequestTest, ANetworkErrorIsRetriedASecondLater) {
    std::vector<double> sentAt;
    // Setup runs again before each attempt, which makes it a clock for the retries.
    middleware->onSetup.Connect([&] { sentAt.push_back(Engine::Time::RealNow()); });

    const auto response = Fetch(To(TestServer::DeadUrl("/data")));

    EXPECT_EQ(response.State(), ResponseState::Error);
    EXPECT_EQ(response.ErrorType(), RequestErrorType::NetworkError);
    ASSERT_EQ(sentAt.size(), 3);
    // Three attempts with a second between them span two seconds. Real time is measured, so a
    // little tolerance is needed.
    EXPECT_NEAR(sentAt[2] - sentAt[0], 2, 0.2);
    EXPECT_EQ(log.Take("ErrorType=NetworkError"), 3);
}

TEST_F(ApiRequestTest, ABodyThatIsCutOffIsFetchedAgain) {
    // The server may call the handler on another thread, hence the atomic. The exchange gives true
    // once, so just the first reply is cut off.
    std::atomic<bool> isFirst = true;
    server.On("/data", [&](const TestServer::Request&) {
        auto reply = Reply(200, "the whole body");
        reply.cutOff = isFirst.exchange(false);
        return reply;
    });

    EXPECT_EQ(Fetch(To(server.Url("/data"))).GetData(), "the whole body");
    EXPECT_EQ(log.Take("ErrorType=NetworkError"), 1);
}

TEST_F(ApiRequestTest, ASilentServerTimesOut) {
    // Without this, the silent server would be asked three times and the log would hold more than
    // one timeout.
    ApiRequest::DefaultOptions.MaxRetries = 0;
    ApiRequest::DefaultOptions.RequestTimeout = 1.9;
    auto late = Reply(200, "{}");
    late.delay = 60;
    server.On("/data", late);

    const auto response = Fetch(To(server.Url("/data")));

    EXPECT_EQ(response.State(), ResponseState::Timeout);
    // The state tells a timeout apart, but its error type is the same as for other network errors.
    EXPECT_EQ(response.ErrorType(), RequestErrorType::NetworkError);
    EXPECT_EQ(log.Take("State=Timeout"), 1);
}

TEST_F(ApiRequestTest, AnAbsurdTimeOutOrCacheTimeStillGetsItsAnswer) {
    ApiRequest::DefaultOptions.RequestTimeout = ApiRequest::DefaultOptions.CacheTime = 1e30;

    EXPECT_EQ(Fetch(To(server.Url("/data"))).State(), ResponseState::Success);
    // The second answer comes from the cache that the first one filled. Its remaining time does
    // not fit an int and is capped at the largest one.
    EXPECT_EQ(Fetch(To(server.Url("/data"))).CacheTimeLeft(), std::numeric_limits<int>::max());
}

TEST_F(ApiRequestTest, ABrokenMiddlewareOrCacheDoesNotCostTheCallback) {
    middleware->fails = true;
    ApiRequest::DefaultOptions.CacheTime = 60;
    // This namespace leads out of the data folder, so the storage refuses it. That is logged, and
    // the request carries on without a cache.
    ApiRequest::DefaultOptions.CacheNamespace = "../../..";

    EXPECT_EQ(Fetch(To(server.Url("/data"))).State(), ResponseState::Success);
    EXPECT_EQ(log.Take("broken middleware"), 1);
    EXPECT_EQ(log.Take("inside the data folder"), 2);
}

TEST_F(ApiRequestTest, AMalformedAddressIsAnsweredWithAnError) {
    for (const char* url : {"", "no address", "http://", "file:///etc/passwd"}) {
        const auto response = Fetch(To(url));
        // The error arrives through the normal callback, so callers need no separate check of the
        // address.
        EXPECT_EQ(response.State(), ResponseState::Error) << url;
        EXPECT_NE(response.ErrorMessage(), "");
        EXPECT_EQ(log.Take("is null or malformed"), 2);
    }
}

TEST_F(ApiRequestTest, AMiddlewareCanTurnASuccessIntoAnError) {
    middleware->onCheck.Connect([](IApiRequest&, IApiResponse& response) {
        response.SetErrorMessage("Closed today");
        // The status stays 200, but a message and an error type set by a middleware are enough to
        // make the state Error.
        response.SetErrorType(RequestErrorType::ServiceError);
    });

    EXPECT_EQ(Fetch(To(server.Url("/data"))).State(), ResponseState::Error);
    EXPECT_EQ(log.Take("Error=Closed today StatusCode=200 ErrorType=ServiceError"), 1);
}

TEST_F(ApiRequestTest, AResponseThatTheMiddlewaresLeaveUnknownIsClassifiedOnceMore) {
    // Clearing the message takes away what the first classification left behind. The second one,
    // after the middlewares, fills in the message and type again, so the callback never sees an
    // unknown state.
    middleware->onCheck.Connect([](IApiRequest&, IApiResponse& response) { response.SetErrorMessage(""); });
    server.On("/data", Reply(204, ""));

    const auto response = Fetch(To(server.Url("/data")));
    EXPECT_EQ(response.State(), ResponseState::Error);
    EXPECT_EQ(response.ErrorMessage(), "Unknown Error");
    EXPECT_EQ(response.ErrorType(), RequestErrorType::HttpError);
    EXPECT_EQ(log.Take("State=Error Error=Unknown Error StatusCode=204"), 1);
}

TEST_F(ApiRequestTest, ACancelledRequestNeverCallsBack) {
    const auto sent = [](ApiRequest::Builder builder) {
        auto request = builder.Build();
        request->Send();
        return request;
    };
    const auto cancel = [](IApiRequest& request) { request.Cancel(); };

    // Cancelled while the request is under way.
    sent(To(server.Url("/data")))->Cancel();
    // An unsupported method cancels the request within Send itself.
    EXPECT_EQ(sent(To(server.Url("/data")).UseMethod("PUT"))->State(), RequestState::Cancelled);
    EXPECT_EQ(log.Take("Method 'PUT' is not supported"), 1);

    const auto waitingToRetry = sent(To(TestServer::DeadUrl()));
    // After a failed attempt the request returns to NotSent until its retry is due, which is the
    // moment to cancel it.
    ASSERT_TRUE(RunUntil([&] { return waitingToRetry->State() == RequestState::NotSent; }));
    waitingToRetry->Cancel();
    Wait(3);
    // Three seconds would have been enough for both retries, so a single error shows that none was
    // made.
    EXPECT_EQ(log.Take("NetworkError"), 1);

    // Cancelling from the check, when the answer is already there, still keeps the callback from
    // running.
    middleware->onCheck.Connect([&](IApiRequest& request, IApiResponse&) { cancel(request); });
    sent(To(server.Url("/data")));
    Wait(1);
    // Cancelling during setup comes before sending, so the server must never see this path.
    middleware->onSetup.Connect(cancel);
    sent(To(server.Url("/never")));
    Wait(1);

    EXPECT_THAT(responses, testing::IsEmpty());
    EXPECT_THAT(server.Requests(), testing::Each(testing::Field(&TestServer::Request::path, "/data")));
}

TEST_F(ApiRequestTest, TheCacheAnswersByPathUntilItExpiresOrIsCleared) {
    ApiRequest::DefaultOptions.CacheTime = 3600;
    EXPECT_FALSE(Fetch(To(server.Url("/data?page=1"))).IsCache());
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "talvekPersistence/api/default/all_data.json"));

    Engine::WallClock::Advance(10min);
    // The query is not part of the cache key, so page 2 gets the answer stored for page 1. Data
    // that differs by query needs care with this cache.
    const auto cached = Fetch(To(server.Url("/data?page=2")));
    EXPECT_TRUE(cached.IsCache());
    EXPECT_EQ(cached.State(), ResponseState::Success);
    EXPECT_EQ(cached.GetData(), "{}");
    // Of the 3600 seconds, 600 have passed.
    EXPECT_NEAR(cached.CacheTimeLeft(), 3000, 5);

    // Now 71 minutes have passed since the answer was stored, more than the hour it was kept for.
    Engine::WallClock::Advance(61min);
    EXPECT_FALSE(Fetch(To(server.Url("/data"))).IsCache());
    // The key given here matches no stored path, and yet the next request goes to the server.
    ApiRequest::ClearCache("/any key");
    EXPECT_FALSE(Fetch(To(server.Url("/data"))).IsCache());
    // The first request, the one after expiry and the one after clearing reached the server. The
    // cached one did not.
    EXPECT_EQ(server.Requests().size(), 3);
}

} // namespace
} // namespace Talvek::Api
