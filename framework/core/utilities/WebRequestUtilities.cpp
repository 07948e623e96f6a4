/*
 * Builds one-shot HTTP calls and hands their results to a callback. The public methods only shape
 * the request, by method, body and kind of content, and all pass through Send. Send adds the
 * time-out and user agent, lets the middleware change the request, and transmits it. The reply
 * comes back to one closure, which decodes a picture if one was asked for, logs, and then calls
 * the caller.
 */
#include "framework/core/utilities/WebRequestUtilities.h"

#include "framework/core/device/DeviceUtilities.h"
#include "framework/core/extensions/UriExtension.h"
#include "framework/core/utilities/ComponentSingleton.h"

namespace Talvek::Utilities {
namespace {

namespace Http = Engine::Http;
using Misc::ClassExtention::UriExtension::AbsolutePath;

constexpr int TimeoutSeconds = 10;

void LogEnd(const WebRequest& call) {
    const Http::Response& response = call.response;
    const std::string_view path = AbsolutePath(call.request.url);
    if (response.result == Http::Result::Success) {
        Engine::Log::Info("WebRequestUtilities - EndRequest() - Request succeeded in {0}ms, responseCode={1}, path={2}",
                          response.totalTime / std::chrono::milliseconds(1), response.statusCode, path);
    } else {
        // Whatever is neither a success nor a protocol error is named a connection error here.
        Engine::Log::Error(
            "WebRequestUtilities - EndRequest() - Request failed, result={0}, error={1}, responseCode={2}, path={3}",
            response.result == Http::Result::ProtocolError ? "ProtocolError" : "ConnectionError", response.error,
            response.statusCode, path);
    }
}

} // namespace

void WebRequestUtilities::Get(const std::string& url, Callback callback, const Middleware& middleware) {
    Send("Get", {.url = url}, Content::Text, std::move(callback), middleware);
}

void WebRequestUtilities::GetTexture(const std::string& url, Callback callback, const Middleware& middleware) {
    Send("GetTexture", {.url = url}, Content::Picture, std::move(callback), middleware);
}

void WebRequestUtilities::Post(const std::string& url, Callback callback, const Middleware& middleware) {
    // The literal selects the text overload below, which labels the body as JSON.
    Post(url, "{}", std::move(callback), middleware);
}

void WebRequestUtilities::Post(const std::string& url, std::string bodyData, Callback callback,
                               const Middleware& middleware) {
    Http::Request request{
        .url = url, .method = "POST", .headers = {{"Content-Type", "application/json"}}, .body = std::move(bodyData)};
    Send("Post", std::move(request), Content::Text, std::move(callback), middleware);
}

void WebRequestUtilities::Post(const std::string& url, const Http::Pairs& form, Callback callback,
                               const Middleware& middleware) {
    Http::Request request{.url = url, .method = "POST"};
    request.SetUrlEncodedBody(form);
    Send("Post", std::move(request), Content::Text, std::move(callback), middleware);
}

void WebRequestUtilities::Send(std::string_view operation, Http::Request request, Content content, Callback callback,
                               const Middleware& middleware) {
    if (DebugLogEnabled) {
        Engine::Log::Info("WebRequestUtilities - {}() - path={}", operation, AbsolutePath(request.url));
    }
    request.timeoutSeconds = TimeoutSeconds;
    request.headers.emplace_back("user-agent", DeviceUtilities::GetUserAgent());
    if (middleware) {
        // It comes after the time-out and user agent and before the copy below, so it can override
        // both, and the callback sees the request as it was sent.
        middleware(request);
    }

    auto endRequest = [request, content, callback = std::move(callback)](const Http::Response& response) {
        WebRequest call{request, response};
        // Only a successful reply is decoded, so after a failure the texture stays null.
        if (content == Content::Picture && response.result == Http::Result::Success) {
            call.texture = Engine::Texture::Decode(response.body, Engine::Texture::LargestShownSide);
        }
        if (DebugLogEnabled) {
            LogEnd(call);
        }
        if (callback) {
            callback(call);
        }
    };
    // Made on the first call and again if it was destroyed; the closure is bound to it.
    auto& instance = SceneService<WebRequestUtilities>("WebRequestUtilities");
    // The closure holds its own copy of the request, so moving this one away does not empty what
    // the callback receives.
    Http::Send(std::move(request), Engine::Bind(&instance, std::move(endRequest)));
}

} // namespace Talvek::Utilities
