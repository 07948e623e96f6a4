/*
 * Holds the outcome of one request as stored fields, filled by FromHttp or FromCache and open to
 * change through setters. The setters only store their value, while the state is derived from the
 * message, status and body. After changing one of these, a caller has to run CheckState before
 * State() reflects it.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/online/api/IApiResponse.h"

namespace Engine::Http {
// A declaration is enough because FromHttp takes the reply by reference, so includers need not
// pull in the HTTP header.
struct Response;
}

namespace Talvek::Api {

[[nodiscard]] std::string_view NameOf(ResponseState state);
[[nodiscard]] std::string_view NameOf(RequestErrorType type);

/// A reply of a web service or of the cache, sorted into a state and a kind of error.
class ApiResponse final : public IApiResponse {
public:
    explicit ApiResponse(std::optional<std::string> data = {}) : rawData(std::move(data)) {}

    [[nodiscard]] static ApiResponse FromHttp(const Engine::Http::Response& reply);
    [[nodiscard]] static ApiResponse FromCache(std::string body, Engine::TimeSpan timeLeft);

    [[nodiscard]] ResponseState State() const override { return state; }
    void CheckState() override;

    [[nodiscard]] const std::string& ErrorMessage() const override { return errorMessage; }
    void SetErrorMessage(std::string value) override { errorMessage = std::move(value); }
    [[nodiscard]] RequestErrorType ErrorType() const override { return errorType; }
    void SetErrorType(RequestErrorType value) override { errorType = value; }
    [[nodiscard]] int StatusCode() const override { return statusCode; }
    void SetStatusCode(int value) override { statusCode = value; }

    [[nodiscard]] bool IsCache() const override { return isCache; }
    void SetIsCache(bool value) override { isCache = value; }
    [[nodiscard]] int CacheTimeLeft() const override { return cacheTimeLeft; }
    void SetCacheTimeLeft(int value) override { cacheTimeLeft = value; }

    [[nodiscard]] double TotalTimeMs() const override { return totalTimeMs; }
    void SetTotalTimeMs(double value) override { totalTimeMs = value; }
    [[nodiscard]] double ConnectionTimeMs() const override { return connectionTimeMs; }
    void SetConnectionTimeMs(double value) override { connectionTimeMs = value; }
    [[nodiscard]] double DownloadTimeMs() const override { return downloadTimeMs; }
    void SetDownloadTimeMs(double value) override { downloadTimeMs = value; }
    [[nodiscard]] int ContentSize() const override { return contentSize; }
    void SetContentSize(int value) override { contentSize = value; }

    using IApiResponse::GetData;
    // Overriding this name alone would hide the base's templated GetData, so the using-declaration
    // above keeps both callable. The reference holds until Dispose or the end of the response.
    [[nodiscard]] const std::string& GetData() const override;
    [[nodiscard]] const Engine::ValueMap& MetaData() const override { return metaData; }
    void SetMetaData(Engine::ValueMap value) override { metaData = std::move(value); }

    void Dispose() override;

private:
    // Decides what CheckState has not recognised as a timeout from the message. It may rewrite
    // statusCode and errorMessage as well as the state.
    void ClassifyByStatus();

    // Nothing means that no body came, which differs from an empty one: with status 200 and no
    // message the first gives Unknown, the second Success.
    std::optional<std::string> rawData;
    Engine::ValueMap metaData;
    ResponseState state = ResponseState::Unknown;
    // Unknown also stands for not yet set; CheckState fills the type in only then.
    RequestErrorType errorType = RequestErrorType::Unknown;
    std::string errorMessage;
    int statusCode = 0;
    bool isCache = false;
    int cacheTimeLeft = 0;
    int contentSize = 0;
    double totalTimeMs = 0;
    double connectionTimeMs = 0;
    double downloadTimeMs = 0;
};

} // namespace Talvek::Api
