/*
 * Runs web requests on libcurl's multi interface, without blocking and without threads of its own.
 * `Send` builds a `Transfer`, puts it in the client's list and gives it to libcurl; each `Poll`
 * then moves the transfers on, notes which have ended, takes those off the list and hands their
 * replies to the callbacks. The list owns the transfers, while a `Call` holds only a weak pointer.
 * The client is shared and has no lock, so everything here must be called from one thread.
 */
#include "engine/system/net/Http.h"

#include <algorithm>
#include <chrono>
#include <map>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/base/Digest.h"
#include "engine/base/Immortal.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/base/Regex.h"
#include "engine/base/Text.h"
#include "engine/base/Url.h"

namespace Engine::Http {

// libcurl keeps bare pointers to this object, its request body and its header lines, so it must
// stay at one address while in flight. Members are destroyed in reverse order, so the handle goes
// before the header lines and the request that it points to.
struct Transfer {
    Request request;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerLines{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    std::function<void(const Response&)> onComplete;
    Response response;
    /// Known once the transfer has ended; its callback may still be waiting.
    std::optional<CURLcode> outcome;
    std::chrono::steady_clock::time_point sentAt = std::chrono::steady_clock::now();
};

namespace {

// 67,108,864 bytes, counted after decompression, since libcurl hands over decoded data.
constexpr std::size_t MaxBodyBytes = 64 << 20;
constexpr long MaxRedirects = 10;
constexpr int FirstErrorStatus = 400;

struct Client {
    // The global set-up must come before any other libcurl call, so `multi` starts as null and is
    // filled only here.
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi.reset(curl_multi_init());
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
    std::vector<std::shared_ptr<Transfer>> transfers;
    std::map<std::string, std::filesystem::path> socketByOrigin;
};

Client& TheClient() {
    static Immortal<Client> client;
    return client.value;
}

/// Line breaks in a value would start a header, or a part of a form, of the sender's choosing.
std::string OnOneLine(std::string text) {
    std::erase_if(text, [](char byte) { return byte == '\r' || byte == '\n' || byte == '\0'; });
    return text;
}

// A name of `a"b` comes out as `"a%22b"`, so a quote within it cannot end the field early.
std::string Quoted(const std::string& name) {
    return '"' + Text::Replace(OnOneLine(name), "\"", "%22") + '"';
}

void SetContentType(Pairs& headers, std::string type) {
    std::erase_if(headers, [](const auto& header) { return Text::EqualsIgnoreCase(header.first, "Content-Type"); });
    headers.emplace_back("Content-Type", std::move(type));
}

std::size_t ReceiveBody(char* data, std::size_t /*one*/, std::size_t count, void* transferData) {
    auto& transfer = *static_cast<Transfer*>(transferData);
    std::string& body = transfer.response.body;
    // Taking fewer bytes than were offered makes libcurl end the transfer with CURLE_WRITE_ERROR,
    // which `Describe` words as a reply that is too large.
    if (body.size() + count > MaxBodyBytes) {
        return 0;
    }
    if (body.empty()) {
        // A body that grows by doubling takes up to three times its size while it is moved.
        curl_off_t length = 0;
        curl_easy_getinfo(transfer.handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // The length is -1 when the server names none, and then room is made for this piece alone.
        // A claim of 1 GB reserves no more than the 64 MB limit. The check above keeps `count`
        // within that limit, as the clamp needs.
        body.reserve(std::clamp<std::size_t>(length > 0 ? static_cast<std::size_t>(length) : 0, count, MaxBodyBytes));
    }
    body.append(data, count);
    return count;
}

void SetHeaders(Transfer& transfer, const Pairs& headers) {
    const auto add = [&lines = transfer.headerLines](const std::string& line) {
        // The old list is released first because appending returns the same head, which `reset`
        // would otherwise free.
        lines.reset(curl_slist_append(lines.release(), OnOneLine(line).c_str()));
    };
    for (const auto& [name, value] : headers) {
        // libcurl takes `Name;` as a header with an empty value, whereas `Name:` would remove that
        // header.
        add(value.empty() ? name + ";" : fmt::format("{}: {}", name, value));
    }
    // A large body goes out at once, without asking the server's leave.
    add("Expect:");
    curl_easy_setopt(transfer.handle.get(), CURLOPT_HTTPHEADER, transfer.headerLines.get());
}

void SetRoute(CURL* handle, const std::string& url) {
    static const Regex loopback(R"((?i)\Ahttps?://(([^/?#@]+\.)?localhost|127(\.\d+){3}|\[::1\])(:\d+)?([/?#]|\z))");
    bool isLocal = loopback.IsMatch(url);
    for (const auto& [origin, socket] : TheClient().socketByOrigin) {
        if (url == origin || url.starts_with(origin + '/') || url.starts_with(origin + '?')) {
            curl_easy_setopt(handle, CURLOPT_UNIX_SOCKET_PATH, socket.c_str());
            isLocal = true;
        }
    }
    if (isLocal) {
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
        // Compressing a large document takes seconds, and within one machine it saves nothing.
        curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "identity");
    }
}

// The request must already be in its final place in the transfer, because the body is not copied.
// The route is set last, as it overrides the accepted encodings chosen here.
void Prepare(Transfer& transfer) {
    const Request& request = transfer.request;
    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(handle, CURLOPT_URL, Text::Replace(request.url, " ", "%20").c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Giving up on a transfer must not wait for its name look-up.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, ReceiveBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    if (request.method == "POST" || !request.body.empty()) {
        // With an explicit size the body may hold zero bytes, and an empty POST sends a length of
        // 0.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    }
    if (request.method != "GET" && request.method != "POST") {
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    SetHeaders(transfer, request.headers);
    SetRoute(handle, request.url);
}

TimeSpan Measured(CURL* handle, CURLINFO what) {
    curl_off_t microseconds = 0;
    curl_easy_getinfo(handle, what, &microseconds);
    return std::chrono::microseconds(microseconds);
}

std::string Describe(CURLcode failure) {
    switch (failure) {
    case CURLE_OPERATION_TIMEDOUT:
        return "Request timeout";
    case CURLE_WRITE_ERROR:
        return "The reply is too large";
    default:
        return curl_easy_strerror(failure);
    }
}

Response TakeResponse(Transfer& transfer) {
    CURL* handle = transfer.handle.get();
    Response response = std::move(transfer.response);
    response.totalTime = Measured(handle, CURLINFO_TOTAL_TIME_T);
    response.timeToFirstByte = Measured(handle, CURLINFO_STARTTRANSFER_TIME_T);
    // A failed transfer keeps the default result, `ConnectionError`, and status 0, and its partial
    // body is dropped. A 404 is different: it becomes a `ProtocolError` that keeps its headers and
    // body.
    if (transfer.outcome != CURLE_OK) {
        response.error = Describe(*transfer.outcome);
        response.body.clear();
        return response;
    }

    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.statusCode = static_cast<int>(status);
    response.result = status < FirstErrorStatus ? Result::Success : Result::ProtocolError;
    if (response.result == Result::ProtocolError) {
        response.error = fmt::format("HTTP {}", status);
    }
    // The -1 selects the last response, so after redirects only the final reply's headers are
    // listed.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(handle, CURLH_HEADER, -1, header));) {
        response.headers.emplace_back(header->name, header->value);
    }
    return response;
}

/// False when the transfer has been taken off already.
bool TakeOff(const std::shared_ptr<Transfer>& transfer) {
    // Does nothing for a handle that was never added or is already removed, so the list alone
    // decides the answer.
    curl_multi_remove_handle(TheClient().multi.get(), transfer->handle.get());
    return std::erase(TheClient().transfers, transfer) > 0;
}

bool HasEnded(const std::shared_ptr<Transfer>& transfer) {
    return transfer->outcome.has_value();
}

} // namespace

void Request::SetUrlEncodedBody(const Pairs& fields) {
    body.clear();
    for (const auto& [name, value] : fields) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Url::Escape(name), Url::Escape(value));
    }
    method = "POST";
    SetContentType(headers, "application/x-www-form-urlencoded");
}

void Request::SetMultipartBody(const Pairs& fields, const std::vector<FormFile>& files) {
    // A fresh random boundary is practically certain not to occur in the contents, which are
    // inserted as they are.
    const std::string boundary = Digest::Hex(Digest::RandomBytes(16));
    body.clear();
    const auto addPart = [&](const std::string& name, std::string_view details, const std::string& content) {
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name={}{}\r\n\r\n{}\r\n", boundary, Quoted(name),
                            details, content);
    };
    for (const auto& [name, value] : fields) {
        addPart(name, {}, value);
    }
    for (const FormFile& file : files) {
        addPart(file.field,
                fmt::format("; filename={}\r\nContent-Type: {}", Quoted(file.fileName), OnOneLine(file.contentType)),
                file.content);
    }
    body += fmt::format("--{}--\r\n", boundary);
    method = "POST";
    SetContentType(headers, "multipart/form-data; boundary=" + boundary);
}

std::optional<std::string> Response::Header(std::string_view name) const {
    const auto found =
        std::ranges::find_if(headers, [&](const auto& header) { return Text::EqualsIgnoreCase(header.first, name); });
    return found == headers.end() ? std::nullopt : std::optional(found->second);
}

bool Call::IsPending() const {
    // An expired pointer locks to null, which is never in the list, so a finished or default-made
    // call is not pending.
    return std::ranges::count(TheClient().transfers, transfer.lock()) > 0;
}

std::uint64_t Call::DownloadedBytes() const {
    const auto held = transfer.lock();
    return held ? held->response.body.size() : 0;
}

void Call::Abort() {
    if (const auto held = transfer.lock()) {
        TakeOff(held);
    }
}

Call Send(Request request, std::function<void(const Response&)> onComplete) {
    Client& client = TheClient();
    const auto transfer = client.transfers.emplace_back(std::make_shared<Transfer>());
    transfer->onComplete = std::move(onComplete);
    transfer->request = std::move(request);
    Prepare(*transfer);
    if (!Url::IsWeb(transfer->request.url)) {
        // The transfer stays in the list with its outcome set, so the next `Poll` reports the
        // failure through the callback and not from within `Send`.
        transfer->outcome = CURLE_URL_MALFORMAT;
    } else if (curl_multi_add_handle(client.multi.get(), transfer->handle.get()) != CURLM_OK) {
        transfer->outcome = CURLE_FAILED_INIT;
    }
    return Call(transfer);
}

void Poll() {
    if (!HasPendingCalls()) {
        return;
    }
    Client& client = TheClient();
    int count = 0;
    curl_multi_perform(client.multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(client.multi.get(), &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->outcome = message->data.result;
    }

    // A callback may send or abort other requests.
    std::vector<std::shared_ptr<Transfer>> ended;
    // The copy keeps these transfers alive and the loop valid while callbacks change the list. If
    // one callback aborts a later entry, `TakeOff` returns false for it and its callback is
    // skipped.
    std::ranges::copy_if(client.transfers, std::back_inserter(ended), HasEnded);
    for (const auto& transfer : ended) {
        if (TakeOff(transfer) && transfer->onComplete) {
            Log::Guard([&] { transfer->onComplete(TakeResponse(*transfer)); });
        }
    }
}

bool HasPendingCalls() {
    return !TheClient().transfers.empty();
}

bool HasPendingCallsSentWithin(TimeSpan age) {
    const auto since = std::chrono::steady_clock::now() - age;
    return std::ranges::any_of(TheClient().transfers,
                               [since](const auto& transfer) { return transfer->sentAt > since; });
}

void WaitForActivity(TimeSpan limit) {
    // An ended transfer, such as one refused by `Send`, has a callback due, so there must be no
    // sleep.
    if (HasPendingCalls() && std::ranges::none_of(TheClient().transfers, HasEnded)) {
        curl_multi_poll(TheClient().multi.get(), nullptr, 0, static_cast<int>(TotalMilliseconds(limit)), nullptr);
    }
}

// Routes are read when a request is sent, so this leaves those already in flight as they are.
void RouteToSocket(std::string origin, std::filesystem::path socket) {
    TheClient().socketByOrigin.insert_or_assign(std::move(origin), std::move(socket));
}

void Disconnect() {
    Client& client = TheClient();
    while (HasPendingCalls()) {
        // The copy is needed because `TakeOff` erases the very element that a reference to
        // `back()` would name.
        TakeOff(std::shared_ptr(client.transfers.back()));
    }
    // The connection cache belongs to the multi handle, so replacing it closes the idle
    // connections; the transfers have to be off it first.
    client.multi.reset(curl_multi_init());
    client.socketByOrigin.clear();
}

namespace {

const Lifetime::Enrolment fresh([] { Disconnect(); });

} // namespace

} // namespace Engine::Http
