#pragma once

#include <cstdint>
#include <string>

#include "src/data/i_data_pool.h"
#include "src/world/base_object.h"

namespace zarvo::vrell::World {

// A world object the object pools hand out and take back. Each pooled class
// says in its hooks what going back (ReturnPool: hidden and inert), coming
// out again (ReSetPool, also once after creation) and clearing mean.
class BaseObjectPool : public BaseObject, public Data::IDataPool {
 public:
  void SetCount(std::int32_t count) override { cnt = count; }
  std::int32_t GetCount() const override { return cnt; }
  void SetId(const std::string& pool_id) override { _pool_id = pool_id; }
  const std::string& GetId() const override { return _pool_id; }
  void ReturnObj() override { ReturnPool(); }
  void ResetData() override { ReSetPool(); }
  void ClearData() override { ClearPool(); }

  virtual void ReturnPool() {}
  virtual void ReSetPool() {}
  virtual void ClearPool() {}

  std::int32_t cnt = 0;  // index in its pool, fixed at creation

 private:
  std::string _pool_id;  // the key it was made under, fixed at creation
};

}  // namespace zarvo::vrell::World
