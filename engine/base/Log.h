#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include <fmt/format.h>

/// The process's log. It may be written from any thread.
namespace Engine::Log {

enum class Level { Info, Warning, Error, Exception };

/// Hears every line, on the thread that wrote it, for as long as its handle lives.
using Hook = std::function<void(Level, std::string_view)>;
using HookHandle = std::shared_ptr<const Hook>;
[[nodiscard]] HookHandle AddHook(Hook hook);

/// Lines go nowhere but to the hooks until one of these gives them a destination. The file is rotated.
void WriteToFile(const std::filesystem::path& file);
void WriteToTerminal();

/// Control characters are written as escapes such as \x1b, so that each line stays one line of plain text.
void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

/// Logs the exception that is being handled.
void CurrentException();

/// Runs `action`; an exception that escapes it is logged and ends only that call.
template <class Action>
void Guard(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        CurrentException();
    }
}

} // namespace Engine::Log
