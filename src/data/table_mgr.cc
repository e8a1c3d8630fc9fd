#include "src/data/table_mgr.h"

#include "platform/engine/application.h"
#include "src/data/csv_parser.h"

namespace zarvo::vrell::Table {

void TableMgr::Initialize() { game_table_mgr = std::make_unique<GameTableManager>(); }

bool TableMgr::SetBundleData(bool isLive) {
  // The desktop editor keeps one list per server kind.
  const bool editor = engine::Application::platform() == engine::RuntimePlatform::WindowsEditor;
  Data::CSVParser parser;
  parser.LoadLocalFile(editor ? (isLive ? "urlcontrol_release" : "urlcontrol_dev") : "urlcontrol");
  listBundleData.clear();
  for (const Data::CSVParser::Row& row : *parser.listInputData) {
    if (row.size() < 2) return false;
    listBundleData.push_back(row[1]);
  }
  return true;
}

}  // namespace zarvo::vrell::Table
