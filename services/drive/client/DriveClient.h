#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/drive/client/Authorization.h"

namespace Talvek::Builder::Cloud::Drive {

/// What Drive says of a file or a folder.
struct FileRecord {
    std::string id;
    std::string name;
    /// In bytes.
    std::int64_t size = 0;
    std::optional<Engine::DateTime> createdTime;

    static constexpr auto Fields() {
        using Engine::Field;
        return std::tuple{Field{"id", &FileRecord::id}, Field{"name", &FileRecord::name},
                          Field{"size", &FileRecord::size}, Field{"createdTime", &FileRecord::createdTime}};
    }
};

struct NewFile {
    std::string name;
    std::string mimeType;
    std::string parentId;
};

/// The file requests of the Drive API, version 3, shared drives included. Each blocks, and throws on failure.
class DriveClient {
public:
    DriveClient(Authorization& authorization, DriveSettings settings);

    /// A text as a search query must spell it, quotes included.
    [[nodiscard]] static std::string Literal(std::string_view text);

    /// The first hundred matches.
    [[nodiscard]] std::vector<FileRecord> List(const std::string& query, const std::string& fields);
    /// Makes an entry without content, such as a folder.
    FileRecord Create(const NewFile& file);
    /// Sends the content in chunks, and after an interruption goes on from what the server has.
    FileRecord Upload(const NewFile& file, std::string_view content);
    [[nodiscard]] std::string Download(const std::string& id);
    void Delete(const std::string& id);

private:
    [[nodiscard]] std::string Address(const std::string& path, Engine::Http::Pairs query = {}) const;
    /// Adds the access token, and tries once more with a new one when that is turned down.
    [[nodiscard]] Engine::Http::Response Authorized(const Engine::Http::Request& request);
    [[nodiscard]] std::string OpenUploadSession(const NewFile& file, std::size_t size);

    Authorization& authorization;
    DriveSettings settings;
};

} // namespace Talvek::Builder::Cloud::Drive
