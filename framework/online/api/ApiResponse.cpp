/*
 * Turns a network reply or a cached body into a response whose state and error type are already
 * worked out. Both factories fill in the raw fields first and run CheckState last, because it
 * reads the message, status and body they have set. CheckState looks for a timeout in the message
 * and otherwise leaves the decision to the status.
 */
#include "framework/online/api/ApiResponse.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/Saturate.h"
#include "engine/system/net/Http.h"

namespace Talvek::Api {

namespace {

double WholeMilliseconds(Engine::TimeSpan span) {
    return std::nearbyint(Engine::TotalMilliseconds(span));
}

RequestErrorType ErrorTypeOf(Engine::Http::Result result) {
    switch (result) {
    case Engine::Http::Result::ConnectionError:
        return RequestErrorType::NetworkError;
    case Engine::Http::Result::ProtocolError:
        return RequestErrorType::HttpError;
    case Engine::Http::Result::Success:
        break;
    }
    // Success ends here too: Unknown means that no error type is set yet, which lets CheckState
    // derive one from the status.
    return RequestErrorType::Unknown;
}

bool SpeaksOfTimeout(std::string_view message) {
    const std::string lower = Engine::Text::ToLower(message);
    return lower.find("timeout") != std::string::npos || lower.find("timedout") != std::string::npos;
}

} // namespace

std::string_view NameOf(ResponseState state) {
    // The names stand in the order of the enumerators, whose values index them; at() throws for a
    // value past the end.
    constexpr std::array Names{"Unknown", "Success", "Error", "Timeout", "AuthFailed"};
    return Names.at(static_cast<std::size_t>(state));
}

std::string_view NameOf(RequestErrorType type) {
    constexpr std::array Names{"Unknown", "NetworkError", "HttpError", "ServiceError"};
    return Names.at(static_cast<std::size_t>(type));
}

ApiResponse ApiResponse::FromHttp(const Engine::Http::Response& reply) {
    const bool hasBody = reply.result != Engine::Http::Result::ConnectionError;
    // Without a body the whole time counts as connection. With one, a total of 120 ms and a first
    // byte at 80 ms give 80 and 40.
    const Engine::TimeSpan connectionTime = reply.body.empty() ? reply.totalTime : reply.timeToFirstByte;

    ApiResponse response(hasBody ? std::optional(reply.body) : std::nullopt);
    response.errorType = ErrorTypeOf(reply.result);
    response.errorMessage = reply.error;
    response.statusCode = reply.statusCode;
    response.contentSize = static_cast<int>(Engine::Text::Length(response.GetData()));
    response.totalTimeMs = WholeMilliseconds(reply.totalTime);
    response.connectionTimeMs = WholeMilliseconds(connectionTime);
    response.downloadTimeMs = WholeMilliseconds(std::max(reply.totalTime - connectionTime, Engine::TimeSpan::zero()));
    response.CheckState();
    return response;
}

ApiResponse ApiResponse::FromCache(std::string body, Engine::TimeSpan timeLeft) {
    ApiResponse response(std::move(body));
    // With 200 and no message CheckState arrives at Success, unless the body is exactly the 404
    // text.
    response.statusCode = 200;
    response.isCache = true;
    response.cacheTimeLeft = Engine::Saturate<int>(timeLeft / std::chrono::seconds(1));
    response.contentSize = static_cast<int>(Engine::Text::Length(response.GetData()));
    response.CheckState();
    return response;
}

void ApiResponse::CheckState() {
    RequestErrorType kind = RequestErrorType::Unknown;
    if (SpeaksOfTimeout(errorMessage)) {
        state = ResponseState::Timeout;
        kind = RequestErrorType::NetworkError;
    } else {
        ClassifyByStatus();
        if (statusCode != 0 && state != ResponseState::Success) {
            kind = RequestErrorType::HttpError;
        }
    }
    // A type set earlier wins, so the NetworkError from FromHttp is kept, and running CheckState
    // again does not clear it.
    if (errorType == RequestErrorType::Unknown) {
        errorType = kind;
    }
}

void ApiResponse::ClassifyByStatus() {
    const auto fail = [this](ResponseState failure, const char* message) {
        state = failure;
        errorMessage = message;
    };
    // Some servers send their error page with a status of success.
    if (rawData == "404 Not Found") {
        statusCode = 404;
    }

    if (statusCode == 401 || statusCode == 403) {
        fail(ResponseState::AuthFailed, "Auth Failed");
    } else if (statusCode == 404) {
        fail(ResponseState::Error, "Not Found");
    } else if (statusCode == 408) {
        fail(ResponseState::Timeout, "408 Timeout");
    } else if (statusCode == 500) {
        fail(ResponseState::Error, "Server Error");
    } else if (!errorMessage.empty()) {
        // A message outranks a 200, so one left by an earlier failure must be cleared before
        // CheckState can reach Success.
        state = ResponseState::Error;
    } else if (statusCode == 200) {
        state = rawData ? ResponseState::Success : ResponseState::Unknown;
    } else {
        fail(ResponseState::Unknown, "Unknown Error");
    }
}

const std::string& ApiResponse::GetData() const {
    static const std::string none;
    return rawData ? *rawData : none;
}

void ApiResponse::Dispose() {
    // State, status and times stay readable. Running CheckState after this would turn a 200 into
    // Unknown, as the body is gone.
    rawData.reset();
    metaData.clear();
}

} // namespace Talvek::Api
