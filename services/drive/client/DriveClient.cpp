/*
 * Turns file operations into requests to the Drive API, and the replies into records or content.
 * Requests to the API go through `Authorized`, which adds the token and repeats a request once
 * after a 401; `Checked` then turns a failure into an exception. An upload has two stages: an
 * authorized request opens a session, and the chunks then go straight to the session's address
 * without a token. Both transfer loops take their next position from what the server has confirmed
 * or delivered, not from what was asked for.
 */
#include "services/drive/client/DriveClient.h"

#include <thread>
#include <utility>

#include <fmt/format.h>

#include "engine/base/Url.h"
#include "services/drive/client/Exchange.h"

namespace Talvek::Builder::Cloud::Drive {

using namespace Engine;

namespace {

constexpr const char* FilesPath = "/drive/v3/files";
constexpr const char* UploadPath = "/upload/drive/v3/files";
// Covers what `FileRecord` reads. Drive leaves the size and the creation time out of a reply
// unless they are asked for.
constexpr const char* RecordFields = "id, name, size, createdTime";
constexpr const char* PageSize = "100";
// Counts tries in a row, since progress starts the count again. With a delay of 1000 ms, eight
// interruptions in a row sleep 1 + 2 + ... + 8 = 36 seconds before the upload gives up.
constexpr int MaxTriesWithoutProgress = 8;

constexpr int PartialContent = 206;
constexpr int ResumeIncomplete = 308;
constexpr int Unauthorized = 401;
constexpr int RangeNotSatisfiable = 416;
constexpr int FirstServerError = 500;

std::string PathOf(const std::string& id) {
    return fmt::format("{}/{}", FilesPath, Url::Escape(id));
}

Http::Request PostMetadata(std::string url, const NewFile& file) {
    return {.url = std::move(url),
            .method = "POST",
            .headers = {{"Content-Type", "application/json; charset=UTF-8"}},
            .body = WriteJson(
                ValueMap{{"name", file.name}, {"mimeType", file.mimeType}, {"parents", ValueList{file.parentId}}})};
}

/// An empty chunk asks how much has arrived.
Http::Request PutChunk(std::string session, std::string_view chunk, std::size_t offset, std::size_t total) {
    const std::string range = chunk.empty() ? "*" : fmt::format("{}-{}", offset, offset + chunk.size() - 1);
    return {.url = std::move(session),
            .method = "PUT",
            .headers = {{"Content-Type", "application/octet-stream"},
                        {"Content-Length", std::to_string(chunk.size())},
                        {"Content-Range", fmt::format("bytes {}/{}", range, total)}},
            .body = std::string(chunk)};
}

/// The number that ends a header such as "bytes=0-1023" or "bytes 0-1023/4096".
std::optional<std::size_t> LastNumber(const Http::Response& response, std::string_view header) {
    const std::string text = response.Header(header).value_or("");
    // Without a separator `find_last_of` gives `npos`, and adding one wraps to 0, so the whole
    // text is parsed. For "bytes 0-1023/4096" the slash comes last, which yields the total and not
    // the last byte.
    return Text::ParseInt64(text.substr(text.find_last_of("-/") + 1));
}

// Cases in which the server may have kept part of a chunk, so asking and going on makes sense. A
// refusal such as 403 is not one of them and ends the upload.
bool IsInterruption(const Http::Response& response) {
    return response.result == Http::Result::ConnectionError || response.statusCode >= FirstServerError;
}

FileRecord ReadCreated(Http::Response response) {
    auto record = FromOutsideJson<FileRecord>(Checked(std::move(response)).body);
    if (record.id.empty()) {
        throw DriveError("Drive did not confirm the new file.");
    }
    return record;
}

} // namespace

// Keeps a reference to the authorization, which must therefore outlive the client; the settings
// are its own copy.
DriveClient::DriveClient(Authorization& authorization, DriveSettings settings)
    : authorization(authorization), settings(std::move(settings)) {}

std::string DriveClient::Literal(std::string_view text) {
    // Backslashes are doubled first. In the other order, the ones put before quotes would be
    // doubled too, and the quote would end the literal early. The text it's becomes 'it\'s'.
    return fmt::format("'{}'", Text::Replace(Text::Replace(text, "\\", "\\\\"), "'", "\\'"));
}

std::vector<FileRecord> DriveClient::List(const std::string& query, const std::string& fields) {
    const std::string url = Address(
        FilesPath, {{"q", query}, {"fields", fields}, {"pageSize", PageSize}, {"includeItemsFromAllDrives", "true"}});
    // Reads the "files" entry of the reply, so `fields` has to ask for it, as in "files(id,
    // name)".
    return FromValue<std::vector<FileRecord>>(ParseOutsideJson(Checked(Authorized({.url = url})).body)["files"]);
}

FileRecord DriveClient::Create(const NewFile& file) {
    return ReadCreated(Authorized(PostMetadata(Address(FilesPath, {{"fields", RecordFields}}), file)));
}

FileRecord DriveClient::Upload(const NewFile& file, std::string_view content) {
    // The session's address is its own credential, so the access token goes to no host that a reply names.
    const std::string session = OpenUploadSession(file, content.size());
    // Bytes that the server has confirmed, which may be fewer than were sent.
    std::size_t offset = 0;
    bool interrupted = false;
    for (int tries = 1; tries <= MaxTriesWithoutProgress; ++tries) {
        // After an interruption the confirmed count may be out of date, so the next request
        // carries no content and only asks for it. The offset never passes the content's size,
        // which `substr` needs in order not to throw.
        const std::string_view chunk = content.substr(offset, interrupted ? 0 : settings.chunkBytes);
        Http::Response response = Exchange(PutChunk(session, chunk, offset, content.size()));
        interrupted = IsInterruption(response);
        if (interrupted) {
            std::this_thread::sleep_for(settings.retryDelay * tries);
        } else if (response.statusCode == ResumeIncomplete) {
            const auto lastByte = LastNumber(response, "Range");
            // The header names the last byte held, so "bytes=0-1023" means 1024 received. Without
            // a number nothing counts as received, and the upload starts again from 0.
            const std::size_t received = lastByte ? std::min(*lastByte + 1, content.size()) : 0;
            // Moves the offset to the server's count, even backwards, and compares that with the
            // old offset. Only a real gain resets the tries; the loop then raises 0 to 1.
            if (received > std::exchange(offset, received)) {
                tries = 0;
            }
        } else {
            // Either the finished file or a refusal, for which `Checked` throws. The answer to an
            // empty chunk can also land here, when the last chunk had arrived and only its reply
            // was lost.
            return ReadCreated(std::move(response));
        }
    }
    throw DriveError("The upload makes no progress.");
}

std::string DriveClient::Download(const std::string& id) {
    const std::string url = Address(PathOf(id), {{"alt", "media"}});
    std::string content;
    while (true) {
        // What has been collected so far is also the next offset: with 8 MiB chunks,
        // "bytes=0-8388607" and then "bytes=8388608-16777215". A compressed body would break that
        // count, hence the identity encoding below.
        const std::string range = fmt::format("bytes={}-{}", content.size(), content.size() + settings.chunkBytes - 1);
        Http::Response response =
            Authorized({.url = url, .headers = {{"Range", range}, {"Accept-Encoding", "identity"}}});
        // An empty file has no range to give.
        if (response.statusCode == RangeNotSatisfiable && content.empty()) {
            return content;
        }
        if (response.statusCode != PartialContent) {
            // A success other than 206 carries the whole file, so its body replaces the collected
            // part instead of being added to it.
            return Checked(std::move(response)).body;
        }
        const auto total = LastNumber(response, "Content-Range");
        // An empty part would leave the offset where it is, and the loop would ask for the same
        // range for ever.
        if (!total || response.body.empty()) {
            throw DriveError("The download makes no progress.");
        }
        content += response.body;
        if (content.size() >= *total) {
            return content;
        }
    }
}

void DriveClient::Delete(const std::string& id) {
    Checked(Authorized({.url = Address(PathOf(id)), .method = "DELETE"}));
}

std::string DriveClient::Address(const std::string& path, Http::Pairs query) const {
    query.emplace_back("supportsAllDrives", "true");
    return WithQuery(settings.apiUrl + path, query);
}

Http::Response DriveClient::Authorized(const Http::Request& request) {
    const auto send = [&] {
        // Each send works on a fresh copy, so the second try carries the new token alone and not
        // two Authorization headers.
        Http::Request copy = request;
        copy.headers.emplace_back("Authorization", "Bearer " + authorization.AccessToken());
        return Exchange(std::move(copy));
    };
    if (Http::Response response = send(); response.statusCode != Unauthorized) {
        return response;
    }
    authorization.Refresh();
    // A second 401 goes back to the caller like any other reply. When the refresh itself fails,
    // its exception ends the call before this point.
    return send();
}

std::string DriveClient::OpenUploadSession(const NewFile& file, std::size_t size) {
    Http::Request request =
        PostMetadata(Address(UploadPath, {{"uploadType", "resumable"}, {"fields", RecordFields}}), file);
    // The body holds only the metadata, so these headers announce the type and length of the
    // content that follows in the chunks.
    request.headers.emplace_back("X-Upload-Content-Type", file.mimeType);
    request.headers.emplace_back("X-Upload-Content-Length", std::to_string(size));
    const auto session = Checked(Authorized(request)).Header("Location");
    if (!session) {
        throw DriveError("Drive gave no address to upload to.");
    }
    return *session;
}

} // namespace Talvek::Builder::Cloud::Drive
