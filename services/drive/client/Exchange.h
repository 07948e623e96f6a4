#pragma once

#include <stdexcept>
#include <string>

#include "engine/system/net/Http.h"

namespace Talvek::Builder::Cloud::Drive {

/// A request that Drive has refused or not answered. Its text quotes neither an address nor a token.
class DriveError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Sends a request and waits for whatever comes of it.
[[nodiscard]] Engine::Http::Response Exchange(Engine::Http::Request request);

/// Hands a success back, and throws a `DriveError` for anything else.
Engine::Http::Response Checked(Engine::Http::Response response);

[[nodiscard]] std::string WithQuery(std::string url, const Engine::Http::Pairs& query);

} // namespace Talvek::Builder::Cloud::Drive
