#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"

/// Plays the sounds of the resource folder by name. Without a sound device it is silent, and that is no error.
namespace Engine::Audio {

enum class Category { Sfx, Music };

/// One playing of a sound.
class Playback {
public:
    Playback() = default;
    explicit Playback(std::uint64_t id) : id(id) {}

    /// Does nothing when it has ended already.
    void Stop();

private:
    std::uint64_t id = 0;
};

/// Opens the sound device; until then nothing is heard.
void Open();
void Close();

/// Plays an effect once. A name without a sound is ignored.
Playback Play(std::string_view name, float volume = 1, float delaySeconds = 0);
/// Loops a piece of music in place of the one that plays.
void PlayMusic(std::string_view name);
/// Stops every playing of that name.
void Stop(std::string_view name);

void SetVolume(Category category, float volume);
[[nodiscard]] float Volume(Category category);

/// Starts the delayed sounds that are due. The frame loop calls it once a frame.
void Advance(float seconds);

/// Raised with the name of each sound that is asked for, heard or not.
inline Event<const std::string&> OnPlay;
inline const Lifetime::Enrolment freshEvents{[] { OnPlay.Clear(); }};

} // namespace Engine::Audio
