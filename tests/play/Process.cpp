/*
 * Runs a shell command as a child process whose standard streams are files in a temporary folder,
 * and turns its end into an Outcome. Files, unlike pipes, let the child write any amount without a
 * reader and can be read while it runs. IsRunning, Wait, Stop and the destructor go through Reap,
 * which collects the exit status once and keeps it.
 */
#include "tests/play/Process.h"

#include <csignal>
#include <cstdlib>
#include <system_error>

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Text.h"
#include "engine/system/storage/Files.h"

namespace Testing {

using namespace Engine;

Process::Process(const std::string& command, const std::string& input) {
    Files::Write(streams.Path() / "input", input, Files::Durability::Cached);
    // The exec replaces the shell with the program, so that `id` names the program itself and a
    // signal reaches it. The folder of the test's own executable comes first on the path.
    const std::string script = fmt::format("PATH={0}:$PATH; exec {2} <{1}/input >{1}/output 2>{1}/errors",
                                           ShellQuoted(std::filesystem::read_symlink("/proc/self/exe").parent_path()),
                                           ShellQuoted(streams.Path()), command);
    id = fork();
    if (id < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    if (id == 0) {
        // The setting outlasts execl, so the kernel kills the program even if the test itself dies
        // without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
        // Reached when execl fails. Unlike exit, it does not run the exit handlers or flush the
        // buffers copied from the test.
        _exit(EXIT_FAILURE);
    }
}

Process::~Process() {
    if (IsRunning()) {
        kill(id, SIGKILL);
        // Waits for the end, so that no zombie is left and the program is gone before its folder
        // of streams is removed.
        Reap(0);
    }
}

bool Process::IsRunning() {
    Reap(WNOHANG);
    return !exitCode;
}

std::string Process::Output() const {
    return Files::Read(streams.Path() / "output").value_or("");
}

std::string Process::Errors() const {
    return Files::Read(streams.Path() / "errors").value_or("");
}

Outcome Process::Wait() {
    Reap(0);
    return {exitCode.value_or(-1), Output(), Errors()};
}

Outcome Process::Stop(int signal) {
    // A program that has already ended gets no signal and keeps its own exit code.
    if (IsRunning()) {
        kill(id, signal);
    }
    return Wait();
}

void Process::Reap(int waitOptions) {
    // Once waitpid has collected the child, the system may give its number to another process, so
    // a known exit code bars any further wait. A child killed by SIGKILL, signal 9, gives 128 + 9
    // = 137.
    if (int status = 0; !exitCode && waitpid(id, &status, waitOptions) == id) {
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
}

Outcome RunProcess(const std::string& command, const std::string& input) {
    return Process(command, input).Wait();
}

std::string ShellQuoted(const std::filesystem::path& path) {
    // A quote cannot stand inside single quotes, so each one closes them, adds an escaped quote
    // and opens them again: it's becomes 'it'\''s'.
    return fmt::format("'{}'", Text::Replace(path.string(), "'", R"('\'')"));
}

std::vector<std::string> WholeLines(const std::string& text) {
    std::vector<std::string> lines = Text::Split(text, '\n');
    // The last piece is what follows the final line end: "a\nb" gives just "a", which drops a line
    // that a kill cut short.
    lines.pop_back();
    return lines;
}

std::vector<std::string> ProblemsIn(const std::string& log) {
    std::vector<std::string> lines = WholeLines(log);
    std::erase_if(lines, [](const std::string& line) {
        return std::ranges::none_of(std::array{"] [warning] ", "] [error] ", "] [critical] "},
                                    [&](const char* level) { return line.find(level) != std::string::npos; });
    });
    return lines;
}

int CountFrom(const char* variable, int usual) {
    const char* text = std::getenv(variable);
    // The usual count serves when the variable is unset; one that is set but empty is still
    // parsed.
    return text ? Text::ParseInt(text).value() : usual;
}

} // namespace Testing
