#pragma once

#include <string>

namespace App {

/// What the program tells the game about its surroundings.
struct Settings {
    /// Every address derives from this one. It does not end in a slash.
    std::string serverAddress;
    /// Whether that is the built-in server, which then stands in for the outside services too.
    bool isServerBuiltIn = false;
};

/// Loads the scene with which the game starts.
void LoadFirstScene(const Settings& settings);

} // namespace App
