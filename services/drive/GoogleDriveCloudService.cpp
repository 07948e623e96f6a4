#include "services/drive/GoogleDriveCloudService.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/Url.h"
#include "engine/system/device/Shell.h"
#include "engine/system/storage/Files.h"
#include "services/drive/GoogleDriveFile.h"

namespace Talvek::Builder::Cloud::Drive {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* OtherMimeType = "application/octet-stream";

std::string_view MimeTypeOf(std::string_view name) {
    if (name.find(".apk") != std::string_view::npos) {
        return GoogleDriveCloudService::ApkMimeType;
    }
    return name.find(".aab") != std::string_view::npos ? GoogleDriveCloudService::AabMimeType : OtherMimeType;
}

std::optional<std::string> ReadAllBytes(const fs::path& file) {
    try {
        if (auto content = Files::Read(file)) {
            return content;
        }
        throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), file);
    } catch (const std::system_error& error) {
        Log::Error("GoogleDriveCloudService - ReadAllBytes failed, error={}", error.what());
        return std::nullopt;
    }
}

void WriteAllBytes(const fs::path& folder, const std::string& name, std::string_view content) {
    try {
        const auto file = Files::Inside(folder, name);
        if (!file) {
            throw std::runtime_error(fmt::format("The name \"{}\" leaves the destination folder", name));
        }
        Files::Write(*file, content);
    } catch (const std::runtime_error& error) {
        Log::Error("GoogleDriveCloudService - WriteAllBytes failed, error={}", error.what());
    }
}

void Finish(const Action& onComplete) {
    if (onComplete) {
        onComplete();
    }
}

} // namespace

GoogleDriveCloudService::GoogleDriveCloudService(std::string folderId, std::string clientId, std::string clientSecret,
                                                 const DriveSettings& settings)
    : folderId(std::move(folderId)),
      folderPageUrl(settings.folderPageUrl),
      authorization(std::move(clientId), std::move(clientSecret), settings),
      client(authorization, settings) {}

bool GoogleDriveCloudService::IsInitialized(std::chrono::milliseconds limit) {
    return authorization.WaitUntilGranted(limit);
}

void GoogleDriveCloudService::ListFiles(const std::string& subFolderPath,
                                        const std::function<void(CloudFiles)>& onComplete) {
    if (!IsInitialized()) {
        return;
    }
    CloudFiles files;
    if (const auto folder = FindRelevantFolder(subFolderPath, WhenMissing::GiveUp)) {
        for (FileRecord& build : ListBuilds(*folder)) {
            files.push_back(std::make_shared<GoogleDriveFile>(std::move(build)));
        }
    }
    onComplete(std::move(files));
}

void GoogleDriveCloudService::DownloadFile(const ICloudFile& file, const fs::path& destinationFolder,
                                           const Action& onComplete) {
    if (IsInitialized()) {
        WriteAllBytes(destinationFolder, file.Name(), client.Download(file.Id()));
        Finish(onComplete);
    }
}

void GoogleDriveCloudService::UploadFile(const fs::path& file, const std::string& subFolderPath,
                                         const Action& onComplete) {
    if (IsInitialized()) {
        Upload({file}, subFolderPath);
        Finish(onComplete);
    }
}

void GoogleDriveCloudService::UploadFiles(const fs::path& localFolder, const std::string& subFolderPath,
                                          const Action& onComplete) {
    if (!IsInitialized()) {
        return;
    }
    std::vector<fs::path> builds;
    for (const fs::directory_entry& entry : fs::directory_iterator(localFolder)) {
        if (entry.is_regular_file() && MimeTypeOf(entry.path().native()) != OtherMimeType) {
            builds.push_back(entry.path());
        }
    }
    std::ranges::sort(builds);
    Upload(builds, subFolderPath);
    Finish(onComplete);
}

void GoogleDriveCloudService::OpenBuildFolder(const std::string& subFolderPath) {
    if (const auto folder = IsInitialized() ? FindRelevantFolder(subFolderPath, WhenMissing::GiveUp) : std::nullopt) {
        Shell::OpenUrl(folderPageUrl + Url::Escape(*folder));
    }
}

std::optional<std::string> GoogleDriveCloudService::FindRelevantFolder(const std::string& path,
                                                                       WhenMissing whenMissing) {
    std::string current = folderId;
    for (const std::string& name : Text::Split(path, '/')) {
        const std::vector<FileRecord> folders = ListFolders(current);
        if (const auto found = std::ranges::find(folders, name, &FileRecord::name); found != folders.end()) {
            current = found->id;
        } else if (whenMissing == WhenMissing::Create) {
            current = client.Create({.name = name, .mimeType = FolderMimeType, .parentId = current}).id;
        } else {
            return std::nullopt;
        }
    }
    return current;
}

std::vector<FileRecord> GoogleDriveCloudService::ListFolders(const std::string& parentId) {
    return client.List(fmt::format("{} in parents and trashed = false and mimeType='{}'",
                                   DriveClient::Literal(parentId), FolderMimeType),
                       "files(id, name, size, createdTime)");
}

std::vector<FileRecord> GoogleDriveCloudService::ListBuilds(const std::string& parentId) {
    return client.List(fmt::format("{} in parents and trashed = false and (mimeType='{}' or mimeType='{}')",
                                   DriveClient::Literal(parentId), AabMimeType, ApkMimeType),
                       "files(id, name, size, createdTime, mimeType)");
}

void GoogleDriveCloudService::Upload(const std::vector<fs::path>& files, const std::string& path) {
    const std::string folder = FindRelevantFolder(path, WhenMissing::Create).value();
    const std::vector<FileRecord> oldBuilds = ListBuilds(folder);

    std::set<std::string> uploaded;
    for (const fs::path& file : files) {
        if (const auto content = ReadAllBytes(file)) {
            const std::string name = file.filename();
            client.Upload({.name = name, .mimeType = std::string(MimeTypeOf(name)), .parentId = folder}, *content);
            uploaded.insert(name);
        }
    }

    // An old build goes only once its successor has arrived.
    const auto replaced = std::ranges::find_if(oldBuilds, [&](const auto& old) { return uploaded.contains(old.name); });
    if (replaced != oldBuilds.end()) {
        client.Delete(replaced->id);
    }
}

} // namespace Talvek::Builder::Cloud::Drive
