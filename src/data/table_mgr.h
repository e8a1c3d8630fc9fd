#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "src/core/singleton.h"
#include "src/data/config_data.h"
#include "src/data/game_table_manager.h"
#include "src/data/picture_address_local_table.h"
#include "src/data/webview_data.h"

namespace zarvo::vrell::Table {

// The client's table manager: the registry of the static tables of the
// login reply, and the client-local tables read from the bundles.
class TableMgr : public zarvo::vrell::Util::Singleton<TableMgr> {
 public:
  // Makes the registry, which stays the same object for the whole run.
  void Initialize() override;

  // Reloads listBundleData from the built-in address list "urlcontrol" (in the
  // Windows editor "urlcontrol_release" or "urlcontrol_dev"): the second cell
  // of every row. False when a row has fewer than two cells; the rows before
  // it stay.
  bool SetBundleData(bool isLive);

  std::unique_ptr<GameTableManager> game_table_mgr;
  // The version every client table is made in; never raised.
  std::int32_t major_table_version = 0;
  std::map<std::int64_t, Data::PictureAddressLocalTable> picture_address_local_table;
  // Absent until the local tables are first loaded; readers share the object.
  std::shared_ptr<Data::ConfigData> configData;
  // The server addresses of the built-in address list, in row order: the hub
  // addresses are entries 4 (world) and 5 (chat).
  std::vector<std::string> listBundleData;
  // The web address table, rows in file order: the addresses of the pages
  // opened outside the app, and the same rows with their numbers.
  std::vector<std::string> listWebUrl;
  std::vector<Data::WebviewData> listWebviewDatas;
  // The e-bike gauge's score steps, in file order.
  std::vector<std::int64_t> listScoreTotalValue;

 private:
  friend class zarvo::vrell::Util::Singleton<TableMgr>;
  TableMgr() = default;
};

}  // namespace zarvo::vrell::Table
