#pragma once

#include <cstdint>

#include "src/net/messages/e_static_table_group.h"

namespace Shared {

// The highest table version seen per group. Versions only rise.
class GameTableMajorVersion {
 public:
  // Raises the group's version to table_version when it is higher. Only
  // Server and Common have versions: any other group throws
  // std::invalid_argument and changes nothing.
  void SetVersion(eStaticTableGroup group, std::int32_t table_version);

  std::int32_t table_major_version() const { return _table_major_version; }
  std::int32_t server_table_major_version() const { return _server_table_major_version; }

 private:
  std::int32_t _table_major_version = 0;
  std::int32_t _server_table_major_version = 0;
};

}  // namespace Shared
