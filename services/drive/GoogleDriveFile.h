#pragma once

#include <cmath>
#include <utility>

#include "services/drive/ICloudService.h"
#include "services/drive/client/DriveClient.h"

namespace Talvek::Builder::Cloud::Drive {

/// A build on Google Drive.
class GoogleDriveFile final : public ICloudFile {
public:
    explicit GoogleDriveFile(FileRecord file) : file(std::move(file)) {}

    [[nodiscard]] const std::string& Name() const override { return file.name; }
    [[nodiscard]] const std::string& Id() const override { return file.id; }
    [[nodiscard]] std::optional<Engine::DateTime> CreatedTime() const override { return file.createdTime; }
    /// An exact half goes to the even neighbour.
    [[nodiscard]] int Size() const override {
        return static_cast<int>(std::lrint(static_cast<double>(file.size) / BytesPerMegabyte));
    }
    [[nodiscard]] bool IsDownloading() const override { return isDownloading; }
    void SetIsDownloading(bool value) override { isDownloading = value; }

private:
    static constexpr double BytesPerMegabyte = 1 << 20;

    FileRecord file;
    bool isDownloading = false;
};

} // namespace Talvek::Builder::Cloud::Drive
