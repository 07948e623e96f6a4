/*
 * Runs one content tool for each subcommand. The subcommands share `source` and `output`, which
 * CLI11 fills before it calls the callback of the chosen one. The work is thus done inside
 * `parse`, and its exceptions reach the handlers around that call.
 */
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "content/Files.h"
#include "content/packer/Packer.h"
#include "content/pictures/Icons.h"
#include "content/sounds/Synthesizer.h"
#include "content/texts/Translations.h"

namespace {

/// As the game's, for a command line that cannot be read.
constexpr int UsageExitCode = 2;

} // namespace

int main(int argc, char** argv) {
    using namespace Content;

    CLI::App app("Makes Brindlemoor's content packs, icons, sounds and texts from their sources.");
    app.require_subcommand(1);
    std::filesystem::path source;
    std::filesystem::path output;

    // Only the source must exist beforehand, since the output folder is made when it is missing.
    // The command is returned so that its callback can be attached.
    const auto addCommand = [&](const char* name, const char* description) {
        CLI::App* command = app.add_subcommand(name, description);
        command->add_option("source", source, "The folder to read")->required()->check(CLI::ExistingDirectory);
        command->add_option("output", output, "The folder to write")->required();
        return command;
    };
    // `MakePack` checks the output folder itself, so this callback does not call
    // `RequireOutputFolder` as the others do.
    addCommand("pack", "Make a content pack of question lists")->callback([&] {
        const auto warnings = MakePack(
            source, {EmojiSet(BRINDLEMOOR_EMOJI_FILE), BRINDLEMOOR_FLAGS_DIR, Translations(BRINDLEMOOR_TEXTS_DIR)},
            output);
        // Warnings leave the exit code at zero, because the pack has been made in spite of them.
        for (const std::string& warning : warnings) {
            std::cerr << "warning: " << warning << '\n';
        }
    });
    addCommand("sounds", "Synthesise the sounds")->callback([&] {
        RequireOutputFolder(source, output);
        MakeSounds(source, output);
    });
    addCommand("icons", "Render the interface icons")->callback([&] {
        RequireOutputFolder(source, output);
        MakeIcons(source, EmojiSet(BRINDLEMOOR_EMOJI_FILE), output);
    });
    addCommand("texts", "Merge the interface texts")->callback([&] {
        RequireOutputFolder(source, output);
        Translations(source).Write(output);
    });

    try {
        app.parse(argc, argv);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : UsageExitCode;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
