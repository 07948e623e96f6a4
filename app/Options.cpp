/*
 * Turns the command line into an `Options` and an exit code. `Declare` binds each option to a
 * field, so parsing fills the struct in place, and a field keeps its default when its option is
 * absent. `run` is called inside the same `try` as the parsing, so what it throws becomes an exit
 * code too.
 */
#include "app/Options.h"

#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/base/Url.h"

namespace App {
namespace {

constexpr int UsageExitCode = 2;

// CLI11 takes an empty result as a pass, and any other text as the reason for refusing the value.
std::string CheckWebAddress(const std::string& address) {
    return Engine::Url::IsWeb(address)
               ? ""
               : "The address must start with http:// or https:// and name a host, and a port from 1 to 65535 if any";
}

void Declare(CLI::App& parser, Options& options) {
    parser.add_option("--data-dir", options.dataFolder, "Keep the progress and the log in this folder")
        ->option_text("DIR");
    CLI::Option* content = parser.add_option("--content", options.pack, "Play this content pack")
                               ->check(CLI::ExistingDirectory)
                               ->option_text("PACK");
    parser.add_option("--server", options.server, "Use this server in place of the built-in one")
        ->check(CheckWebAddress)
        ->excludes(content)
        ->option_text("URL");
    parser.add_option("--open-notification", options.openedNotification, "Start as if this notification was clicked")
        ->option_text("ID");
    parser.add_flag("--verbose", options.verbose, "Show the log on the terminal too");
    parser.failure_message(CLI::FailureMessage::help);
}

} // namespace

int RunWithOptions(int argc, const char* const* argv, const std::string& description,
                   const std::function<void(const Options&)>& run, const std::string& footer) {
    CLI::App parser(description, std::filesystem::path(argv[0]).filename());
    parser.footer(footer);
    try {
        Options options;
        Declare(parser, options);
        parser.parse(argc, argv);
        // The path alone cannot tell the default pack from one that the player named, so the uses
        // of the option are counted.
        options.isPackNamed = parser.count("--content") > 0;
        run(options);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // `--help` arrives as a `ParseError` too, for which `exit` gives zero.
        return parser.exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : UsageExitCode;
    } catch (const std::exception& error) {
        std::cerr << parser.get_name() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace App
