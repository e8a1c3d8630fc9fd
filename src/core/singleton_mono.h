#pragma once


#include "platform/engine/engine.h"

namespace zarvo::vrell::Util {

// A scene-component singleton. The first access takes the first active T in
// the scene, else adds a T to the active object named after T's full type
// name (made when missing), and runs Initialize. T names itself with
// `static constexpr const char* kTypeName = "zarvo.vrell....";`.
template <typename T>
class SingletonMono : public engine::Component {
 public:
  static T& Instance() {
    if (!instance_) {
      T* found = engine::Engine::Current().FindObjectOfType<T>();
      if (found == nullptr) {
        engine::GameObject* holder = engine::GameObject::Find(T::kTypeName);
        if (holder == nullptr) holder = &engine::GameObject::Create(T::kTypeName);
        found = &holder->AddComponent<T>();
      }
      instance_ = found;
      found->Initialize();
    }
    return *instance_.get();
  }
  static bool Exists() { return static_cast<bool>(instance_); }

  virtual void Initialize() {}

 protected:
  // Before its first tick each such component makes sure it is the instance.
  void Start() override { (void)Instance(); }
  void OnApplicationQuit() override { instance_.reset(); }

 private:
  // A handle: a singleton whose object was destroyed (a test's scene ended)
  // reads as absent and is found or made again.
  static inline engine::Handle<T> instance_;
};

}  // namespace zarvo::vrell::Util
