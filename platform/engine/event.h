#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A multicast event: listeners are called in the order they were added.
// Adding or removing listeners while the event is being raised is safe: a
// listener added during a raise is first called on the next raise, a listener
// removed during a raise is not called again, in this raise or later. A
// listener may even destroy the object that owns the event (a button whose
// click closes its pop-up): the raise then stops without touching it.
template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { *alive_ = false; }

  Token Add(Listener listener) {
    Token token = ++last_token_;
    entries_.push_back({token, std::move(listener)});
    return token;
  }

  // Returns whether a listener with this token was present.
  bool Remove(Token token) {
    for (auto& entry : entries_) {
      if (entry.token == token && entry.listener) {
        entry.listener = nullptr;
        dirty_ = true;
        Compact();
        return true;
      }
    }
    return false;
  }

  void Clear() {
    for (auto& entry : entries_) entry.listener = nullptr;
    dirty_ = true;
    Compact();
  }

  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto& entry : entries_) n += entry.listener ? 1 : 0;
    return n;
  }
  bool Empty() const { return Count() == 0; }

  void Invoke(Args... args) {
    std::shared_ptr<bool> alive = alive_;
    ++raising_;
    const std::size_t size = entries_.size();
    for (std::size_t i = 0; i < size; ++i) {
      // Copy so a listener may remove itself while running.
      Listener listener = entries_[i].listener;
      if (!listener) continue;
      listener(args...);
      if (!*alive) return;  // the event itself is gone
    }
    --raising_;
    Compact();
  }
  void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

 private:
  struct Entry {
    Token token;
    Listener listener;
  };

  void Compact() {
    if (raising_ > 0 || !dirty_) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.listener; });
    dirty_ = false;
  }

  std::vector<Entry> entries_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  Token last_token_ = 0;
  int raising_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
