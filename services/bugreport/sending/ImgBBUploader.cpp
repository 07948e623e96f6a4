/*
 * Posts a screenshot as a multipart form and keeps the address that the host replies with.
 * UploadImage starts the request and then waits frame by frame until the call is no longer
 * pending, while OnReply stores the address or logs why there is none.
 */
#include "services/bugreport/sending/ImgBBUploader.h"

#include "engine/base/Record.h"
#include "engine/base/Url.h"

namespace Talvek::BugReport {

using namespace Engine;

namespace {

/// A host that never answers must not hold the report back for ever.
constexpr int TimeoutSeconds = 30;

struct APIResultData {
    std::string url;

    static constexpr auto Fields() { return std::tuple{Field{"url", &APIResultData::url}}; }
};

struct APIResult {
    bool success = false;
    APIResultData data;

    static constexpr auto Fields() {
        return std::tuple{Field{"success", &APIResult::success}, Field{"data", &APIResult::data}};
    }
};

// A ValueError from a reply that cannot be read becomes an empty address, which OnReply treats as
// a failed upload.
std::string UrlIn(std::string_view reply) {
    try {
        return FromValue<APIResult>(ParseOutsideJson(reply)).data.url;
    } catch (const ValueError&) {
        return {};
    }
}

} // namespace

Routine ImgBBUploader::UploadImage(std::string data) {
    // Cleared first, so that the address of an earlier picture cannot pass for this one while the
    // upload runs.
    hostedUrl.clear();
    Http::Request request;
    // The key is escaped because a character such as & would otherwise end the parameter early:
    // "a&b" travels as "a%26b".
    request.url = Host + fmt::format(APIUrl, Url::Escape(APIKey), Expiration);
    request.timeoutSeconds = TimeoutSeconds;
    const Http::FormFile picture{"image", "screenshot.png", "image/png", std::move(data)};
    request.SetMultipartBody({}, {picture});

    call = Http::Send(std::move(request), Bind(this, &ImgBBUploader::OnReply));
    while (call.IsPending()) {
        co_await NextFrame();
    }
}

void ImgBBUploader::OnReply(const Http::Response& response) {
    const bool isAnswered = response.result == Http::Result::Success;
    hostedUrl = isAnswered ? UrlIn(response.body) : "";
    if (hostedUrl.empty()) {
        Log::Error("ImgBBUploader - UploadImage() error={}", isAnswered ? "The reply has no address" : response.error);
    }
}

} // namespace Talvek::BugReport
