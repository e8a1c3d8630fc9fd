/*
 * Empties each pool before dropping it, so pooled objects are destroyed through their own pools.
 */
#include "src/data/data_pool_mgr.h"

namespace zarvo::vrell::Data {

void DataPoolMgr::ClearData() {
  for (auto& [type, pools] : obj_pool) {
    for (auto& [key, pool] : pools) pool->ClearData();
    pools.clear();
  }
  obj_pool.clear();
}

}  // namespace zarvo::vrell::Data
