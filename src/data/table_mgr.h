#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/core/singleton.h"
#include "src/data/config_data.h"
#include "src/data/picture_address_local_table.h"
#include "src/data/webview_data.h"

namespace zarvo::vrell::Table {

// The client's table manager: the client-local tables read from the bundles.
class TableMgr : public zarvo::vrell::Util::Singleton<TableMgr> {
 public:
  std::map<std::int64_t, Data::PictureAddressLocalTable> picture_address_local_table;
  // Absent until the local tables are first loaded; readers share the object.
  std::shared_ptr<Data::ConfigData> configData;
  // The web address table, rows in file order: the addresses of the pages
  // opened outside the app, and the same rows with their numbers.
  std::vector<std::string> listWebUrl;
  std::vector<Data::WebviewData> listWebviewDatas;

 private:
  friend class zarvo::vrell::Util::Singleton<TableMgr>;
  TableMgr() = default;
};

}  // namespace zarvo::vrell::Table
