#include <algorithm>

#include "engine/system/media/Texture.h"
#include "tests/fuzz/Harness.h"

/// The input is a downloaded picture. One that decodes is of a size that was checked before decoding, and the copy
/// that the disk cache keeps of it reads back as the same picture.
void Fuzzing::Try(std::string_view input) {
    const Engine::TexturePtr texture = Engine::Texture::Decode(input);
    if (!texture) {
        return;
    }
    const auto pixels = static_cast<std::uint64_t>(texture->Width()) * static_cast<std::uint64_t>(texture->Height());
    Require(pixels > 0 && std::max(texture->Width(), texture->Height()) <= 16'384 && pixels <= 40'000'000,
            "a picture has a size that the game can hold");

    const Engine::TexturePtr kept = Engine::Texture::Decode(texture->EncodePng());
    Require(kept && std::ranges::equal(kept->Pixels(), texture->Pixels()), "a kept picture reads back as it was");
}
