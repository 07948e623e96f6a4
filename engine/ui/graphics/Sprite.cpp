#include "engine/ui/graphics/Sprite.h"

#include <algorithm>
#include <string>
#include <vector>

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

/// The icons read so far, the most recently asked for last. Those that nothing else holds give way, oldest first,
/// once they take more than the budget: a screen that has gone would otherwise keep its icons for ever.
class Icons {
public:
    TexturePtr Get(std::string_view name) {
        auto found = std::ranges::find(entries, name, &Entry::name);
        if (found == entries.end()) {
            entries.push_back({std::string(name), ReadIcon(std::string(name))});
            found = std::prev(entries.end());
        }
        std::rotate(found, std::next(found), entries.end());
        TexturePtr texture = entries.back().texture;
        Trim();
        return texture;
    }

private:
    static constexpr std::size_t IdleBytesBudget = std::size_t{1} << 20;

    struct Entry {
        std::string name;
        TexturePtr texture;
    };

    static bool IsIdle(const Entry& entry) { return entry.texture.use_count() == 1; }

    void Trim() {
        std::size_t idle = 0;
        for (const Entry& entry : entries) {
            idle += IsIdle(entry) ? entry.texture->Bytes() : 0;
        }
        for (auto entry = entries.begin(); idle > IdleBytesBudget && entry != entries.end();) {
            if (IsIdle(*entry)) {
                idle -= entry->texture->Bytes();
                entry = entries.erase(entry);
            } else {
                ++entry;
            }
        }
    }

    std::vector<Entry> entries;
};

} // namespace

Sprite Sprite::Icon(std::string_view name) {
    // Again in each run, which reports a missing one again.
    static Icons icons;
    static const Lifetime::Enrolment fresh([] { icons = {}; });
    return {icons.Get(name)};
}

Vec2 Sprite::Size() const {
    return texture ? Vec2(static_cast<float>(texture->Width()), static_cast<float>(texture->Height())) : Vec2();
}

} // namespace Engine
