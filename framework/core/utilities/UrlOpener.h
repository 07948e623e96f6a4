#pragma once

#include <string>

namespace Talvek::Utilities {

/// Shows a page outside the application.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;

    /// False when the page could not be shown.
    virtual bool OpenUrl(const std::string& url) = 0;
};

/// Hands the page to the operating system.
class EngineUrlOpener : public IUrlOpener {
public:
    bool OpenUrl(const std::string& url) override;
};

} // namespace Talvek::Utilities
