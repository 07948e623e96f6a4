#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "framework/online/api/IApiResponse.h"

namespace Talvek::Api {

class IApiRequest;

/// Sees each request before it goes out and again with its response. It may change either, or cancel the request.
class IApiMiddleware {
public:
    virtual ~IApiMiddleware() = default;

    virtual void SetupRequest(IApiRequest& request) = 0;
    virtual void CheckResponse(IApiRequest& request, IApiResponse& response) = 0;
};

/// How a request is sent. Times are in seconds.
struct ApiRequestOptions {
    /// Only a network error is retried.
    int MaxRetries = 0;
    /// Cut to whole seconds; 0 waits for ever.
    double RequestTimeout = 10;
    double SimulateLagDelay = 0;
    std::vector<std::shared_ptr<IApiMiddleware>> Middlewares;
    std::string CacheNamespace = "default";
    /// The address's path when empty.
    std::string CacheKey;
    /// Above 0, a successful body is kept that long and answers the same request.
    double CacheTime = 0;
    bool VerboseLogging = false;
};

enum class RequestState { NotSent, Processing, Cancelled, Done };

/// One call of a web service. It keeps itself alive while it is out, so its sender holds it only to cancel it.
class IApiRequest {
public:
    virtual ~IApiRequest() = default;

    /// Null until a response has come.
    [[nodiscard]] virtual IApiResponse* Response() = 0;
    [[nodiscard]] virtual RequestState State() const = 0;
    /// Empty when the request was given no valid address.
    [[nodiscard]] virtual const std::string& Uri() const = 0;
    [[nodiscard]] virtual ApiRequestOptions& Options() = 0;

    /// These three ignore a blank key.
    virtual void AddHeader(const std::string& key, std::string value) = 0;
    virtual void AddParameter(const std::string& key, std::string value) = 0;
    virtual void SetMetaData(const std::string& key, Engine::Value value) = 0;

    [[nodiscard]] virtual const Engine::ValueMap& MetaData() const = 0;

    template <class T>
    [[nodiscard]] T GetMetaData(const std::string& key) const {
        return ReadMetaData<T>(MetaData(), key);
    }

    virtual void Send() = 0;
    /// Sends again in a second when that is allowed or forced, and says whether it will.
    virtual bool Retry(bool force) = 0;
    virtual void Cancel() = 0;

    /// Raised once, with the last response, unless the request is cancelled.
    Engine::Event<IApiResponse&> OnComplete;
};

/// Makes the requests that a builder fills in.
class IRequestFactory {
public:
    virtual ~IRequestFactory() = default;

    [[nodiscard]] virtual std::shared_ptr<IApiRequest> Create(const std::string& url, const std::string& method) = 0;
};

/// Collects what a request is made of.
class IRequestBuilder {
public:
    virtual ~IRequestBuilder() = default;

    virtual IRequestBuilder& UseMethod(std::string method) = 0;
    virtual IRequestBuilder& UseFactory(std::shared_ptr<IRequestFactory> factory) = 0;
    virtual IRequestBuilder& WithHeader(std::string name, std::string value) = 0;
    virtual IRequestBuilder& WithParameter(std::string name, std::string value) = 0;
    virtual IRequestBuilder& WithMetaData(std::string name, std::string value) = 0;
    virtual IRequestBuilder& WithCallback(OnApiResponse responseCallback) = 0;

    /// Does not send the request.
    [[nodiscard]] virtual std::shared_ptr<IApiRequest> Build() = 0;
};

} // namespace Talvek::Api
