#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Shared {

// A list of nodes kept in the order pushed until Sort orders them ascending.
// T compares with == and <.
template <class T>
class PriorityQueue {
 public:
  std::int32_t Length() const { return static_cast<std::int32_t>(nodes.size()); }
  bool Contains(const T& node) const { return FindIndex(node) != -1; }
  bool Contains(const T& node, std::int32_t& index) const {
    index = FindIndex(node);
    return index != -1;
  }
  // The first index holding an equal node, else -1.
  std::int32_t FindIndex(const T& node) const {
    const auto it = std::find(nodes.begin(), nodes.end(), node);
    return it == nodes.end() ? -1 : static_cast<std::int32_t>(it - nodes.begin());
  }
  T& operator[](std::int32_t index) { return nodes.at(static_cast<std::size_t>(index)); }
  const T& operator[](std::int32_t index) const { return nodes.at(static_cast<std::size_t>(index)); }
  // The node at index 0, or null when empty.
  const T* First() const { return nodes.empty() ? nullptr : &nodes.front(); }
  void Push(T node) { nodes.push_back(std::move(node)); }
  // Removes the first equal node, if any.
  void Remove(const T& node) {
    const auto it = std::find(nodes.begin(), nodes.end(), node);
    if (it != nodes.end()) nodes.erase(it);
  }
  void Sort() { std::stable_sort(nodes.begin(), nodes.end()); }
  void Clear() { nodes.clear(); }

  std::vector<T> nodes;
};

}  // namespace Shared
