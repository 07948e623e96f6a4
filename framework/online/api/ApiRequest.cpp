/*
 * Carries one API request from its address to a completed response. Send first tries the cache,
 * then lets the middlewares prepare the request, builds the HTTP form and transfers it. Replies
 * and cached answers meet in OnRequestFinished, where the middlewares inspect the response, a
 * success may be cached, and either a retry is scheduled or Complete tells the listeners and
 * disposes of the request. The state field steers all this: it blocks a second Send, marks a
 * cancellation and, with the id, lets Later drop steps that belong to an earlier attempt.
 */
#include "framework/online/api/ApiRequest.h"

#include <algorithm>
#include <utility>

#include "engine/base/Url.h"
#include "engine/system/storage/Folders.h"
#include "engine/ui/loop/FrameLoop.h"
#include "framework/core/device/DeviceUtilities.h"
#include "framework/core/extensions/MiscExtension.h"
#include "framework/core/extensions/UriExtension.h"
#include "framework/online/api/ApiPersistenceManagerProvider.h"

namespace Talvek::Api {

namespace {

namespace Extensions = Utilities::Misc::ClassExtention;
using Engine::Text::IsBlank;

constexpr double RetryDelaySeconds = 1;
/// Time-outs come from the remote configuration, and so can be any number.
constexpr double LongestTimeoutSeconds = 24 * 60 * 60;

std::string Describe(const ApiRequest::TextMap& map) {
    return map.empty() ? "none" : Extensions::MiscExtension::ToString(map, ", ");
}

/// Header names are the same in any case.
void SetHeader(Engine::Http::Request& request, const std::string& name, const std::string& value) {
    // Earlier entries go whatever their case, so the last call for a name wins and the request
    // holds one entry for it: User-Agent followed by user-agent leaves the second.
    std::erase_if(request.headers, [&](const auto& each) { return Engine::Text::EqualsIgnoreCase(each.first, name); });
    request.headers.emplace_back(name, value);
}

} // namespace

void ApiRequest::ClearCache(const std::string& cacheKey, const std::string& cacheNamespace) {
    if (cacheKey.empty()) {
        return;
    }
    const std::string& name = cacheNamespace.empty() ? DefaultOptions.CacheNamespace : cacheNamespace;
    Engine::Log::Info("ApiRequest - ClearCache() cacheNamespace={} cacheKey={}", name, cacheKey);
    CacheStore(name).ClearAll();
}

void ApiRequest::ClearCacheOfUri(const std::string& uri, const std::string& cacheNamespace) {
    if (!uri.empty()) {
        ClearCache(std::string(Extensions::UriExtension::AbsolutePath(uri)), cacheNamespace);
    }
}

void ApiRequest::ClearAllCaches() {
    Engine::Log::Info("ApiRequest - ClearAllCaches()");
    // The provider is replaced before its folder is removed, so the next CacheStore call starts
    // from a new one.
    persistenceProvider = std::make_shared<ApiPersistenceManagerProvider>();
    std::error_code ignored;
    std::filesystem::remove_all(Engine::Folders::Data() / ApiPersistenceManagerProvider::Folder, ignored);
}

Persistence::IPersistenceManager& ApiRequest::CacheStore(const std::string& cacheNamespace) {
    if (!persistenceProvider) {
        persistenceProvider = std::make_shared<ApiPersistenceManagerProvider>();
    }
    return persistenceProvider->GetPersistenceManager(cacheNamespace);
}

ApiRequest::ApiRequest(std::shared_ptr<Persistence::IPersistenceProvider> provider, const std::string& url,
                       std::string method)
    : method(std::move(method)) {
    SetUrl(url);
    persistenceProvider = std::move(provider);
}

void ApiRequest::SetUrl(const std::string& url) {
    // A refused address leaves the old one in place. With none set before, Send answers with an
    // error response instead of transmitting.
    if (Engine::Url::IsWeb(url)) {
        uri = url;
    } else {
        Engine::Log::Warning("ApiRequest - SetUrl() Url is null or malformed : {}", url);
    }
}

void ApiRequest::AddHeader(const std::string& key, std::string value) {
    // Blank names are ignored, and a repeated name takes the newest value.
    if (!IsBlank(key)) {
        headers.insert_or_assign(key, std::move(value));
    }
}

void ApiRequest::AddParameter(const std::string& key, std::string value) {
    if (!IsBlank(key)) {
        parameters.insert_or_assign(key, std::move(value));
    }
}

void ApiRequest::SetMetaData(const std::string& key, Engine::Value value) {
    if (!IsBlank(key) && !value.IsNull()) {
        metaData.insert_or_assign(key, std::move(value));
    }
}

void ApiRequest::Send() {
    // Only a fresh or retried request passes, since Retry sets the state back to NotSent; one that
    // is running, done or cancelled is left alone.
    if (state != RequestState::NotSent) {
        return;
    }
    if (!Engine::Url::IsWeb(uri)) {
        RefuseAddress();
        return;
    }
    // The callback may let go of the sender's handle.
    const auto self = shared_from_this();
    // Each attempt gets a new number, which invalidates steps that Later still holds for the one
    // before.
    id = ++count;
    // A cached answer can raise OnComplete inside this call, so listeners must be connected before
    // Send. SetupRequest is not run for it, but CheckResponse is.
    if (AnswerFromCache()) {
        return;
    }

    // A negative count would grant extra tries: starting at -2 with MaxRetries 1, three retries
    // would pass instead of one.
    retries = std::max(retries, 0);
    ForEachMiddleware([this](IApiMiddleware& middleware) { middleware.SetupRequest(*this); });
    if (state == RequestState::Cancelled) {
        Engine::Log::Info("ApiRequest - Send() #{} Uri={} => Cancelled by middleware", id, uri);
        return;
    }

    state = RequestState::Processing;
    auto request = CreateHttpRequest();
    if (!request) {
        Cancel();
        return;
    }
    LogSend();
    if (options.SimulateLagDelay > 0) {
        // A cancellation during the simulated lag changes the state, so Later drops the transfer.
        Later(options.SimulateLagDelay, [this, request = std::move(*request)] { Transfer(request); });
    } else {
        Transfer(std::move(*request));
    }
}

void ApiRequest::RefuseAddress() {
    Engine::Log::Warning("ApiRequest - Send() Uri is null or malformed : {}", uri);
    // Set before Later, which records the current state as the one it expects; it also turns away
    // a second Send meanwhile.
    state = RequestState::Processing;
    Later(0, [this] {
        state = RequestState::Done;
        response = std::make_shared<ApiResponse>();
        response->SetErrorMessage("Uri is null or malformed");
        response->SetMetaData(metaData);
        response->CheckState();
        Complete();
    });
}

bool ApiRequest::UsesCache() const {
    return options.CacheTime > 0 && !IsBlank(options.CacheNamespace) && !IsBlank(options.CacheKey);
}

bool ApiRequest::AnswerFromCache() {
    if (options.CacheTime > 0 && options.CacheKey.empty()) {
        options.CacheKey = Extensions::UriExtension::AbsolutePath(uri);
    }
    std::optional<ApiResponse> cached;
    // A cache that cannot be read only costs a request.
    Engine::Log::Guard([&] {
        if (UsesCache() && CacheStore(options.CacheNamespace).IsCacheValid(options.CacheKey)) {
            auto& store = CacheStore(options.CacheNamespace);
            cached = ApiResponse::FromCache(store.GetData<std::string>(options.CacheKey),
                                            store.GetCacheCountdown(options.CacheKey).value_or(Engine::TimeSpan()));
        }
    });
    if (cached) {
        cached->SetMetaData(metaData);
        OnRequestFinished(std::move(*cached));
    }
    // Still true when a middleware cancelled the cached answer, so Send does not fall through to
    // the network.
    return cached.has_value();
}

std::optional<Engine::Http::Request> ApiRequest::CreateHttpRequest() {
    Engine::Http::Request request;
    request.method = IsBlank(method) ? MethodPost : Engine::Text::ToUpper(method);
    if (request.method == MethodPost) {
        request.SetUrlEncodedBody({parameters.begin(), parameters.end()});
    } else if (request.method != MethodGet) {
        Engine::Log::Warning("ApiRequest - CreateHttpRequest() Method '{}' is not supported", method);
        return std::nullopt;
    } else if (!parameters.empty()) {
        uri = Extensions::UriExtension::BuildUrl(uri, parameters);
    }
    request.url = uri;
    // Limited before the cast, because a double beyond the range of int has no defined conversion.
    // Thus -3 becomes 0, 2.5 becomes 2 and a million becomes 86400.
    request.timeoutSeconds = static_cast<int>(std::clamp(options.RequestTimeout, 0.0, LongestTimeoutSeconds));

    for (const auto& [name, value] : DefaultHeaders) {
        headers.insert_or_assign(name, value);
    }
    for (const auto& [name, value] : headers) {
        SetHeader(request, name, value);
    }
    // Set last, so the device's user agent replaces one from the headers above.
    SetHeader(request, "user-agent", Utilities::DeviceUtilities::GetUserAgent());
    return request;
}

void ApiRequest::LogSend() const {
    if (options.VerboseLogging) {
        Engine::Log::Info("ApiRequest - Send() #{} Uri={}\n> Parameters: {}\n> Headers: {}", id, uri,
                          Describe(parameters), Describe(headers));
    } else {
        Engine::Log::Info("ApiRequest - Send() #{} Uri={}", id, uri);
    }
}

void ApiRequest::Transfer(Engine::Http::Request request) {
    // The callback owns a share of the request, so it lives until the reply even if the sender
    // drops its handle.
    call = Engine::Http::Send(std::move(request), [self = shared_from_this()](const Engine::Http::Response& reply) {
        self->HandleReply(reply);
    });
}

void ApiRequest::HandleReply(const Engine::Http::Response& reply) {
    call = {};
    ApiResponse received = ApiResponse::FromHttp(reply);
    received.SetMetaData(metaData);
    Engine::Log::Info(
        "ApiRequest - OnRequestComplete() #{} isDone=True responseCode={} connectionTime={:.3f}s totalTime={:.3f}s{}",
        id, reply.statusCode, received.ConnectionTimeMs() / 1000, received.TotalTimeMs() / 1000,
        reply.error.empty() ? "" : fmt::format(" errorType={}", NameOf(received.ErrorType())));
    // Raised for each HTTP reply, retried attempts included, before the middlewares see it; cached
    // and refused requests do not raise it.
    OnApiRequestComplete.Raise(*this, received);
    OnRequestFinished(std::move(received));
}

void ApiRequest::OnRequestFinished(ApiResponse finished) {
    ForEachMiddleware([&](IApiMiddleware& middleware) { middleware.CheckResponse(*this, finished); });
    if (!options.Middlewares.empty()) {
        finished.CheckState();
    }
    // An unclassified response gets one more look, which can read the message that the last look gave it.
    if (finished.State() == ResponseState::Unknown) {
        finished.CheckState();
    }
    // A middleware can cancel here as well; the response is then neither stored, cached nor
    // reported to OnComplete.
    if (state == RequestState::Cancelled) {
        Engine::Log::Info("ApiRequest - OnRequestFinished() #{} Uri={} => Cancelled by middleware", id, uri);
        return;
    }

    state = RequestState::Done;
    response = std::make_shared<ApiResponse>(std::move(finished));
    LogResponse();
    if (response->State() == ResponseState::Success && UsesCache()) {
        // A failed write costs only the cache entry; the response is still delivered.
        Engine::Log::Guard([this] {
            CacheStore(options.CacheNamespace)
                .Set(options.CacheKey, response->GetData(), Engine::FromSeconds(options.CacheTime));
        });
    }
    // True means another attempt is scheduled, so OnComplete waits for the last one.
    if (!Retry(false)) {
        Complete();
    }
}

void ApiRequest::LogResponse() const {
    const std::string head =
        fmt::format("ApiRequest - OnRequestFinished() #{} Uri={} State={}", id, uri, NameOf(response->State()));
    if (response->State() == ResponseState::Success) {
        Engine::Log::Info("{} Time={:.3f}s IsCache={} cacheTimeLeft={}", head, response->TotalTimeMs() / 1000,
                          response->IsCache(), Engine::FormatDuration(std::chrono::seconds(response->CacheTimeLeft())));
    } else {
        Engine::Log::Warning("{} Error={} StatusCode={} ErrorType={}", head, response->ErrorMessage(),
                             response->StatusCode(), NameOf(response->ErrorType()));
    }
    if (options.VerboseLogging) {
        Engine::Log::Info("Api Response: {0}\n{1}\n{2}\n{1}", uri, std::string(58, '-'), response->GetData());
    }
}

void ApiRequest::Complete() {
    // A listener may force a retry, which forgets the response and still needs the rest.
    const auto last = response;
    // Listeners must take what they need from the response during this call, since Dispose runs on
    // it right after.
    OnComplete.Raise(*last);
    if (state == RequestState::Done) {
        Dispose();
    }
}

bool ApiRequest::CanRetry() const {
    const bool lostOnTheWay = response && response->ErrorType() == RequestErrorType::NetworkError;
    // With MaxRetries 2 and a network error each time, the counts 0 and 1 pass and 2 does not,
    // which makes three sends in all.
    return retries < options.MaxRetries && (state == RequestState::Cancelled || lostOnTheWay);
}

bool ApiRequest::Retry(bool force) {
    if (!force && !CanRetry()) {
        return false;
    }
    // The count goes up inside this log call; without the line the limit would never be reached.
    Engine::Log::Info("ApiRequest - Retry() #{} retries={}/{}", id, ++retries, options.MaxRetries);
    response.reset();
    // Must precede Later, whose deferred Send runs only if the state is still NotSent.
    state = RequestState::NotSent;
    Later(RetryDelaySeconds, [this] { Send(); });
    call.Abort();
    return true;
}

void ApiRequest::Cancel() {
    // A cancel before Send also sticks, since Send accepts only NotSent; Retry is the way back.
    if (state == RequestState::Done) {
        Engine::Log::Warning("ApiRequest - Cancel() #{} You can't cancel a done request", id);
        return;
    }
    Engine::Log::Info("ApiRequest - Cancel() #{}", id);
    state = RequestState::Cancelled;
    call.Abort();
}

void ApiRequest::Dispose() {
    options = {};
    OnComplete.Clear();
    headers.clear();
    parameters.clear();
    metaData.clear();
    if (response) {
        response->Dispose();
    }
    call.Abort();
}

void ApiRequest::ForEachMiddleware(const std::function<void(IApiMiddleware&)>& visit) const {
    // A middleware may change the list, and one that throws must not leave the sender without an answer.
    for (const auto& middleware : std::vector(options.Middlewares)) {
        Engine::Log::Guard([&] { visit(*middleware); });
    }
}

void ApiRequest::Later(double seconds, Engine::Action step) {
    // The steps capture a bare this; the shared pointer held here keeps the object alive until
    // they run.
    Engine::FrameLoop::Defer(
        [self = shared_from_this(), sentAs = id, expected = state, step = std::move(step)] {
            // If the caller sends again during the retry delay, the id has moved from, say, 4 to 5
            // and the delayed Send is dropped; a cancellation fails the state test.
            if (self->id == sentAs && self->state == expected) {
                step();
            }
        },
        static_cast<float>(seconds));
}

std::shared_ptr<IApiRequest> ApiRequest::Factory::Create(const std::string& url, const std::string& method) {
    return std::make_shared<ApiRequest>(std::make_shared<ApiPersistenceManagerProvider>(), url, method);
}

ApiRequest::Builder& ApiRequest::Builder::UseMethod(std::string value) {
    method = std::move(value);
    return *this;
}

ApiRequest::Builder& ApiRequest::Builder::UseFactory(std::shared_ptr<IRequestFactory> value) {
    factory = std::move(value);
    return *this;
}

ApiRequest::Builder& ApiRequest::Builder::WithHeader(std::string name, std::string value) {
    headers.insert_or_assign(std::move(name), std::move(value));
    return *this;
}

ApiRequest::Builder& ApiRequest::Builder::WithParameter(std::string name, std::string value) {
    parameters.insert_or_assign(std::move(name), std::move(value));
    return *this;
}

ApiRequest::Builder& ApiRequest::Builder::WithMetaData(std::string name, std::string value) {
    metaData.insert_or_assign(std::move(name), std::move(value));
    return *this;
}

ApiRequest::Builder& ApiRequest::Builder::WithCallback(OnApiResponse responseCallback) {
    callback = std::move(responseCallback);
    return *this;
}

std::shared_ptr<IApiRequest> ApiRequest::Builder::Build() {
    // The builder keeps its own values, so it can build several requests; the factory must not be
    // null.
    auto request = factory->Create(url, method);
    for (const auto& [name, value] : parameters) {
        request->AddParameter(name, value);
    }
    for (const auto& [name, value] : headers) {
        request->AddHeader(name, value);
    }
    for (const auto& [name, value] : metaData) {
        request->SetMetaData(name, value);
    }
    if (callback) {
        // Connected before the request is handed out, so even an answer from the cache inside Send
        // reaches it.
        request->OnComplete.Connect(callback);
    }
    return request;
}

} // namespace Talvek::Api
