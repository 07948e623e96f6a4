/*
 * Starts a driver with the parsed options and runs the commands from standard input on it, with
 * the command list added to the help.
 */
#include <iostream>

#include "tools/driver/Commands.h"

int main(int argc, char** argv) {
    const std::string description = "Plays Brindlemoor without a window, one command a line from standard input.";
    return App::RunWithOptions(
        argc, argv, description,
        [](const App::Options& options) {
            Tools::Driver driver(options);
            Tools::RunScript(driver, std::cin, std::cout);
        },
        Tools::CommandList());
}
