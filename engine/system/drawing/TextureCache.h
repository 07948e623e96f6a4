#pragma once

#include <map>
#include <memory>
#include <utility>
#include <variant>

#include "engine/system/media/Texture.h"

namespace Engine {

/// Keeps what was made from a texture, in each `Variant`, until that texture has gone or the room is needed.
template <class Value, class Variant = std::monostate>
class TextureCache {
public:
    /// `make` runs when the value is not there; `pixels` is the room that it takes.
    template <class Maker>
    const Value& Get(const TexturePtr& source, const Variant& variant, int pixels, Maker make) {
        Entry& entry = entries[{source.get(), variant}];
        // A new texture may have the address of one that has gone.
        if (entry.source.expired()) {
            entry = {.source = source, .value = make(), .pixels = pixels};
        }
        entry.used = true;
        return entry.value;
    }

    void Clear() { entries.clear(); }

    /// What this frame has not used is dropped once there is too much of it.
    void EndFrame() {
        std::erase_if(entries, [](const auto& each) { return each.second.source.expired(); });
        std::int64_t idle = 0;
        for (const auto& [key, entry] : entries) {
            idle += entry.used ? 0 : entry.pixels;
        }
        if (idle > IdlePixelBudget) {
            std::erase_if(entries, [](const auto& each) { return !each.second.used; });
        }
        for (auto& [key, entry] : entries) {
            entry.used = false;
        }
    }

private:
    static constexpr std::int64_t IdlePixelBudget = 1'000'000;

    struct Entry {
        std::weak_ptr<const Texture> source;
        Value value;
        int pixels = 0;
        bool used = false;
    };

    std::map<std::pair<const Texture*, Variant>, Entry> entries;
};

} // namespace Engine
