#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

namespace Talvek::Builder::Cloud {

/// A build that a cloud service holds.
class ICloudFile {
public:
    virtual ~ICloudFile() = default;

    [[nodiscard]] virtual const std::string& Name() const = 0;
    [[nodiscard]] virtual const std::string& Id() const = 0;
    [[nodiscard]] virtual std::optional<Engine::DateTime> CreatedTime() const = 0;
    /// In megabytes.
    [[nodiscard]] virtual int Size() const = 0;
    /// A mark for the caller's own use.
    [[nodiscard]] virtual bool IsDownloading() const = 0;
    virtual void SetIsDownloading(bool value) = 0;
};

using CloudFiles = std::vector<std::shared_ptr<ICloudFile>>;

/// Keeps application builds in a tree of remote folders, each named by a path such as "android/beta".
class ICloudService {
public:
    virtual ~ICloudService() = default;

    virtual void ListFiles(const std::string& subFolderPath, const std::function<void(CloudFiles)>& onComplete) = 0;
    virtual void DownloadFile(const ICloudFile& file, const std::filesystem::path& destinationFolder,
                              const Engine::Action& onComplete) = 0;
    virtual void UploadFile(const std::filesystem::path& file, const std::string& subFolderPath,
                            const Engine::Action& onComplete) = 0;
    /// Uploads every build that lies directly in `localFolder`.
    virtual void UploadFiles(const std::filesystem::path& localFolder, const std::string& subFolderPath,
                             const Engine::Action& onComplete) = 0;
    /// Shows the folder's page in the browser.
    virtual void OpenBuildFolder(const std::string& subFolderPath) = 0;
};

} // namespace Talvek::Builder::Cloud
