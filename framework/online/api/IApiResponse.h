#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Record.h"

namespace Talvek::Api {

enum class ResponseState { Unknown, Success, Error, Timeout, AuthFailed };
enum class RequestErrorType { Unknown, NetworkError, HttpError, ServiceError };

/// The entry of that key as a `T`; an empty `T` when there is none.
template <class T>
[[nodiscard]] T ReadMetaData(const Engine::ValueMap& metaData, const std::string& key) {
    const auto found = metaData.find(key);
    return found == metaData.end() ? T{} : Engine::FromValue<T>(found->second);
}

/// The outcome of a web request. Its body is there only while the request's callback runs.
class IApiResponse {
public:
    virtual ~IApiResponse() = default;

    [[nodiscard]] virtual ResponseState State() const = 0;
    /// Works out the state again, after the status or the error has been changed.
    virtual void CheckState() = 0;

    [[nodiscard]] virtual const std::string& ErrorMessage() const = 0;
    virtual void SetErrorMessage(std::string value) = 0;
    [[nodiscard]] virtual RequestErrorType ErrorType() const = 0;
    virtual void SetErrorType(RequestErrorType value) = 0;
    /// 0 when no reply came.
    [[nodiscard]] virtual int StatusCode() const = 0;
    virtual void SetStatusCode(int value) = 0;

    [[nodiscard]] virtual bool IsCache() const = 0;
    virtual void SetIsCache(bool value) = 0;
    /// In whole seconds.
    [[nodiscard]] virtual int CacheTimeLeft() const = 0;
    virtual void SetCacheTimeLeft(int value) = 0;

    [[nodiscard]] virtual double TotalTimeMs() const = 0;
    virtual void SetTotalTimeMs(double value) = 0;
    [[nodiscard]] virtual double ConnectionTimeMs() const = 0;
    virtual void SetConnectionTimeMs(double value) = 0;
    [[nodiscard]] virtual double DownloadTimeMs() const = 0;
    virtual void SetDownloadTimeMs(double value) = 0;
    [[nodiscard]] virtual int ContentSize() const = 0;
    virtual void SetContentSize(int value) = 0;

    /// The body; empty when there is none.
    [[nodiscard]] virtual const std::string& GetData() const = 0;

    /// The body read as JSON; an empty `T` for a blank one. Throws `Engine::ValueError` when it does not fit.
    template <class T>
    [[nodiscard]] T GetData() const {
        return Engine::Text::IsBlank(GetData()) ? T{} : Engine::FromValue<T>(Engine::ParseOutsideJson(GetData()));
    }

    template <class T>
    [[nodiscard]] std::optional<T> TryGetData() const {
        try {
            if (!Engine::Text::IsBlank(GetData())) {
                return Engine::FromValue<T>(Engine::ParseOutsideJson(GetData()));
            }
        } catch (const Engine::ValueError& error) {
            Engine::Log::Warning("ApiResponse - TryGetData() Exception={}", error.what());
        }
        return std::nullopt;
    }

    [[nodiscard]] virtual const Engine::ValueMap& MetaData() const = 0;
    virtual void SetMetaData(Engine::ValueMap value) = 0;

    template <class T>
    [[nodiscard]] T GetMetaData(const std::string& key) const {
        return ReadMetaData<T>(MetaData(), key);
    }

    /// Drops the body and the metadata.
    virtual void Dispose() = 0;
};

using OnApiResponse = std::function<void(IApiResponse&)>;

} // namespace Talvek::Api
