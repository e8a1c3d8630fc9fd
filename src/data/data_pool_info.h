#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "src/data/data_pool_info_base.h"
#include "src/data/factory_mgr.h"

namespace zarvo::vrell::Data {

// The pool of one class T and one key: every object it ever made, in
// creation order (an object's count is its index here), and the free ones as
// a stack, the last returned on top. T is a scene component implementing
// IDataPool.
template <class T>
class DataPoolInfo : public DataPoolInfoBase {
 public:
  void Init() {
    list_objs.clear();
    stack_objs.clear();
  }

  // The last returned object after its ResetData, else a new one from the
  // factory (ResetData, then its index and the key). Null when the factory
  // makes none; nothing is added then.
  T* GetObject(const std::string& name) {
    while (!stack_objs.empty()) {
      const std::int32_t index = stack_objs.back();
      stack_objs.pop_back();
      // An object the scene destroyed behind the pool's back is skipped.
      if (T* object = list_objs[static_cast<std::size_t>(index)].get()) {
        object->ResetData();
        return object;
      }
    }
    T* object = FactoryMgr::Instance().GetObject<T>(name);
    if (object == nullptr) return nullptr;
    object->ResetData();
    object->SetCount(static_cast<std::int32_t>(list_objs.size()));
    object->SetId(id);
    list_objs.emplace_back(object);
    return object;
  }

  // The object's own ReturnObj, then its index is free again. A second
  // return of a free object, or of one this pool did not make, is ignored:
  // a free index stacked twice would hand one object to two takers.
  void ReturnObj(T& object) {
    const std::int32_t index = object.GetCount();
    if (index < 0 || static_cast<std::size_t>(index) >= list_objs.size() ||
        list_objs[static_cast<std::size_t>(index)].get() != &object ||
        std::find(stack_objs.begin(), stack_objs.end(), index) != stack_objs.end()) {
      return;
    }
    object.ReturnObj();
    stack_objs.push_back(index);
  }

  void ClearData() override {
    for (const engine::Handle<T>& object : list_objs) {
      if (object) object->ReturnObj();
    }
    for (const engine::Handle<T>& object : list_objs) {
      if (!object) continue;
      object->ClearData();
      engine::Engine::Current().DestroyImmediate(object->gameObject());
    }
    list_objs.clear();
    stack_objs.clear();
  }

  // Handles, not owners: the objects live in the scene.
  std::vector<engine::Handle<T>> list_objs;
  std::vector<std::int32_t> stack_objs;
  std::string id;  // the pool key, also the template name
};

}  // namespace zarvo::vrell::Data
