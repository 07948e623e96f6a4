#pragma once

#include <cerrno>
#include <initializer_list>

namespace Testing {

/// From now on, each of these system calls fails with `error` in this process, and this cannot be undone: for a child
/// that a test forks, to make the disk refuse what no permission refuses to root.
void RefuseSystemCalls(std::initializer_list<long> calls, int error = EPERM);

} // namespace Testing
