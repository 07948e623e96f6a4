#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Lifetime.h"
#include "engine/base/OrderedMap.h"
#include "engine/system/net/Http.h"
#include "framework/online/api/ApiResponse.h"
#include "framework/online/api/IApiRequest.h"

namespace Talvek::Persistence {
class IPersistenceManager;
class IPersistenceProvider;
} // namespace Talvek::Persistence

namespace Talvek::Api {

/// A GET or a form POST that passes the middlewares, is retried after network errors and may be answered by the cache.
/// It must be held by a `std::shared_ptr`, as `Builder` and `Factory` give it.
class ApiRequest : public IApiRequest, public std::enable_shared_from_this<ApiRequest> {
public:
    class Builder;
    class Factory;
    using TextMap = Engine::OrderedMap<std::string, std::string>;

    static constexpr const char* MethodGet = "GET";
    static constexpr const char* MethodPost = "POST";

    /// Each request starts from a copy of these.
    static inline ApiRequestOptions DefaultOptions;
    /// They replace a request's own headers of the same name.
    static inline TextMap DefaultHeaders;
    /// Raised for each response from the network, before the middlewares see it.
    static inline Engine::Event<IApiRequest&, IApiResponse&> OnApiRequestComplete;

    /// Both empty the whole namespace, which is that of the default options when none is named.
    static void ClearCache(const std::string& cacheKey, const std::string& cacheNamespace = {});
    static void ClearCacheOfUri(const std::string& uri, const std::string& cacheNamespace = {});
    /// Forgets the kept responses of every namespace, which can be fetched again.
    static void ClearAllCaches();

    ApiRequest() = default;
    /// From now on every request finds its cache through `provider`.
    ApiRequest(std::shared_ptr<Persistence::IPersistenceProvider> provider, const std::string& url, std::string method);

    [[nodiscard]] IApiResponse* Response() override { return response.get(); }
    [[nodiscard]] RequestState State() const override { return state; }
    [[nodiscard]] const std::string& Uri() const override { return uri; }
    [[nodiscard]] ApiRequestOptions& Options() override { return options; }
    [[nodiscard]] const std::string& Method() const { return method; }
    /// The number of the latest send, counted over all requests.
    [[nodiscard]] int ID() const { return id; }
    /// -1 before the first send.
    [[nodiscard]] int Retries() const { return retries; }

    /// Refuses, with a warning, what is no web address.
    void SetUrl(const std::string& url);
    void SetUri(std::string value) { uri = std::move(value); }

    void AddHeader(const std::string& key, std::string value) override;
    void AddParameter(const std::string& key, std::string value) override;
    void SetMetaData(const std::string& key, Engine::Value value) override;
    [[nodiscard]] const Engine::ValueMap& MetaData() const override { return metaData; }

    void Send() override;
    [[nodiscard]] bool CanRetry() const;
    bool Retry(bool force) override;
    void Cancel() override;
    /// Lets go of all that the request holds; it does so itself after its callback.
    void Dispose();

protected:
    /// Nothing when the method is not supported.
    virtual std::optional<Engine::Http::Request> CreateHttpRequest();

private:
    static Persistence::IPersistenceManager& CacheStore(const std::string& cacheNamespace);

    void RefuseAddress();
    [[nodiscard]] bool UsesCache() const;
    bool AnswerFromCache();
    void LogSend() const;
    void Transfer(Engine::Http::Request request);
    void HandleReply(const Engine::Http::Response& reply);
    void OnRequestFinished(ApiResponse finished);
    void LogResponse() const;
    void Complete();
    void ForEachMiddleware(const std::function<void(IApiMiddleware&)>& visit) const;
    /// Runs `step` on a later frame, unless the request has been cancelled or sent again by then.
    void Later(double seconds, Engine::Action step);

    static inline int count = 0;
    static inline std::shared_ptr<Persistence::IPersistenceProvider> persistenceProvider;
    /// Gives each run the defaults, the count and the cache of a fresh process.
    static inline const Engine::Lifetime::Enrolment fresh{[] {
        DefaultOptions = {};
        DefaultHeaders = {};
        OnApiRequestComplete.Clear();
        count = 0;
        persistenceProvider.reset();
    }};

    std::string uri;
    std::string method = MethodPost;
    ApiRequestOptions options = DefaultOptions;
    TextMap headers;
    TextMap parameters;
    Engine::ValueMap metaData;
    std::shared_ptr<ApiResponse> response;
    Engine::Http::Call call;
    RequestState state = RequestState::NotSent;
    int id = 0;
    int retries = -1;
};

/// Makes requests whose cache is on the disk.
class ApiRequest::Factory final : public IRequestFactory {
public:
    [[nodiscard]] std::shared_ptr<IApiRequest> Create(const std::string& url, const std::string& method) override;
};

/// Builds a GET request unless it is told otherwise.
class ApiRequest::Builder final : public IRequestBuilder {
public:
    explicit Builder(std::string url) : url(std::move(url)) {}

    Builder& UseMethod(std::string value) override;
    Builder& UseFactory(std::shared_ptr<IRequestFactory> value) override;
    Builder& WithHeader(std::string name, std::string value) override;
    Builder& WithParameter(std::string name, std::string value) override;
    Builder& WithMetaData(std::string name, std::string value) override;
    Builder& WithCallback(OnApiResponse responseCallback) override;

    [[nodiscard]] std::shared_ptr<IApiRequest> Build() override;

private:
    std::string url;
    std::string method = MethodGet;
    std::shared_ptr<IRequestFactory> factory = std::make_shared<Factory>();
    TextMap headers;
    TextMap parameters;
    TextMap metaData;
    OnApiResponse callback;
};

} // namespace Talvek::Api
