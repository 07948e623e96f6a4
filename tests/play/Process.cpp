#include "tests/play/Process.h"

#include <cstdlib>

#include <fmt/format.h>
#include <sys/wait.h>

#include "engine/base/Text.h"
#include "engine/system/storage/Files.h"
#include "engine/system/storage/TemporaryFolder.h"

namespace Testing {

using namespace Engine;

Outcome RunProcess(const std::string& command, const std::string& input) {
    const TemporaryFolder streams;
    Files::Write(streams.Path() / "input", input, Files::Durability::Cached);
    const std::string script = fmt::format("PATH={0}:$PATH; exec <{1}/input >{1}/output 2>{1}/errors; {2}",
                                           ShellQuoted(std::filesystem::read_symlink("/proc/self/exe").parent_path()),
                                           ShellQuoted(streams.Path()), command);
    const int status = std::system(script.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Files::Read(streams.Path() / "output").value(),
            Files::Read(streams.Path() / "errors").value()};
}

std::string ShellQuoted(const std::filesystem::path& path) {
    return fmt::format("'{}'", Text::Replace(path.string(), "'", R"('\'')"));
}

} // namespace Testing
