#include <csignal>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "host/Server.h"

namespace {

/// As the game's, for a command line that cannot be read.
constexpr int UsageExitCode = 2;

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path pack;
    std::filesystem::path uploads = "uploads";
    Host::LoopbackPort port{8080};

    CLI::App app("Serves a Brindlemoor content pack on 127.0.0.1, for the game's --server option.");
    app.add_option("--pack", pack, "The pack's folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("--port", port.number, "The port; 0 takes any free one")->capture_default_str();
    app.add_option("--uploads", uploads, "Where the screenshots of bug reports go")->capture_default_str();

    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        app.parse(argc, argv);
        const Host::Server server(pack, uploads, port);
        std::cout << server.Address() << '\n' << std::flush;
        int received = 0;
        sigwait(&stopSignals, &received);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : UsageExitCode;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
