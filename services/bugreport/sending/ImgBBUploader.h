#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/system/net/Http.h"
#include "services/bugreport/sending/IScreenshotUploader.h"

namespace Talvek::BugReport {

/// Uploads screenshots to an image host that speaks the ImgBB API.
class ImgBBUploader : public Engine::Component, public IScreenshotUploader {
public:
    /// Follows `Host`, with the key and the expiration filled in.
    static constexpr std::string_view APIUrl = "/1/upload?key={0}&expiration={1}";

    Engine::Routine UploadImage(std::string data) override;
    [[nodiscard]] const std::string& HostedUrl() const override { return hostedUrl; }
    void SetHostedUrl(std::string url) override { hostedUrl = std::move(url); }

    std::string Host;
    std::string APIKey;
    /// Seconds for which the host keeps a picture: 180 days.
    int Expiration = 15'552'000;

private:
    void OnDestroy() override { call.Abort(); }
    void OnReply(const Engine::Http::Response& response);

    Engine::Http::Call call;
    std::string hostedUrl;
};

} // namespace Talvek::BugReport
