/*
 * Starts the game in a fixed order and takes it down again. A named pack is checked before the
 * data folder is claimed, and the folder is claimed before the log and the uploads get their
 * places in it. The server's address is settled before the platform and the first scene, which
 * both receive it.
 */
#include "app/Program.h"

#include <csignal>
#include <stdexcept>

#include "app/PackCheck.h"
#include "engine/base/Log.h"
#include "engine/system/device/Application.h"
#include "engine/system/net/Http.h"
#include "engine/ui/debug/DebugConsole.h"
#include "engine/ui/loop/FrameLoop.h"
#include "platform/desktop/Desktop.h"

namespace App {

using namespace Engine;

Program::Program(const Options& options) {
    // A peer that hangs up is a failed request and a file that may not grow a failed write, not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    if (options.isPackNamed) {
        CheckPack(options.pack);
    }
    if (!Folders::UseData(options.dataFolder)) {
        throw std::runtime_error(fmt::format("The game is already running on {}", options.dataFolder.string()));
    }
    Log::WriteToFile(Folders::Data() / "brindlemoor.log");
    if (options.verbose) {
        Log::WriteToTerminal();
    }
    Instantiate(DebugConsole::Build);
    Log::Info("{} {} starts", Application::Name, Application::Version());

    settings.serverAddress = options.server.empty()
                                 ? builtInServer.emplace(options.pack, Folders::Data() / "uploads").Address()
                                 : options.server.substr(0, options.server.find_last_not_of('/') + 1);
    settings.isServerBuiltIn = options.server.empty();
    Platform::Desktop::Install({.serverUrl = settings.serverAddress,
                                .isServerBuiltIn = settings.isServerBuiltIn,
                                .openNotification = options.openedNotification});
    options.loadFirstScene(settings);
}

Program::~Program() {
    // Members are destroyed after this body, so the built-in server still exists while the frame
    // loop shuts down.
    FrameLoop::Shutdown();
    Http::Disconnect();
}

} // namespace App
