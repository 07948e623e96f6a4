/*
 * Builds sounds by adding up sine waves and stores them as WAV files. A recipe's voices are laid
 * one after another into a shared mix, which grows as notes are added: a voice is split into
 * steps, a step into notes, and a note into its harmonics. After that the tail of a looping sound
 * is folded back, and the loudness is checked last, on the samples that will be written.
 */
#include "content/sounds/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

#include <fmt/format.h>

#include "content/Files.h"
#include "engine/base/Text.h"

namespace Content {

namespace {

constexpr double SemitonesPerOctave = 12;
// The fundamental falls to e^-4 while a note rings, and each harmonic that much faster again.
constexpr double Decay = 4;

// Negative times count as zero; 0.3 seconds give 6615 samples.
std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * SampleRate));
}

double Frequency(const std::string& note) {
    const std::vector<std::string> names{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    const auto name = std::ranges::find(names, note.substr(0, note.size() - 1));
    // An empty note yields an empty name, which fails the first test, so back() is not reached.
    if (name == names.end() || note.back() < '0' || note.back() > '8') {
        throw Error(fmt::format("\"{}\" is not a note", note));
    }
    const auto semitonesAboveA = static_cast<double>(name - std::ranges::find(names, "A"));
    // Names count from C, where A has index 9. C4 is therefore 9 semitones below A4: 440 *
    // 2^(-9/12), about 261.6 Hz.
    return 440 * std::exp2(note.back() - '4' + semitonesAboveA / SemitonesPerOctave);
}

void AddNote(std::vector<double>& mix, const Voice& voice, double frequency, double time) {
    const std::size_t first = ToSamples(time);
    const std::size_t count = ToSamples(voice.ring);
    // Grows the mix but never shortens it, since an earlier note may ring longer than this one.
    mix.resize(std::max(mix.size(), first + count));

    const auto length = static_cast<double>(count);
    // At least one sample, so that the envelope does not divide by zero.
    const double attack = std::max(voice.attack * SampleRate, 1.0);
    // The factor for one sample; applied over the whole ring it multiplies the pitch by
    // 2^(glide/12), so a glide of 12 ends an octave higher.
    const double slide = std::exp2(voice.glide / SemitonesPerOctave / length);
    double order = 0;
    for (double strength : voice.harmonics) {
        ++order;
        const double fade = std::exp(-Decay * order / length);
        double speed = 2 * std::numbers::pi * frequency * order / SampleRate;
        double phase = 0;
        // The phase is summed step by step, because the speed changes along the way and computing
        // it from the time would make the wave jump. The strength that fades here is the loop's
        // own copy.
        for (std::size_t i = 0; i < count; ++i, phase += speed, speed *= slide, strength *= fade) {
            // Rising from nothing and ending at nothing keeps the note free of clicks.
            const auto age = static_cast<double>(i);
            const double envelope = std::min(age / attack, 1.0) * (1 - age / length);
            mix[first + i] += voice.volume * strength * envelope * std::sin(phase);
        }
    }
}

void AddVoice(std::vector<double>& mix, const Voice& voice) {
    std::istringstream steps(voice.notes);
    double time = voice.start;
    // With a step of 0.1, "C4 - E4+G4" plays C4 at 0 and both E4 and G4 at 0.2 after the start: a
    // rest still advances the time.
    for (std::string chord; steps >> chord; time += voice.step) {
        if (chord == "-") {
            continue;
        }
        for (const std::string& note : Engine::Text::Split(chord, '+')) {
            AddNote(mix, voice, Frequency(note), time);
        }
    }
}

/// 16-bit mono.
std::string ToWav(const std::vector<double>& samples) {
    std::string wav;
    // Puts the lowest byte first, as WAV requires: 22050 is 0x5622 and becomes 22 56.
    const auto put = [&wav](std::size_t number, int bytes) {
        for (; bytes > 0; --bytes, number >>= 8) {
            wav += static_cast<char>(number & 0xFF);
        }
    };
    constexpr std::size_t BytesPerSample = 2;
    wav += "RIFF";
    // The size of all that follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the head of the data chunk, and the samples.
    put(36 + samples.size() * BytesPerSample, 4);
    wav += "WAVEfmt ";
    put(16, 4); // the size of this chunk
    put(1, 2);  // plain samples
    put(1, 2);  // one channel
    put(SampleRate, 4);
    put(SampleRate * BytesPerSample, 4);
    put(BytesPerSample, 2);
    put(8 * BytesPerSample, 2);
    wav += "data";
    put(samples.size() * BytesPerSample, 4);
    for (const double sample : samples) {
        // A negative value wraps when it becomes unsigned, and its low two bytes are the two's
        // complement that WAV expects: -1 becomes FF FF.
        put(std::lround(sample * INT16_MAX), BytesPerSample);
    }
    return wav;
}

} // namespace

std::vector<double> Synthesize(const Recipe& recipe) {
    std::vector<double> mix;
    for (const Voice& voice : recipe.voices) {
        AddVoice(mix, voice);
    }
    if (const std::size_t period = ToSamples(recipe.loop); period > 0) {
        for (std::size_t i = period; i < mix.size(); ++i) {
            // With a period of 100, sample 100 is added to 0 and sample 249 to 49.
            mix[i % period] += mix[i];
        }
        // Also pads with silence when the notes end before the loop does.
        mix.resize(period);
    }
    // Checked after the folding, which can make the start louder.
    if (std::ranges::any_of(mix, [](double sample) { return std::abs(sample) > 1; })) {
        throw Error("the voices are too loud together");
    }
    return mix;
}

void MakeSounds(const std::filesystem::path& source, const std::filesystem::path& output) {
    for (const auto& file : ListFolder(source, ".json")) {
        for (const auto& [name, recipe] : ReadJsonObject(file)) {
            const auto samples = At(fmt::format("{}: {}", file.string(), name),
                                    [&] { return Synthesize(Engine::FromValue<Recipe>(recipe)); });
            WriteFile(output / (name + ".wav"), ToWav(samples));
        }
    }
}

} // namespace Content
