/*
 * Connects libFuzzer to the Try that each fuzzing program defines. The entry point hooks the log
 * before it passes the bytes on, so a logged exception fails just as a broken promise does. Both
 * end in Require, whose abort makes the fuzzer keep the input. The custom mutator shapes new
 * inputs, and hands over to the library's own mutator when it does not replace a number.
 */
#include "tests/fuzz/Harness.h"

#include <array>
#include <cstdlib>
#include <random>
#include <string>

#include "engine/base/Log.h"

namespace {

/// Changing single bytes seldom arrives at these.
constexpr auto Extremes = std::to_array<std::string_view>({"0",
                                                           "-1",
                                                           "255",
                                                           "9999",
                                                           "65535",
                                                           "2147483647",
                                                           "-2147483648",
                                                           "9223372036854775807",
                                                           "-9223372036854775808",
                                                           "1e-40",
                                                           "3e38",
                                                           "1e308",
                                                           "NaN",
                                                           "null",
                                                           "true",
                                                           "false",
                                                           "[]",
                                                           "{}",
                                                           "[null]",
                                                           "\"\""});

} // namespace

void Fuzzing::Require(bool holds, std::string_view promise) {
    if (!holds) {
        fmt::print(stderr, "Broken: {}\n", promise);
        std::abort();
    }
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const auto hook = Engine::Log::AddHook([](Engine::Log::Level level, std::string_view line) {
        Fuzzing::Require(level != Engine::Log::Level::Exception, line);
    });
    Fuzzing::Try({data, size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

/// Half of the time, puts an extreme in place of a number. That keeps a document readable, so it reaches the rules.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    constexpr std::string_view numeric = "-0123456789";
    std::minstd_rand random(seed);
    std::string text(data, size);
    // The start may be any offset from 0 to size. The added one also keeps the modulo from
    // dividing by zero on an empty input, which then finds no digit.
    const std::size_t digit = text.find_first_of(numeric, random() % (size + 1));
    if (digit == std::string::npos || random() % 2 == 0) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    // Steps back to the start of the number: in {"a":110} a hit at offset 6 gives 4 + 1 = 5. For a
    // number that opens the text, npos + 1 wraps to 0. A minus counts as numeric, so 2025-03-12 is
    // replaced as one run.
    const std::size_t first = text.find_last_not_of(numeric, digit) + 1;
    // When the number ends the text, npos minus first is a huge count, which replace() cuts to
    // what is left.
    text.replace(first, text.find_first_not_of(numeric, digit) - first, Extremes[random() % Extremes.size()]);
    // Copies at most maxSize bytes and returns how many, so a text that has grown too long loses
    // its end.
    return text.copy(data, maxSize);
}
