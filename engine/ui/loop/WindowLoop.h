#pragma once

namespace Engine {

/// Opens the window and runs the scene in it until it is closed, the program asks to quit, or SIGINT or SIGTERM
/// arrives; then shuts the frame loop down. Throws `std::runtime_error` when there is no display.
void RunInWindow();

} // namespace Engine
