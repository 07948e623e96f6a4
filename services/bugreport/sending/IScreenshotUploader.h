#pragma once

#include <string>

#include "engine/scene/Routine.h"

namespace Talvek::BugReport {

/// Puts a screenshot where a report can link to it.
class IScreenshotUploader {
public:
    virtual ~IScreenshotUploader() = default;

    virtual Engine::Routine UploadImage(std::string data) = 0;
    /// Where the latest upload can be seen; empty when it has failed.
    [[nodiscard]] virtual const std::string& HostedUrl() const = 0;
    virtual void SetHostedUrl(std::string url) = 0;
};

} // namespace Talvek::BugReport
