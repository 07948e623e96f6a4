#pragma once

#include <optional>
#include <string>

#include "app/BuiltInServer.h"
#include "app/Options.h"
#include "engine/base/Lifetime.h"

namespace App {

/// The game with all that it stands on, ready for whoever runs its frames: the window or the driver.
class Program {
public:
    /// Takes the data folder, starts the log, the back end and the platform, and loads the first scene.
    /// Throws when another instance holds the folder.
    explicit Program(const Options& options);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    /// Takes the scene down, which saves what is still unsaved, and then leaves every process-wide instance of the
    /// engine and the game as a fresh process has it, so that another `Program` starts as the first did.
    ~Program();

    [[nodiscard]] const std::string& ServerAddress() const { return settings.serverAddress; }

private:
    /// First, so that it ends after the server.
    Engine::Lifetime run;
    std::optional<BuiltInServer> builtInServer;
    Settings settings;
};

} // namespace App
