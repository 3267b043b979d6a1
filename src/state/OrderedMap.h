// A dictionary that iterates in insertion order, as the player's records are kept: several
// rules walk industries, soldiers or souvenirs in the order the player got them, and the save
// file lists them in that order. Entries live in one vector; a hash index is built only once
// a map grows past a few entries, so the many tiny per-record maps stay cheap.
#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace mg {

template <typename K, typename V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // The value under `key`, or null.
    V* Find(const K& key);
    const V* Find(const K& key) const;
    bool Contains(const K& key) const { return IndexOf(key) != npos; }

    // Stores `value` under `key`: a new key goes to the end, an existing key keeps its place
    // and gets the new value.
    V& Set(const K& key, V value);
    // The value under `key`; when missing, `make()` is stored at the end first.
    template <typename Make>
    V& FindOrCreate(const K& key, Make&& make);
    // Removes `key`; the others keep their order. False when it was not there.
    bool Erase(const K& key);
    void Clear();

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // Iteration yields std::pair<K, V>& in insertion order; keys must not be changed through it.
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    const std::vector<Entry>& Entries() const { return entries_; }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    static constexpr size_t npos = static_cast<size_t>(-1);
    static constexpr size_t kIndexFrom = 8;  // below this a linear scan beats hashing

    size_t IndexOf(const K& key) const;
    void Append(const K& key, V&& value);
    void Reindex();

    std::vector<Entry> entries_;
    std::unordered_map<K, size_t> index_;  // empty while entries_ is short
};

template <typename K, typename V>
size_t OrderedMap<K, V>::IndexOf(const K& key) const {
    if (entries_.size() < kIndexFrom) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].first == key) return i;
        }
        return npos;
    }
    const auto it = index_.find(key);
    return it == index_.end() ? npos : it->second;
}

template <typename K, typename V>
V* OrderedMap<K, V>::Find(const K& key) {
    const size_t i = IndexOf(key);
    return i == npos ? nullptr : &entries_[i].second;
}

template <typename K, typename V>
const V* OrderedMap<K, V>::Find(const K& key) const {
    const size_t i = IndexOf(key);
    return i == npos ? nullptr : &entries_[i].second;
}

template <typename K, typename V>
void OrderedMap<K, V>::Append(const K& key, V&& value) {
    entries_.emplace_back(key, std::move(value));
    if (entries_.size() == kIndexFrom) {
        Reindex();
    } else if (entries_.size() > kIndexFrom) {
        index_.emplace(key, entries_.size() - 1);
    }
}

template <typename K, typename V>
V& OrderedMap<K, V>::Set(const K& key, V value) {
    const size_t i = IndexOf(key);
    if (i != npos) {
        entries_[i].second = std::move(value);
        return entries_[i].second;
    }
    Append(key, std::move(value));
    return entries_.back().second;
}

template <typename K, typename V>
template <typename Make>
V& OrderedMap<K, V>::FindOrCreate(const K& key, Make&& make) {
    const size_t i = IndexOf(key);
    if (i != npos) return entries_[i].second;
    Append(key, std::invoke(std::forward<Make>(make)));
    return entries_.back().second;
}

template <typename K, typename V>
bool OrderedMap<K, V>::Erase(const K& key) {
    const size_t i = IndexOf(key);
    if (i == npos) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    Reindex();
    return true;
}

template <typename K, typename V>
void OrderedMap<K, V>::Clear() {
    entries_.clear();
    index_.clear();
}

template <typename K, typename V>
void OrderedMap<K, V>::Reindex() {
    index_.clear();
    if (entries_.size() < kIndexFrom) return;
    index_.reserve(entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
}

}  // namespace mg
