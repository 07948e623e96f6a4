#pragma once

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include <unistd.h>

namespace Engine {

/// Owns an open file of the operating system.
class Descriptor {
public:
    Descriptor() = default;
    /// Takes what `open` returned, be it a failure.
    explicit Descriptor(int number) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}

    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number, other.number);
        return *this;
    }

    ~Descriptor() {
        if (*this) {
            close(number);
        }
    }

    explicit operator bool() const { return number >= 0; }
    [[nodiscard]] int Number() const { return number; }

private:
    int number = -1;
};

/// Throws the reason for which the last system call failed.
[[noreturn]] inline void ThrowFileError(const char* verb, const std::filesystem::path& file) {
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), std::string("Cannot ") + verb + " " + file.string());
}

} // namespace Engine
