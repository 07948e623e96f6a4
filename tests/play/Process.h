#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/system/storage/TemporaryFolder.h"

namespace Testing {

struct Outcome {
    /// 128 or more when a signal ended the program.
    int exitCode = -1;
    std::string output;
    std::string errors;
};

/// A program that runs beside the test, and never outlives it.
class Process {
public:
    /// `command` is one program with its arguments, spelled as for the shell. The programs of this build are on the
    /// path, and `input` is on its standard input.
    explicit Process(const std::string& command, const std::string& input = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    [[nodiscard]] bool IsRunning();
    /// What it has written so far.
    [[nodiscard]] std::string Output() const;
    [[nodiscard]] std::string Errors() const;

    Outcome Wait();
    Outcome Stop(int signal);

private:
    void Reap(int waitOptions);

    Engine::TemporaryFolder streams;
    pid_t id = 0;
    std::optional<int> exitCode;
};

[[nodiscard]] Outcome RunProcess(const std::string& command, const std::string& input = {});

[[nodiscard]] std::string ShellQuoted(const std::filesystem::path& path);

/// The lines of `text` that have their end.
[[nodiscard]] std::vector<std::string> WholeLines(const std::string& text);

/// The warnings, errors and exceptions in a log.
[[nodiscard]] std::vector<std::string> ProblemsIn(const std::string& log);

/// How much of a random test to run: a long run sets the environment variable.
[[nodiscard]] int CountFrom(const char* variable, int usual);

} // namespace Testing
