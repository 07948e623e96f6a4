/*
 * Stores pairs in a vector, in the order they were added, and adds a hash table from key to
 * position once there are sixteen of them. Lookups go through PositionOf and additions through
 * Append, which keeps the table in step. The table is either empty or covers every entry, so a key
 * must not be changed through an iterator.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

/// A map that keeps its entries in the order they were added. Like a vector, it moves them when it grows.
template <class Key, class Mapped>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = std::pair<Key, Mapped>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;

    // A repeated key keeps its first place and takes its last value: a=1, b=2, a=3 gives a=3, b=2.
    OrderedMap(std::initializer_list<value_type> list) {
        for (const auto& [key, value] : list) {
            insert_or_assign(key, value);
        }
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    [[nodiscard]] const_iterator begin() const { return entries.begin(); }
    [[nodiscard]] const_iterator end() const { return entries.end(); }
    [[nodiscard]] std::size_t size() const { return entries.size(); }
    [[nodiscard]] bool empty() const { return entries.empty(); }
    void reserve(std::size_t count) { entries.reserve(count); }

    // A missing key has the position size(), which makes this end().
    iterator find(const Key& key) { return begin() + PositionOf(key); }
    [[nodiscard]] const_iterator find(const Key& key) const { return begin() + PositionOf(key); }
    [[nodiscard]] bool contains(const Key& key) const { return find(key) != end(); }
    // Throws std::out_of_range for a missing key, whose position is one past the last entry.
    Mapped& at(const Key& key) { return entries.at(PositionOf(key)).second; }
    [[nodiscard]] const Mapped& at(const Key& key) const { return entries.at(PositionOf(key)).second; }

    // Adds a missing key with a value-initialised Mapped. The reference lasts until the vector
    // next moves its entries.
    Mapped& operator[](const Key& key) {
        const auto found = find(key);
        return found != end() ? found->second : Append(key, Mapped());
    }

    void insert_or_assign(Key key, Mapped value) {
        if (const auto found = find(key); found != end()) {
            found->second = std::move(value);
        } else {
            Append(std::move(key), std::move(value));
        }
    }

    bool erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) {
            return false;
        }
        entries.erase(found);
        // Entries behind the erased one have moved down by one, so their stored positions are
        // stale and the table is built anew.
        index.clear();
        ExtendIndex();
        return true;
    }

    void clear() {
        entries.clear();
        index.clear();
    }

    // Order counts: the same pairs added in another order are not equal.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    // Below this size a scan beats a hash table, and most maps are records of a few members.
    static constexpr std::size_t IndexedSize = 16;

    [[nodiscard]] std::size_t PositionOf(const Key& key) const {
        if (!index.empty()) {
            const auto found = index.find(key);
            return found == index.end() ? size() : found->second;
        }
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; }) - begin();
    }

    // The key must be absent, as both callers check first.
    Mapped& Append(Key key, Mapped value) {
        entries.emplace_back(std::move(key), std::move(value));
        ExtendIndex();
        return entries.back().second;
    }

    void ExtendIndex() {
        // The table covers the first index.size() entries, so only the rest are added: the
        // sixteenth entry brings in positions 0 to 15, the seventeenth just 16.
        for (std::size_t i = index.size(); size() >= IndexedSize && i < size(); ++i) {
            index.emplace(entries[i].first, i);
        }
    }

    std::vector<value_type> entries;
    std::unordered_map<Key, std::size_t> index;
};

} // namespace Engine
