// Feeds arbitrary text, read as a CSV table, to every record the local tables
// are filled with: the row records one row at a time, the settings records
// with all rows. The tables come from downloaded bundles.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "src/data/bike_game_data.h"
#include "src/data/camera_control_data.h"
#include "src/data/camera_info_table.h"
#include "src/data/config_data.h"
#include "src/data/csv_parser.h"
#include "src/data/fish_hole_grade_table.h"
#include "src/data/fish_synthetic_local_table.h"
#include "src/data/guide_local_table.h"
#include "src/data/opening_slide_table.h"
#include "src/data/picture_address_local_table.h"
#include "src/data/quest_man_dialog_table.h"
#include "src/data/quest_man_spot_table.h"
#include "src/data/vq_ad_object_data.h"
#include "src/data/vq_ad_state.h"
#include "src/data/vq_ad_world_object_data.h"

namespace {

using zarvo::vrell::Data::CSVParser;

template <class... Records>
void FillRows(const std::vector<CSVParser::Row>& rows) {
  for (const CSVParser::Row& row : rows) (Records().SetData(row), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace Data = zarvo::vrell::Data;
  CSVParser parser;
  parser.Read(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::vector<CSVParser::Row> rows = parser.listInputData.value_or(std::vector<CSVParser::Row>{});
  FillRows<Data::CameraInfoTable, Data::QuestManDialogTable, Data::QuestManSpotTable, FishHoleGradeTable,
           Data::PictureAddressLocalTable, Data::FishSyntheticLocalTable, Data::GuideLocalTable,
           Data::OpeningSlideTable, Data::VqAdObjectData, Data::VqAdState, Data::VqAdWorldObjectData>(rows);
  Data::ConfigData().SetData(rows);
  Data::CameraControlData().SetData(rows);
  Data::BikeGameData().SetData(rows);
  return 0;
}
