/*
 * Makes the engine's callback-based HTTP calls look synchronous for the Drive client, and holds
 * the shared helpers for checking replies and building addresses. `Exchange` returns failures as
 * ordinary responses, so callers can look at the status before `Checked` throws.
 */
#include "services/drive/client/Exchange.h"

#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/base/Url.h"

namespace Talvek::Builder::Cloud::Drive {

using namespace Engine;

namespace {

constexpr const char* ApplicationName = "Talvek Builder";
constexpr int TimeoutSeconds = 300;

} // namespace

Http::Response Exchange(Http::Request request) {
    request.headers.emplace_back("User-Agent", ApplicationName);
    request.timeoutSeconds = TimeoutSeconds;

    std::optional<Http::Response> reply;
    // The callback writes to a local variable by reference, so the function must not return before
    // it has run; the loop below sees to that.
    Http::Send(std::move(request), [&reply](const Http::Response& response) { reply = response; });
    while (!reply) {
        Http::WaitForActivity(std::chrono::seconds(1));
        Http::Poll();
    }
    return std::move(*reply);
}

Http::Response Checked(Http::Response response) {
    if (response.result != Http::Result::Success) {
        throw DriveError("A Drive request failed: " + response.error);
    }
    return response;
}

std::string WithQuery(std::string url, const Http::Pairs& query) {
    for (const auto& [name, value] : query) {
        // The first pair follows "?" and later ones "&": a=1 and b=2 give "?a=1&b=2". Only values
        // are escaped, so names must already be fit for an address.
        url += fmt::format("{}{}={}", url.find('?') == std::string::npos ? '?' : '&', name, Url::Escape(value));
    }
    return url;
}

} // namespace Talvek::Builder::Cloud::Drive
