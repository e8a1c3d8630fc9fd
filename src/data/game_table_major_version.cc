#include "src/data/game_table_major_version.h"

#include <algorithm>
#include <stdexcept>

namespace Shared {

void GameTableMajorVersion::SetVersion(eStaticTableGroup group, std::int32_t table_version) {
  switch (group) {
    case eStaticTableGroup::Server:
      _server_table_major_version = std::max(_server_table_major_version, table_version);
      return;
    case eStaticTableGroup::Common:
      _table_major_version = std::max(_table_major_version, table_version);
      return;
    default:
      throw std::invalid_argument("지원하지 않는 그룹 " + ToString(group));
  }
}

}  // namespace Shared
