#include "engine/ui/graphics/Sprite.h"

#include <map>
#include <string>

#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"

namespace Engine {
namespace {

TexturePtr ReadIcon(const std::string& name) {
    // A name may come from the markup of a downloaded text.
    const auto file = Files::Inside(Folders::Resources() / "icons", name + ".png");
    std::error_code error;
    const auto bytes = file && std::filesystem::is_regular_file(*file, error) ? Files::Read(*file) : std::nullopt;
    TexturePtr texture = bytes ? Texture::Decode(*bytes) : nullptr;
    if (texture) {
        texture->SetName(name);
    } else {
        Log::Warning("There is no icon named \"{}\"", name);
    }
    return texture;
}

} // namespace

Sprite Sprite::Icon(std::string_view name) {
    // Again in each run, which reports a missing one again.
    static std::map<std::string, TexturePtr> icons;
    static const Lifetime::Enrolment fresh([] { icons.clear(); });
    const auto [entry, isNew] = icons.try_emplace(std::string(name));
    if (isNew) {
        entry->second = ReadIcon(entry->first);
    }
    return {entry->second};
}

Vec2 Sprite::Size() const {
    return texture ? Vec2(static_cast<float>(texture->Width()), static_cast<float>(texture->Height())) : Vec2();
}

} // namespace Engine
