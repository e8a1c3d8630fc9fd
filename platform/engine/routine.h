#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Engine;
class Routine;

// What a suspended routine waits for. Every wait but the end-of-frame one
// resumes in a later frame than the one it began in.
struct RoutineWait {
  enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Condition };
  Kind kind = Kind::NextFrame;
  std::uint64_t frame = 0;    // frame in which the wait began
  double until = 0;           // for Seconds (scaled time) and RealSeconds
  std::function<bool()> ready;  // for Condition
};

namespace detail {
struct RoutineRecord;
}

// Refers to a started routine; reads as not running once it has finished or
// was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool running() const;
  explicit operator bool() const { return running(); }

 private:
  friend class Engine;
  friend class Routine;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineRecord> record) : record_(std::move(record)) {}
  std::weak_ptr<detail::RoutineRecord> record_;
};

// Awaitables.
struct NextFrame {};
struct EndOfFrame {};
struct WaitSeconds {
  float seconds;
};
struct WaitRealtime {
  float seconds;
};
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};

// A result that arrives later (a transfer, a page script). Copies share one
// state. Routines await it; other code may attach callbacks.
template <typename T = void>
class Completion {
  struct State {
    std::optional<T> value;
    std::vector<std::function<void(const T&)>> callbacks;
  };

 public:
  Completion() : state_(std::make_shared<State>()) {}

  // The first completion wins; later ones are ignored.
  void Complete(T value) const {
    if (state_->value) return;
    state_->value = std::move(value);
    auto callbacks = std::move(state_->callbacks);
    for (auto& callback : callbacks) callback(*state_->value);
  }
  bool done() const { return state_->value.has_value(); }
  const T& value() const { return *state_->value; }
  void OnDone(std::function<void(const T&)> callback) const {
    if (done()) {
      callback(*state_->value);
    } else {
      state_->callbacks.push_back(std::move(callback));
    }
  }

 private:
  std::shared_ptr<State> state_;
};

template <>
class Completion<void> {
  struct State {
    bool done = false;
    std::vector<std::function<void()>> callbacks;
  };

 public:
  Completion() : state_(std::make_shared<State>()) {}
  void Complete() const {
    if (state_->done) return;
    state_->done = true;
    auto callbacks = std::move(state_->callbacks);
    for (auto& callback : callbacks) callback();
  }
  bool done() const { return state_->done; }
  void OnDone(std::function<void()> callback) const {
    if (done()) {
      callback();
    } else {
      state_->callbacks.push_back(std::move(callback));
    }
  }

 private:
  std::shared_ptr<State> state_;
};

// The return type of a routine: a coroutine that suspends on the awaitables
// above. It does nothing until a component starts it.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct Awaiter {
    promise_type* promise;
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle) noexcept;
    void await_resume() const noexcept {}
  };

  template <typename T>
  struct CompletionAwaiter {
    Awaiter base;
    Completion<T> completion;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle h) noexcept { base.await_suspend(h); }
    const T& await_resume() const { return completion.value(); }
  };

  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    Component* owner = nullptr;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    Awaiter await_transform(NextFrame);
    Awaiter await_transform(EndOfFrame);
    Awaiter await_transform(WaitSeconds wait);
    Awaiter await_transform(WaitRealtime wait);
    Awaiter await_transform(WaitUntil wait);
    Awaiter await_transform(WaitWhile wait);
    Awaiter await_transform(RoutineHandle routine);
    // Awaiting a routine starts it on the same owner and waits for its end.
    Awaiter await_transform(Routine routine);
    Awaiter await_transform(Completion<void> completion);
    template <typename T>
    CompletionAwaiter<T> await_transform(Completion<T> completion) {
      return {Condition([completion] { return completion.done(); }), completion};
    }

   private:
    Awaiter Condition(std::function<bool()> ready);
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

 private:
  friend class Engine;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle Release() { return std::exchange(handle_, {}); }

  Handle handle_;
};

namespace detail {
struct RoutineRecord {
  Routine::Handle handle;
  Component* owner = nullptr;
  bool stopped = false;  // finished, or stopped by its owner
  bool running = false;  // inside a resume right now
};
}  // namespace detail

}  // namespace engine
