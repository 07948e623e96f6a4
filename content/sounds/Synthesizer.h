#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Record.h"

namespace Content {

inline constexpr int SampleRate = 22050;

/// One instrument playing a run of notes. Times are in seconds.
struct Voice {
    /// One step a word: a note such as "F#4", a chord such as "C4+E4+G4", or "-" for a rest.
    std::string notes;
    double start = 0;
    double step = 0.1;
    double attack = 0.004;
    /// How long a note takes to die away.
    double ring = 0.3;
    /// The semitones by which a note slides while it rings.
    double glide = 0;
    double volume = 0.3;
    /// The strength of the note's own frequency, of twice that, and so on.
    std::vector<double> harmonics{1};

    static constexpr auto Fields() {
        using Engine::Field;
        return std::tuple{Field{"notes", &Voice::notes},   Field{"start", &Voice::start},
                          Field{"step", &Voice::step},     Field{"attack", &Voice::attack},
                          Field{"ring", &Voice::ring},     Field{"glide", &Voice::glide},
                          Field{"volume", &Voice::volume}, Field{"harmonics", &Voice::harmonics}};
    }
};

struct Recipe {
    std::vector<Voice> voices;
    /// The length of a sound that repeats; what rings past its end carries into its start.
    double loop = 0;

    static constexpr auto Fields() {
        return std::tuple{Engine::Field{"voices", &Recipe::voices}, Engine::Field{"loop", &Recipe::loop}};
    }
};

/// Gives samples from -1 to 1. Throws an `Error` for an unknown note, and for a mix so loud that it would clip.
[[nodiscard]] std::vector<double> Synthesize(const Recipe& recipe);

/// Writes a WAV file for each recipe in the JSON files of `source`.
void MakeSounds(const std::filesystem::path& source, const std::filesystem::path& output);

} // namespace Content
