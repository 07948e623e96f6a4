#pragma once

#include <filesystem>
#include <string>

namespace Testing {

struct Outcome {
    /// 128 or more, or -1, when a signal ended the program.
    int exitCode = -1;
    std::string output;
    std::string errors;
};

/// Runs a shell command, with the programs of this build on the path and `input` on its standard input.
[[nodiscard]] Outcome RunProcess(const std::string& command, const std::string& input = {});

[[nodiscard]] std::string ShellQuoted(const std::filesystem::path& path);

} // namespace Testing
