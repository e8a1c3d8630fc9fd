#pragma once

#include <cstdint>
#include <string>

namespace zarvo::vrell::Data {

// What the object pools ask of a pooled object: its index in its pool, the
// pool key it was made under, and its own handling of the pool's moments.
class IDataPool {
 public:
  virtual ~IDataPool() = default;

  virtual void SetCount(std::int32_t count) = 0;
  virtual std::int32_t GetCount() const = 0;
  virtual void SetId(const std::string& id) = 0;
  virtual const std::string& GetId() const = 0;
  // Goes back to the pool: hidden and inert.
  virtual void ReturnObj() = 0;
  // Handed out again (and once right after creation): back to its start state.
  virtual void ResetData() = 0;
  // Releases its data before the object is destroyed.
  virtual void ClearData() = 0;
};

}  // namespace zarvo::vrell::Data
