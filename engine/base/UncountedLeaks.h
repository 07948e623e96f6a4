#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace Engine {

/// While it lives, what is allocated is not counted as a leak. It is for libraries that keep memory for the rest of the
/// process in a way that the leak checker cannot trace to them, such as a graphics driver or a font configuration.
class UncountedLeaks {
public:
#if defined(__SANITIZE_ADDRESS__)
    UncountedLeaks() {
        __lsan_disable();
    }
    ~UncountedLeaks() {
        __lsan_enable();
    }
#else
    UncountedLeaks() = default;
    ~UncountedLeaks() = default;
#endif
    UncountedLeaks(const UncountedLeaks&) = delete;
    UncountedLeaks& operator=(const UncountedLeaks&) = delete;
};

} // namespace Engine
