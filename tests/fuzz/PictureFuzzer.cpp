#include <algorithm>

#include "engine/system/media/Texture.h"
#include "tests/fuzz/Harness.h"

/// The input is a downloaded picture. Read as one from outside is, it is no larger than is shown. Read whole, it is of
/// a size that was checked before decoding, reads at the shown size too, and the copy that the disk cache keeps of it
/// reads back as the same picture.
void Fuzzing::Try(std::string_view input) {
    const Engine::TexturePtr shown = Engine::Texture::Decode(input, Engine::Texture::LargestShownSide);
    Require(!shown || (std::min(shown->Width(), shown->Height()) > 0 &&
                       std::max(shown->Width(), shown->Height()) <= Engine::Texture::LargestShownSide),
            "a picture from outside is no larger than is shown");

    const Engine::TexturePtr texture = Engine::Texture::Decode(input);
    if (!texture) {
        return;
    }
    Require(shown != nullptr, "a picture that reads whole reads at the shown size");
    const auto pixels = static_cast<std::uint64_t>(texture->Width()) * static_cast<std::uint64_t>(texture->Height());
    Require(pixels > 0 && std::max(texture->Width(), texture->Height()) <= 16'384 && pixels <= 40'000'000,
            "a picture has a size that the game can hold");

    const Engine::TexturePtr kept = Engine::Texture::Decode(texture->EncodePng());
    Require(kept && std::ranges::equal(kept->Pixels(), texture->Pixels()), "a kept picture reads back as it was");
}
