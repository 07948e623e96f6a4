#pragma once

#include "services/drive/ICloudService.h"
#include "services/drive/client/DriveClient.h"

namespace Talvek::Builder::Cloud::Drive {

/// Keeps Android builds below one folder of a Google Drive account.
///
/// Until the user has signed in, an operation does nothing and calls nothing back. From then on each one blocks, and a
/// failed request reaches the caller as an exception.
class GoogleDriveCloudService final : public ICloudService {
public:
    static constexpr const char* ApkMimeType = "application/vnd.android.package-archive";
    static constexpr const char* AabMimeType = "application/x-zip";
    static constexpr const char* FolderMimeType = "application/vnd.google-apps.folder";

    /// Starts the sign-in, unless an earlier run has left its tokens.
    GoogleDriveCloudService(std::string folderId, std::string clientId, std::string clientSecret,
                            const DriveSettings& settings = {});

    [[nodiscard]] const std::string& FolderId() const { return folderId; }
    /// Waits up to `limit` for a sign-in that is under way.
    [[nodiscard]] bool IsInitialized(std::chrono::milliseconds limit = {});

    void ListFiles(const std::string& subFolderPath, const std::function<void(CloudFiles)>& onComplete) override;
    void DownloadFile(const ICloudFile& file, const std::filesystem::path& destinationFolder,
                      const Engine::Action& onComplete) override;
    void UploadFile(const std::filesystem::path& file, const std::string& subFolderPath,
                    const Engine::Action& onComplete) override;
    void UploadFiles(const std::filesystem::path& localFolder, const std::string& subFolderPath,
                     const Engine::Action& onComplete) override;
    void OpenBuildFolder(const std::string& subFolderPath) override;

private:
    enum class WhenMissing { GiveUp, Create };

    /// The id of the folder at that path.
    [[nodiscard]] std::optional<std::string> FindRelevantFolder(const std::string& path, WhenMissing whenMissing);
    [[nodiscard]] std::vector<FileRecord> ListFolders(const std::string& parentId);
    [[nodiscard]] std::vector<FileRecord> ListBuilds(const std::string& parentId);
    void Upload(const std::vector<std::filesystem::path>& files, const std::string& path);

    std::string folderId;
    std::string folderPageUrl;
    Authorization authorization;
    DriveClient client;
};

} // namespace Talvek::Builder::Cloud::Drive
