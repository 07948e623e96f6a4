#pragma once

#include <functional>
#include <string>

#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/system/media/Texture.h"
#include "engine/system/net/Http.h"

namespace Talvek::Utilities {

/// A one-shot call and what came of it.
struct WebRequest {
    Engine::Http::Request request;
    Engine::Http::Response response;
    /// From `GetTexture`; null when the reply was no picture.
    Engine::TexturePtr texture;
};

/// One-shot web calls with the device's user agent and a fixed time-out, without retries.
class WebRequestUtilities : public Engine::Component {
public:
    /// Runs once, whatever the result.
    using Callback = std::function<void(const WebRequest&)>;
    /// May change the request before it goes out.
    using Middleware = std::function<void(Engine::Http::Request&)>;

    static void Get(const std::string& url, Callback callback = {}, const Middleware& middleware = {});
    static void GetTexture(const std::string& url, Callback callback = {}, const Middleware& middleware = {});
    /// Posts an empty JSON object.
    static void Post(const std::string& url, Callback callback = {}, const Middleware& middleware = {});
    /// Posts a JSON text.
    static void Post(const std::string& url, std::string bodyData, Callback callback = {},
                     const Middleware& middleware = {});
    static void Post(const std::string& url, const Engine::Http::Pairs& form, Callback callback = {},
                     const Middleware& middleware = {});

    static inline bool DebugLogEnabled = false;
    static inline const Engine::Lifetime::Enrolment freshTraces{[] { DebugLogEnabled = false; }};

private:
    enum class Content { Text, Picture };

    static void Send(std::string_view operation, Engine::Http::Request request, Content content, Callback callback,
                     const Middleware& middleware);
};

} // namespace Talvek::Utilities
