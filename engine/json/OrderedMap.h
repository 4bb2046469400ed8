#pragma once
// A string-keyed dictionary that keeps its keys in insertion order, the order the wire gives them.
// Small maps (texts by language, counters) are searched linearly; past kIndexFrom keys a hash index
// from key to position takes over, so a map of thousands of keys (a player's stats) still finds a
// key in constant time. Keys must not be changed through an iterator.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::json {

template <class V>
class OrderedMap {
public:
    using value_type = std::pair<std::string, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // Below this many keys a linear search beats hashing and keeps small maps free of the index.
    static constexpr std::size_t kIndexFrom = 16;

    OrderedMap() = default;
    OrderedMap(const OrderedMap& other) : items_(other.items_) { RebuildIndex(); }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            items_ = other.items_;
            RebuildIndex();
        }
        return *this;
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;
    OrderedMap(std::initializer_list<value_type> items) {
        for (const auto& item : items) Set(item.first, item.second);
    }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() {
        items_.clear();
        index_.reset();
    }
    void reserve(std::size_t n) { items_.reserve(n); }

    // Null when the key is absent.
    V* Find(std::string_view key) {
        const std::size_t at = Locate(key);
        return at == items_.size() ? nullptr : &items_[at].second;
    }
    const V* Find(std::string_view key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    // Replaces the value of a present key in place; appends a new key at the end.
    V& Set(std::string_view key, V value) {
        if (V* found = Find(key)) return *found = std::move(value);
        return Append(std::string(key), std::move(value));
    }
    // The value of the key, appended default-constructed when absent.
    V& operator[](std::string_view key) {
        if (V* found = Find(key)) return *found;
        return Append(std::string(key), V{});
    }
    // Appends without looking for the key: for a caller that knows the keys are distinct. Should a
    // key come twice, lookups find the first.
    V& AppendUnique(std::string key, V value) { return Append(std::move(key), std::move(value)); }
    // Returns whether the key was there; the others keep their order.
    bool Erase(std::string_view key) {
        const std::size_t at = Locate(key);
        if (at == items_.size()) return false;
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
        RebuildIndex();
        return true;
    }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.items_ == b.items_; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Index = std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>>;

    // The position of the key, or size() when it is absent.
    std::size_t Locate(std::string_view key) const {
        if (index_) {
            auto it = index_->find(key);
            return it == index_->end() ? items_.size() : it->second;
        }
        auto it = std::find_if(items_.begin(), items_.end(), [&](const value_type& item) { return item.first == key; });
        return static_cast<std::size_t>(it - items_.begin());
    }

    V& Append(std::string key, V value) {
        items_.emplace_back(std::move(key), std::move(value));
        if (index_) index_->emplace(items_.back().first, items_.size() - 1);  // a repeat keeps the first
        else if (items_.size() >= kIndexFrom) RebuildIndex();
        return items_.back().second;
    }

    void RebuildIndex() {
        index_.reset();
        if (items_.size() < kIndexFrom) return;
        index_ = std::make_unique<Index>();
        index_->reserve(items_.size());
        for (std::size_t i = 0; i < items_.size(); ++i) index_->emplace(items_[i].first, i);
    }

    std::vector<value_type> items_;
    std::unique_ptr<Index> index_;  // none while the map is small: a small map stays small to hold and move
};

}  // namespace engine::json
