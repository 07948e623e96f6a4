/*
 * Hands the parsed options to a `Program` that outlives the window's frame loop.
 */
#include "app/Program.h"
#include "engine/ui/loop/WindowLoop.h"

int main(int argc, char** argv) {
    return App::RunWithOptions(argc, argv, "Brindlemoor, a picture quiz.", [](const App::Options& options) {
        const App::Program program(options);
        Engine::RunInWindow();
    });
}
