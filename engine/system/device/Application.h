#pragma once

#include <string_view>

/// The running program: who it is, how fast it wants its frames and whether it wants to end.
namespace Engine::Application {

inline constexpr std::string_view Name = "Brindlemoor";
inline constexpr std::string_view Identifier = "com.rarazuvovavodo.brindlemoor";
[[nodiscard]] std::string_view Version();

[[nodiscard]] int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Ends the frame loop after this frame.
void Quit();
[[nodiscard]] bool IsQuitRequested();
/// Takes the request back, for a driver that plays on.
void CancelQuit();

} // namespace Engine::Application
