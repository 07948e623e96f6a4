/*
 * Puts the words of a share on the clipboard and its picture, if there is one, into a file, then
 * tells the player in a toast what came of both. The words go first, and a picture that cannot be
 * saved changes only the notice, so they stay copied.
 */
#include "platform/desktop/DesktopShareSheet.h"

#include <system_error>

#include "engine/system/device/Shell.h"
#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"
#include "platform/desktop/ads/Phrase.h"
#include "platform/desktop/android/Toast.h"

namespace Platform::Desktop {
namespace {

using namespace Engine;

constexpr int JpegQuality = 92;
constexpr Phrase Copied{"Message copied.", "Message copié."};
constexpr Phrase SavedAs{"Picture saved as", "Image enregistrée sous"};
constexpr Phrase NotSaved{"The picture could not be saved.", "L’image n’a pas pu être enregistrée."};

/// Says how it went, in words for the player.
std::string SavePicture(const Texture& picture, const std::filesystem::path& fileName) {
    // Only the last part of the name counts, so "a/b.jpg" still lands directly in "shared".
    const auto file = Folders::Data() / "shared" / fileName.filename();
    try {
        Files::Write(file, picture.EncodeJpeg(JpegQuality), Files::Durability::Cached);
        return fmt::format("{} {}", std::string(SavedAs), file.string());
    } catch (const std::system_error& error) {
        // The reason goes to the log alone; the player reads a plain sentence.
        Log::Error("DesktopShareSheet - Open() - {}", error.what());
        return NotSaved;
    }
}

} // namespace

void DesktopShareSheet::Open(const Share& share) {
    std::vector lines{share.subject, share.text, share.url};
    std::erase(lines, "");
    Shell::SetClipboardText(fmt::to_string(fmt::join(lines, "\n")));

    std::string notice = Copied;
    if (share.picture) {
        notice += "\n" + SavePicture(*share.picture, share.fileName);
    }
    Toast::Show(notice);
}

} // namespace Platform::Desktop
