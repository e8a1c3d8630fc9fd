#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zarvo::vrell::Data {

// A map that iterates in the order its keys were first added. Entries are
// only ever added or replaced, or all removed at once, which keeps the index
// of positions valid. Records that travel keep a received map in it when the
// order of its keys means something (the first avatar is the current one).
template <class TKey, class TValue>
class OrderedDictionary {
 public:
  using value_type = std::pair<TKey, TValue>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedDictionary() = default;
  // Later duplicates of a key replace its value in the first one's place.
  OrderedDictionary(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) insert_or_assign(key, value);
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool contains(const TKey& key) const { return positions_.contains(key); }

  iterator find(const TKey& key) {
    const auto at = positions_.find(key);
    return at == positions_.end() ? end() : begin() + static_cast<std::ptrdiff_t>(at->second);
  }
  const_iterator find(const TKey& key) const {
    const auto at = positions_.find(key);
    return at == positions_.end() ? end() : begin() + static_cast<std::ptrdiff_t>(at->second);
  }

  // Adds the entry unless the key is present; the bool tells whether it did.
  std::pair<iterator, bool> try_emplace(const TKey& key, TValue value) {
    const auto [at, added] = positions_.try_emplace(key, entries_.size());
    if (added) entries_.emplace_back(key, std::move(value));
    return {begin() + static_cast<std::ptrdiff_t>(at->second), added};
  }
  // Replaces the value of a present key in its place, else adds it last.
  void insert_or_assign(const TKey& key, TValue value) {
    if (const auto at = positions_.find(key); at != positions_.end()) {
      entries_[at->second].second = std::move(value);
    } else {
      try_emplace(key, std::move(value));
    }
  }
  std::pair<iterator, bool> emplace(const TKey& key, TValue value) { return try_emplace(key, std::move(value)); }
  TValue& operator[](const TKey& key) { return try_emplace(key, TValue{}).first->second; }
  const TValue& at(const TKey& key) const {
    const auto found = find(key);
    if (found == end()) throw std::out_of_range("OrderedDictionary::at: no such key");
    return found->second;
  }
  TValue& at(const TKey& key) { return const_cast<TValue&>(static_cast<const OrderedDictionary&>(*this).at(key)); }

  void clear() {
    entries_.clear();
    positions_.clear();
  }

 private:
  std::vector<value_type> entries_;
  std::unordered_map<TKey, std::size_t> positions_;
};

}  // namespace zarvo::vrell::Data
