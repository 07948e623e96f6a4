/*
 * Checks synthesized sounds by their samples: pitch by counting waves, clicks by the first and
 * last sample, and loops by comparing them with the same voice played once.
 */
#include "content/sounds/Synthesizer.h"

#include <gtest/gtest.h>

#include "content/Files.h"

namespace Content {
namespace {

// Counts the rises from zero or below to above it, one for each wave: -1, 1, -1, 1 gives 2.
int CountWaves(const std::vector<double>& samples) {
    int waves = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        waves += samples[i - 1] <= 0 && samples[i] > 0 ? 1 : 0;
    }
    return waves;
}

TEST(Synthesizer, PlaysANoteInTuneAndWithoutAClick) {
    for (const auto& [note, hertz] : {std::pair{"A4", 440}, {"C4", 262}, {"F#5", 740}}) {
        // The note rings for one second, so the number of waves is its frequency in hertz.
        const auto samples = Synthesize({{{.notes = note, .ring = 1}}});
        EXPECT_NEAR(CountWaves(samples), hertz, 1) << note;
        EXPECT_NEAR(samples.front(), 0, 1e-4);
        EXPECT_NEAR(samples.back(), 0, 1e-4);
    }
}

TEST(Synthesizer, CarriesTheTailOfALoopIntoItsStart) {
    // The A4 follows a rest, starts at 0.5 s and rings until 1.3 s. The loop ends at 1 s, so the
    // last 0.3 s must sound over the silent start.
    const Voice voice{.notes = "- A4", .step = 0.5, .ring = 0.8};
    const auto once = Synthesize({{voice}});
    const auto looped = Synthesize({.voices = {voice}, .loop = 1});

    ASSERT_EQ(looped.size(), SampleRate);
    EXPECT_NE(looped[10], 0);
    EXPECT_EQ(looped[10], once[SampleRate + 10]);
}

TEST(Synthesizer, RefusesWhatItCannotPlay) {
    for (const char* notes : {"H4", "A", "A4+", "C4+C4+C4+C4+C4"}) {
        EXPECT_THROW(static_cast<void>(Synthesize({{{.notes = notes}}})), Error) << notes;
    }
}

} // namespace
} // namespace Content
