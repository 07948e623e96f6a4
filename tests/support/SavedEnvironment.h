#pragma once

#include <string>
#include <vector>

namespace Testing {

/// The process's environment variables as they were when it was made, which its end puts back.
class SavedEnvironment {
public:
    SavedEnvironment();
    SavedEnvironment(const SavedEnvironment&) = delete;
    SavedEnvironment& operator=(const SavedEnvironment&) = delete;
    ~SavedEnvironment();

private:
    std::vector<std::string> variables;
};

} // namespace Testing
