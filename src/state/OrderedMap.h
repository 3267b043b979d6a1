// A dictionary that iterates in insertion order, as the player's records are kept: several
// rules walk industries, soldiers or souvenirs in the order the player got them, and the save
// file lists them in that order. Entries live in one vector. Once a map grows past a few
// entries an open-addressing index (positions into that vector, in one array) finds keys;
// the many tiny per-record maps just scan, and no map allocates per entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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
    void Reserve(size_t n);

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

    static size_t Hash(const K& key);
    size_t IndexOf(const K& key) const;
    void Append(const K& key, V&& value);
    void IndexEntry(size_t position);
    void Reindex(size_t atLeast);

    std::vector<Entry> entries_;
    // Slot i holds 1 + the position of an entry, or 0 when free; linear probing. Empty while
    // entries_ is short; otherwise at most half full.
    std::vector<uint32_t> slots_;
};

template <typename K, typename V>
size_t OrderedMap<K, V>::Hash(const K& key) {
    // Ids are small consecutive numbers: spread them before masking.
    return static_cast<size_t>((static_cast<uint64_t>(std::hash<K>{}(key)) * 0x9E3779B97F4A7C15ull) >> 20);
}

template <typename K, typename V>
size_t OrderedMap<K, V>::IndexOf(const K& key) const {
    if (slots_.empty()) {
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].first == key) return i;
        }
        return npos;
    }
    const size_t mask = slots_.size() - 1;
    for (size_t s = Hash(key) & mask;; s = (s + 1) & mask) {
        const uint32_t slot = slots_[s];
        if (slot == 0) return npos;
        if (entries_[slot - 1].first == key) return slot - 1;
    }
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
void OrderedMap<K, V>::IndexEntry(size_t position) {
    const size_t mask = slots_.size() - 1;
    size_t s = Hash(entries_[position].first) & mask;
    while (slots_[s] != 0) s = (s + 1) & mask;
    slots_[s] = static_cast<uint32_t>(position + 1);
}

template <typename K, typename V>
void OrderedMap<K, V>::Append(const K& key, V&& value) {
    entries_.emplace_back(key, std::move(value));
    if (slots_.empty() && entries_.size() < kIndexFrom) return;
    if (entries_.size() * 2 > slots_.size()) {
        Reindex(entries_.size());
    } else {
        IndexEntry(entries_.size() - 1);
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
    Reindex(entries_.size());
    return true;
}

template <typename K, typename V>
void OrderedMap<K, V>::Clear() {
    entries_.clear();
    slots_.clear();
}

template <typename K, typename V>
void OrderedMap<K, V>::Reserve(size_t n) {
    entries_.reserve(n);
    if (n >= kIndexFrom && n * 2 > slots_.size()) Reindex(n);
}

template <typename K, typename V>
void OrderedMap<K, V>::Reindex(size_t atLeast) {
    slots_.clear();
    if (atLeast < kIndexFrom) return;
    size_t size = 16;
    while (size < atLeast * 2) size *= 2;
    slots_.assign(size, 0);
    for (size_t i = 0; i < entries_.size(); ++i) IndexEntry(i);
}

}  // namespace mg
