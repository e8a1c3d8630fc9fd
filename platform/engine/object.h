#pragma once

#include <memory>
#include <string>
#include <utility>

namespace engine {

// Base of everything that lives in the scene (objects and components).
// Each object owns a liveness token; handles watch it, so a handle to a
// destroyed object reads as absent instead of dangling.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  int GetInstanceID() const { return instance_id_; }

 private:
  template <typename T>
  friend class Handle;

  std::shared_ptr<const int> life_;
  int instance_id_;
};

// A non-owning handle that reads as absent once its object is destroyed.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: handles are nullable like pointers
  Handle(T* object)          // NOLINT: implicit, as with raw pointers
      : object_(object) {
    if (object) life_ = object->life_;
  }
  template <typename U>
  Handle(const Handle<U>& other)  // NOLINT: upcast like pointers
      : Handle(static_cast<T*>(other.get())) {}

  T* get() const { return life_.expired() ? nullptr : object_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  void reset() {
    object_ = nullptr;
    life_.reset();
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

 private:
  T* object_ = nullptr;
  std::weak_ptr<const int> life_;
};

}  // namespace engine
