#pragma once

namespace Engine {

/// Holds a static that is never destroyed, so that the destructors of other statics can still use it at exit.
template <class T>
union Immortal {
    Immortal() : value() {}
    ~Immortal() {}

    T value;
};

} // namespace Engine
