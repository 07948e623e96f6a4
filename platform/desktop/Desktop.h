#pragma once

#include <optional>
#include <string>

/// The desktop in place of the phone.
namespace Platform::Desktop {

struct Settings {
    /// The back end's address, without a slash at its end.
    std::string serverUrl;
    /// The built-in server keeps its address while its pack changes, so it is asked for its settings at every start.
    bool isServerBuiltIn = true;
    /// The game's id of a scheduled notification that the program starts from, as if it had been tapped.
    std::optional<int> openNotification;
};

/// Installs a stand-in for every platform interface. The data folder must have been chosen.
void Install(const Settings& settings);

} // namespace Platform::Desktop
