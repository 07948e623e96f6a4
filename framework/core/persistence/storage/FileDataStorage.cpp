#include "framework/core/persistence/storage/FileDataStorage.h"

#include "engine/base/Text.h"
#include "engine/system/storage/Saves.h"

namespace Talvek::Persistence {
namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view LittleEndianMark = "\xFF\xFE";
constexpr std::string_view BigEndianMark = "\xFE\xFF";

std::string FromUtf16(std::string_view bytes, bool isBigEndian) {
    std::u16string units;
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        const auto high = static_cast<unsigned char>(bytes[isBigEndian ? 0 : 1]);
        const auto low = static_cast<unsigned char>(bytes[isBigEndian ? 1 : 0]);
        units += static_cast<char16_t>(high << 8 | low);
    }
    return Engine::Text::ToUtf8(units);
}

std::string DecodeText(std::string bytes) {
    if (bytes.starts_with(LittleEndianMark) || bytes.starts_with(BigEndianMark)) {
        return FromUtf16(std::string_view(bytes).substr(BigEndianMark.size()), bytes.starts_with(BigEndianMark));
    }
    if (bytes.starts_with(Utf8Mark)) {
        bytes.erase(0, Utf8Mark.size());
    }
    return bytes;
}

} // namespace

// Through the saves, which may still hold newer content than the disk.
bool FileDataStorage::HasKey(const std::string& key) const {
    return Engine::Saves::Exists(GetFilePath(key));
}

std::optional<std::string> FileDataStorage::Read(const std::string& key) const {
    return Engine::Saves::Read(GetFilePath(key));
}

std::string FileDataStorage::MoveAside(const std::string& key) {
    return Engine::Files::MoveAside(GetFilePath(key));
}

void FileDataStorage::Put(const std::string& key, const std::string& data) {
    Engine::Files::Write(GetFilePath(key), data, durability);
}

void FileDataStorage::Remove(const std::string& key) {
    if (HasKey(key)) {
        Engine::Files::Remove(GetFilePath(key), durability);
    }
}

std::optional<std::string> TextDataStorage::Read(const std::string& key) const {
    auto bytes = FileDataStorage::Read(key);
    return bytes ? std::optional(DecodeText(*std::move(bytes))) : std::nullopt;
}

} // namespace Talvek::Persistence
