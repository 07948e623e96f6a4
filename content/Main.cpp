#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <CLI/CLI.hpp>

#include "content/pictures/Icons.h"
#include "content/texts/Translations.h"

int main(int argc, char** argv) {
    using namespace Content;

    CLI::App app("Makes Brindlemoor's content packs, icons, sounds and texts from their sources.");
    app.require_subcommand(1);
    std::filesystem::path source;
    std::filesystem::path output;
    std::filesystem::path emoji = BRINDLEMOOR_EMOJI_FILE;

    const auto addCommand = [&](const char* name, const char* description) {
        CLI::App* command = app.add_subcommand(name, description);
        command->add_option("source", source, "The folder to read")->required()->check(CLI::ExistingDirectory);
        command->add_option("output", output, "The folder to write")->required();
        return command;
    };
    addCommand("icons", "Render the interface icons")->callback([&] { MakeIcons(source, EmojiSet(emoji), output); });
    addCommand("texts", "Merge the interface texts")->callback([&] { Translations(source).Write(output); });

    try {
        app.parse(argc, argv);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
