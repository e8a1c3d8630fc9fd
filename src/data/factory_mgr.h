#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/engine/engine.h"
#include "src/core/singleton_mono.h"
#include "src/data/i_factory_base.h"

namespace zarvo::vrell::Data {

// The factory of each pooled class, by the class's full type name. Classes
// are matched exactly: a class derived from a registered one has no factory.
class FactoryMgr : public Util::SingletonMono<FactoryMgr> {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.Data.FactoryMgr";

  void Initialize() override { SetData(); }
  // The common factory for the world's five pooled classes.
  void SetData();

  // A new T made from the template `name`, or null when T has no factory,
  // the factory makes nothing, or what it made carries no T (then it is
  // destroyed again).
  template <class T>
  T* GetObject(const std::string& name) {
    const auto it = dicFactory.find(T::kTypeName);
    if (it == dicFactory.end()) return nullptr;
    engine::GameObject* object = it->second().CreateObj(T::kTypeName, name);
    if (object == nullptr) return nullptr;
    T* component = object->GetComponent<T>();
    if (component == nullptr) engine::Engine::Current().DestroyImmediate(*object);
    return component;
  }

  // Each factory is a program-wide singleton, reached through its accessor
  // so a singleton made again after a reset is the one used.
  using FactoryAccess = IFactoryBase& (*)();
  std::map<std::string, FactoryAccess, std::less<>> dicFactory;
};

}  // namespace zarvo::vrell::Data
