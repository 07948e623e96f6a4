#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>

namespace Talvek::Builder::Cloud::Drive {

/// Where the Drive client finds its servers, and how it talks to them.
struct DriveSettings {
    std::string signInUrl = "https://accounts.google.com/o/oauth2/v2/auth";
    std::string tokenUrl = "https://oauth2.googleapis.com/token";
    std::string apiUrl = "https://www.googleapis.com";
    /// A folder's id follows it.
    std::string folderPageUrl = "https://drive.google.com/drive/folders/";
    std::filesystem::path tokenFolder =
        std::filesystem::absolute("Assets/Talvek/Builder/Temp/CloudService/GeneratedTokens/GoogleDrive");
    /// How much of a file travels in one request. Drive asks for a multiple of 256 KiB.
    std::size_t chunkBytes = 8 << 20;
    /// Before an interrupted upload goes on. It grows with each try in a row.
    std::chrono::milliseconds retryDelay{1000};
};

} // namespace Talvek::Builder::Cloud::Drive
