#pragma once
// A table of names kept sorted (upper-case) and searched by bisection.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace expr_parser {

// ASCII a..z to upper case; every other byte unchanged.
std::string upperCase(std::string_view text);

template <class Value> class NameTable {
public:
    struct Entry {
        std::string name;
        Value value;
    };

    // The entry of an upper-case name, or null.
    const Entry* find(std::string_view name) const {
        const auto it = lowerBound(name);
        return it != entries_.end() && it->name == name ? &*it : nullptr;
    }
    Entry* find(std::string_view name) {
        const auto it = lowerBound(name);
        return it != entries_.end() && it->name == name ? &*it : nullptr;
    }

    // Inserts an upper-case name in its sorted place; false (and nothing changes) when it
    // is already there.
    bool insert(std::string name, Value value) {
        const auto it = lowerBound(name);
        if (it != entries_.end() && it->name == name) return false;
        if (name.size() > longest_) longest_ = name.size();
        entries_.insert(it, Entry{std::move(name), std::move(value)});
        return true;
    }

    const std::vector<Entry>& entries() const { return entries_; }
    std::size_t longestName() const { return longest_; }
    void clear() {
        entries_.clear();
        longest_ = 0;
    }

private:
    typename std::vector<Entry>::const_iterator lowerBound(std::string_view name) const {
        return std::lower_bound(entries_.begin(), entries_.end(), name,
                                [](const Entry& e, std::string_view n) { return e.name < n; });
    }
    typename std::vector<Entry>::iterator lowerBound(std::string_view name) {
        return std::lower_bound(entries_.begin(), entries_.end(), name,
                                [](const Entry& e, std::string_view n) { return e.name < n; });
    }

    std::vector<Entry> entries_;
    std::size_t longest_ = 0;
};

} // namespace expr_parser
