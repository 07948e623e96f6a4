#pragma once

#include <exception>
#include <string_view>

/// The game's own listener of the log. It reports nothing: the analytics back-end forwards every line to the crash
/// report already.
namespace Zelto::LogsManager {

inline constexpr bool LogCustomErrorsInCrashlytics = false;

/// Listens for the rest of the process. The start-up does not need it.
void Initialize();

inline void SendLogException(std::string_view /*message*/) {}
inline void SendLogException(const std::exception& /*exception*/) {}

} // namespace Zelto::LogsManager
