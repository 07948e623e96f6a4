#include <csignal>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "host/Server.h"

namespace {

/// As the game's, for a command line that cannot be read.
constexpr int UsageExitCode = 2;

/// Lists are what a pack is made from, and a server of them would answer the game with nothing but "not found".
void RefuseLists(const std::filesystem::path& folder) {
    std::error_code failure;
    if (std::filesystem::is_regular_file(folder / "worlds/default.txt", failure) &&
        !std::filesystem::exists(folder / "ZNQ", failure)) {
        throw std::runtime_error(folder.string() + " holds question lists, not a pack: pack them first with " +
                                 "\"brindlemoor-pack pack " + folder.string() + " PACK\", then serve PACK");
    }
}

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
        RefuseLists(pack);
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
