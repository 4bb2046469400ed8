#pragma once
// A string-keyed dictionary that keeps its keys in insertion order, the order the wire gives them.
// Lookups are linear: the dictionaries on the wire are small (texts by language, counters).
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::json {

template <class V>
class OrderedMap {
public:
    using value_type = std::pair<std::string, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> items) {
        for (const auto& item : items) Set(item.first, item.second);
    }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() { items_.clear(); }
    void reserve(std::size_t n) { items_.reserve(n); }

    // Null when the key is absent.
    V* Find(std::string_view key) {
        auto it = Locate(key);
        return it == items_.end() ? nullptr : &it->second;
    }
    const V* Find(std::string_view key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // Replaces the value of a present key in place; appends a new key at the end.
    V& Set(std::string_view key, V value) {
        if (V* found = Find(key)) return *found = std::move(value);
        return items_.emplace_back(std::string(key), std::move(value)).second;
    }
    // The value of the key, appended default-constructed when absent.
    V& operator[](std::string_view key) {
        if (V* found = Find(key)) return *found;
        return items_.emplace_back(std::string(key), V{}).second;
    }
    // Appends without looking for the key: for a caller that knows the keys are distinct.
    V& AppendUnique(std::string key, V value) {
        return items_.emplace_back(std::move(key), std::move(value)).second;
    }
    // Returns whether the key was there; the others keep their order.
    bool Erase(std::string_view key) {
        auto it = Locate(key);
        if (it == items_.end()) return false;
        items_.erase(it);
        return true;
    }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.items_ == b.items_; }

private:
    iterator Locate(std::string_view key) {
        return std::find_if(items_.begin(), items_.end(), [&](const value_type& item) { return item.first == key; });
    }

    std::vector<value_type> items_;
};

}  // namespace engine::json
