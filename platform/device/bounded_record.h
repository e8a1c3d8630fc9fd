#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace device {

// What a headless service was asked, newest last, keeping only the newest `limit` entries so
// that a long run does not grow without end. `total` counts every entry ever added.
template <class T>
class BoundedRecord {
 public:
  static constexpr std::size_t kDefaultLimit = 1024;

  void push_back(T value) {
    entries_.push_back(std::move(value));
    ++total_;
    Trim();
  }
  void set_limit(std::size_t limit) {
    limit_ = limit;
    Trim();
  }
  std::size_t limit() const { return limit_; }
  const std::vector<T>& entries() const { return entries_; }
  std::uint64_t total() const { return total_; }

 private:
  void Trim() {
    if (entries_.size() <= limit_) return;
    entries_.erase(entries_.begin(), entries_.end() - static_cast<std::ptrdiff_t>(limit_));
  }

  std::vector<T> entries_;
  std::size_t limit_ = kDefaultLimit;
  std::uint64_t total_ = 0;
};

}  // namespace device
