#pragma once

#include <map>
#include <memory>
#include <string>

#include "src/core/singleton_mono.h"
#include "src/data/data_pool_info.h"
#include "src/data/data_pool_info_base.h"

namespace zarvo::vrell::Data {

// The object pools of the world, by class and key: each object is made once
// from its template and handed out again after it is given back. The pools
// never shrink until ClearData.
class DataPoolMgr : public Util::SingletonMono<DataPoolMgr> {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.Data.DataPoolMgr";

  void Initialize() override { obj_pool.clear(); }

  // An object of class T under the key `name`, which is also its template's
  // name; null when the template gives none.
  template <class T>
  T* GetObject(const std::string& name) {
    auto& pools = obj_pool[T::kTypeName];
    std::unique_ptr<DataPoolInfoBase>& pool = pools[name];
    if (!pool) {
      auto info = std::make_unique<DataPoolInfo<T>>();
      info->Init();
      info->id = name;
      pool = std::move(info);
    }
    return static_cast<DataPoolInfo<T>&>(*pool).GetObject(name);
  }

  // Back to the pool of T under the object's key; an object whose key has no
  // pool of T is left alone.
  template <class T>
  void ReturnObj(T& object) {
    const auto pools = obj_pool.find(T::kTypeName);
    if (pools == obj_pool.end()) return;
    const auto pool = pools->second.find(object.GetId());
    if (pool == pools->second.end()) return;
    static_cast<DataPoolInfo<T>&>(*pool->second).ReturnObj(object);
  }

  // Destroys every pooled object and forgets every pool.
  void ClearData();

  // Class name, then key.
  std::map<std::string, std::map<std::string, std::unique_ptr<DataPoolInfoBase>>, std::less<>> obj_pool;
};

}  // namespace zarvo::vrell::Data
