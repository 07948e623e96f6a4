#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/FirstScene.h"
#include "engine/system/storage/Folders.h"

namespace App {

/// How the program is to run: the command line, or what a test puts in its place.
struct Options {
    std::filesystem::path dataFolder = Engine::Folders::DefaultData();
    /// What the built-in server serves.
    std::filesystem::path pack = Engine::Folders::Resources() / "pack";
    /// Whether the player named the pack, which is then read before the window opens. The built-in one is checked
    /// when it is built.
    bool isPackNamed = false;
    /// The address of a server to use in place of the built-in one.
    std::string server;
    std::optional<int> openedNotification;
    bool verbose = false;
    std::function<void(const Settings&)> loadFirstScene = LoadFirstScene;
};

/// The whole of a `main`: reads the command line, calls `run` and gives the exit code. A wrong option prints the usage,
/// and an exception from `run` one line. `footer` follows the options in the help.
[[nodiscard]] int RunWithOptions(int argc, const char* const* argv, const std::string& description,
                                 const std::function<void(const Options&)>& run, const std::string& footer = {});

} // namespace App
