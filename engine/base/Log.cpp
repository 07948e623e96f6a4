#include "engine/base/Log.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/base/Immortal.h"
#include "engine/base/Lifetime.h"
#include "engine/base/LogFile.h"

namespace Engine::Log {
namespace {

constexpr std::size_t MaxFileSize = 2 << 20;
constexpr std::size_t RotatedFileCount = 2;
/// In bytes, as written. A longer line is some text from outside, whose start tells enough.
constexpr std::size_t LongestLine = 8 << 10;

struct State {
    std::shared_ptr<spdlog::sinks::dist_sink_mt> sinks = std::make_shared<spdlog::sinks::dist_sink_mt>();
    spdlog::logger logger{"", sinks};
    std::mutex hooksMutex;
    std::vector<std::weak_ptr<const Hook>> hooks;
};

State& TheState() {
    static Immortal<State> state;
    return state.value;
}

// Hooks end with their handles, so only the destinations go back to none.
const Lifetime::Enrolment fresh([] { TheState().sinks->set_sinks({}); });

spdlog::level::level_enum ToSpdlog(Level level) {
    switch (level) {
    case Level::Info:
        return spdlog::level::info;
    case Level::Warning:
        return spdlog::level::warn;
    case Level::Error:
        return spdlog::level::err;
    case Level::Exception:
        break;
    }
    return spdlog::level::critical;
}

/// A control character from outside, a server's text say, could otherwise clear the terminal or begin a line of its
/// own that reads as the program's.
/// Past `LongestLine`, the rest is left out and counted.
std::string Escaped(std::string_view line) {
    std::string plain;
    plain.reserve(std::min(line.size(), LongestLine));
    std::size_t at = 0;
    for (; at < line.size() && plain.size() < LongestLine; ++at) {
        const auto byte = static_cast<unsigned char>(line[at]);
        const auto next = at + 1 < line.size() ? static_cast<unsigned char>(line[at + 1]) : 0;
        if (byte < 0x20 || byte == 0x7F) {
            plain += fmt::format("\\x{:02x}", byte);
        } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            // The controls of the second set, as UTF-8 writes them.
            plain += fmt::format("\\u{:04x}", next);
            ++at;
        } else {
            plain += line[at];
        }
    }
    // The cut falls between two characters.
    for (; at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80; ++at) {
        plain += line[at];
    }
    if (at < line.size()) {
        plain += fmt::format(" [cut: {} more bytes]", line.size() - at);
    }
    return plain;
}

std::vector<HookHandle> LiveHooks() {
    State& state = TheState();
    const std::scoped_lock lock(state.hooksMutex);
    std::erase_if(state.hooks, [](const auto& hook) { return hook.expired(); });
    std::vector<HookHandle> live;
    for (const auto& hook : state.hooks) {
        if (HookHandle handle = hook.lock()) {
            live.push_back(std::move(handle));
        }
    }
    return live;
}

} // namespace

HookHandle AddHook(Hook hook) {
    auto handle = std::make_shared<const Hook>(std::move(hook));
    const std::scoped_lock lock(TheState().hooksMutex);
    TheState().hooks.push_back(handle);
    return handle;
}

void WriteToFile(const std::filesystem::path& file) {
    State& state = TheState();
    state.sinks->add_sink(std::make_shared<LogFile>(file, MaxFileSize, RotatedFileCount));
    state.logger.flush_on(spdlog::level::info);
    // A full disk must not turn every log line into a complaint on the terminal.
    state.logger.set_error_handler([](const std::string& /*reason*/) {});
}

void WriteToTerminal() {
    TheState().sinks->add_sink(std::make_shared<spdlog::sinks::stderr_sink_mt>());
}

void Write(Level level, std::string_view text) {
    const std::string line = Escaped(text);
    TheState().logger.log(ToSpdlog(level), std::string_view(line));

    // A hook that logs is not told of its own lines.
    thread_local bool inHook = false;
    if (std::exchange(inHook, true)) {
        return;
    }
    for (const HookHandle& hook : LiveHooks()) {
        Guard([&] { (*hook)(level, line); });
    }
    inHook = false;
}

void CurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        Write(Level::Exception, fmt::format("Exception: {}", error.what()));
    } catch (...) {
        Write(Level::Exception, "Exception of an unknown type");
    }
}

} // namespace Engine::Log
