#pragma once

namespace zarvo::vrell::Data {

// A pool of one class and one key, as DataPoolMgr holds it.
class DataPoolInfoBase {
 public:
  virtual ~DataPoolInfoBase() = default;
  // Returns, clears and destroys every object the pool made, and forgets them.
  virtual void ClearData() = 0;
};

}  // namespace zarvo::vrell::Data
