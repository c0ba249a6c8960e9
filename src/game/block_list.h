#pragma once

#include <cassert>
#include <vector>

// A list addressed from 1 that grows in blocks of 100 entries, so that a
// search appending many moves resizes rarely.
template <typename T>
class TBlockList {
public:
    static constexpr int BlockSize = 100;

    int Count() const { return static_cast<int>(Entries.size()); }

    T& operator[](int i) {
        assert(i >= 1 && i <= Count());
        return Entries[static_cast<std::size_t>(i - 1)];
    }
    const T& operator[](int i) const {
        assert(i >= 1 && i <= Count());
        return Entries[static_cast<std::size_t>(i - 1)];
    }

    void Append(const T& entry) {
        if (Entries.size() % BlockSize == 0)
            Entries.reserve(Entries.size() + BlockSize);
        Entries.push_back(entry);
    }

    // Empties the list and gives its storage back.
    void Clear() { std::vector<T>().swap(Entries); }

private:
    std::vector<T> Entries;
};
