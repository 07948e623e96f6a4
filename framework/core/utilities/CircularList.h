#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Talvek::Utilities {

/// Hands out its items in turn, starting again after the last.
template <class T>
class CircularList {
public:
    CircularList() = default;
    CircularList(std::initializer_list<T> items) : items(items) {}
    explicit CircularList(std::vector<T> items) : items(std::move(items)) {}

    /// An empty list gives the default value.
    T Next() {
        if (items.empty()) {
            return T();
        }
        return items[std::exchange(currentIndex, (currentIndex + 1) % items.size())];
    }

private:
    std::vector<T> items;
    std::size_t currentIndex = 0;
};

} // namespace Talvek::Utilities
