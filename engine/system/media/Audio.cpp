#include "engine/system/media/Audio.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>

#include "engine/base/Immortal.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/system/storage/Descriptor.h"
#include "engine/system/storage/Files.h"
#include "engine/system/storage/Folders.h"

namespace Engine::Audio {
namespace {

/// The mixer insists on the format of the game's sounds: converting an effect as it loads would stall a frame.
constexpr int SampleRate = 22'050;
constexpr int Mono = 1;
constexpr int BufferSamples = 512;
constexpr int MusicChannel = 0;
constexpr int ChannelCount = 24;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

struct Voice {
    std::uint64_t id = 0;
    std::string name;
    float volume = 1;
    float delay = 0;
};

struct Mixer {
    bool open = false;
    std::map<std::string, Chunk> chunks;
    /// Music is read from its file as it plays, which spares the memory of minutes of sound.
    Music music{nullptr, Mix_FreeMusic};
    /// What each channel played last.
    std::array<Voice, ChannelCount> channels;
    std::vector<Voice> delayed;
    std::uint64_t lastId = 0;
};

Mixer& TheMixer() {
    static Immortal<Mixer> mixer;
    return mixer.value;
}

std::array volumes{1.F, 1.F};
/// The music that could not be loaded, which is told of once, however often it is asked for.
std::set<std::string> unloadableMusic;

std::optional<std::filesystem::path> SoundFile(const std::string& name) {
    return Files::Inside(Folders::Resources() / "sounds", name + ".wav");
}

// A stale `Playback` must not stop the voices of the next run, so the numbering goes on.
const Lifetime::Enrolment fresh([] {
    Close();
    TheMixer() = {.lastId = TheMixer().lastId};
    volumes = {1.F, 1.F};
    unloadableMusic.clear();
});

/// The mixer leaves its reader and the file open when the file is no sound at all, so it is given a reader to keep.
Chunk LoadChunk(const std::filesystem::path& file) {
    SDL_RWops* reader = SDL_RWFromFile(file.c_str(), "rb");
    if (reader == nullptr) {
        return {nullptr, Mix_FreeChunk};
    }
    Chunk chunk(Mix_LoadWAV_RW(reader, 0), Mix_FreeChunk);
    SDL_RWclose(reader);
    return chunk;
}

Mix_Chunk* FindChunk(const std::string& name) {
    const auto [entry, isNew] = TheMixer().chunks.try_emplace(name, nullptr, Mix_FreeChunk);
    if (const auto file = SoundFile(name); file && isNew) {
        entry->second = LoadChunk(*file);
        // A name without a sound is no fault, but a sound that is there and cannot be heard is one.
        if (!entry->second && std::filesystem::exists(*file)) {
            Log::Warning("The sound {} cannot be played: {}", name, Mix_GetError());
        }
    }
    return entry->second.get();
}

void ApplyVolume(int channel) {
    const Category category = channel == MusicChannel ? Category::Music : Category::Sfx;
    const auto volume = static_cast<int>(
        std::clamp(TheMixer().channels.at(channel).volume * Volume(category), 0.F, 1.F) * MIX_MAX_VOLUME);
    if (channel == MusicChannel) {
        Mix_VolumeMusic(volume);
    } else {
        Mix_Volume(channel, volume);
    }
}

void StartMusic() {
    Mixer& mixer = TheMixer();
    // No name is no music, and nothing to tell of.
    const std::string& name = mixer.channels[MusicChannel].name;
    const auto file = name.empty() ? std::nullopt : SoundFile(name);
    mixer.music.reset(file ? Mix_LoadMUS(file->c_str()) : nullptr);
    if (mixer.music) {
        ApplyVolume(MusicChannel);
        Mix_PlayMusic(mixer.music.get(), -1);
    } else if (!name.empty() && unloadableMusic.insert(name).second) {
        Log::Warning("The music {} cannot be played: {}", name,
                     file ? Mix_GetError() : "the name leaves the folder of sounds");
    }
}

void StartOn(int channel) {
    if (Mix_Chunk* chunk = FindChunk(TheMixer().channels.at(channel).name)) {
        ApplyVolume(channel);
        Mix_PlayChannel(channel, chunk, 0);
    }
}

void StartEffect(const Voice& voice) {
    for (int channel = MusicChannel + 1; TheMixer().open && channel < ChannelCount; ++channel) {
        if (Mix_Playing(channel) == 0) {
            TheMixer().channels.at(channel) = voice;
            StartOn(channel);
            return;
        }
    }
}

template <class Predicate>
void StopIf(const Predicate& matches) {
    Mixer& mixer = TheMixer();
    std::erase_if(mixer.delayed, matches);
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (matches(mixer.channels.at(channel))) {
            mixer.channels.at(channel) = {};
            if (mixer.open && channel == MusicChannel) {
                mixer.music.reset();
            } else if (mixer.open) {
                Mix_HaltChannel(channel);
            }
        }
    }
}

/// The sound libraries complain on the terminal of every device that they try and do not find.
bool OpenDeviceQuietly() {
    const Descriptor terminal(dup(STDERR_FILENO));
    dup2(Descriptor(open("/dev/null", O_WRONLY | O_CLOEXEC)).Number(), STDERR_FILENO);
    const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                        Mix_OpenAudioDevice(SampleRate, MIX_DEFAULT_FORMAT, Mono, BufferSamples, nullptr, 0) == 0;
    dup2(terminal.Number(), STDERR_FILENO);
    return opened;
}

} // namespace

void Playback::Stop() {
    StopIf([this](const Voice& voice) { return voice.id == id; });
}

void Open() {
    Mixer& mixer = TheMixer();
    if (mixer.open) {
        return;
    }
    mixer.open = OpenDeviceQuietly();
    if (mixer.open) {
        Mix_AllocateChannels(ChannelCount);
        StartMusic();
    } else {
        Log::Info("There is no sound device: {}", SDL_GetError());
    }
}

void Close() {
    if (Mixer& mixer = TheMixer(); mixer.open) {
        mixer = {.lastId = mixer.lastId};
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Playback Play(std::string_view name, float volume, float delaySeconds) {
    const Voice voice{++TheMixer().lastId, std::string(name), volume, delaySeconds};
    if (delaySeconds > 0) {
        TheMixer().delayed.push_back(voice);
    } else {
        StartEffect(voice);
    }
    OnPlay.Raise(voice.name);
    return Playback(voice.id);
}

void PlayMusic(std::string_view name) {
    const Voice voice{++TheMixer().lastId, std::string(name)};
    // Music that is asked for before the device is open starts with it.
    if (std::exchange(TheMixer().channels[MusicChannel], voice).name != name && TheMixer().open) {
        StartMusic();
    }
    OnPlay.Raise(voice.name);
}

void Stop(std::string_view name) {
    StopIf([name](const Voice& voice) { return voice.name == name; });
}

void SetVolume(Category category, float volume) {
    volumes.at(static_cast<std::size_t>(category)) = std::clamp(volume, 0.F, 1.F);
    for (int channel = 0; TheMixer().open && channel < ChannelCount; ++channel) {
        ApplyVolume(channel);
    }
}

float Volume(Category category) {
    return volumes.at(static_cast<std::size_t>(category));
}

void Advance(float seconds) {
    for (Voice& voice : TheMixer().delayed) {
        voice.delay -= seconds;
        if (voice.delay <= 0) {
            StartEffect(voice);
        }
    }
    std::erase_if(TheMixer().delayed, [](const Voice& voice) { return voice.delay <= 0; });
}

} // namespace Engine::Audio
