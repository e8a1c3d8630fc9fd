#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/core/singleton.h"
#include "src/data/bike_game_data.h"
#include "src/data/camera_control_data.h"
#include "src/data/camera_info_table.h"
#include "src/data/config_data.h"
#include "src/data/fish_hole_grade_table.h"
#include "src/data/fish_synthetic_local_table.h"
#include "src/data/game_table_manager.h"
#include "src/data/guide_local_table.h"
#include "src/data/opening_slide_table.h"
#include "src/core/ordered_dictionary.h"
#include "src/data/picture_address_local_table.h"
#include "src/data/quest_man_dialog_table.h"
#include "src/data/quest_man_spot_table.h"
#include "src/data/quest_table_base.h"
#include "src/data/vq_ad_data.h"
#include "src/data/vq_ad_event_data.h"
#include "src/data/vq_ad_object_data.h"
#include "src/data/vq_ad_state.h"
#include "src/data/vq_ad_world_object_data.h"
#include "src/data/webview_data.h"
#include "src/net/messages/game_table_all.h"
#include "src/net/messages/quest_spec.h"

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

  // Reloads every local table from the CSV files of the loaded bundles, in a
  // fixed order; each table is emptied first and refilled in file order. A
  // file no bundle holds leaves its table empty. A row that does not read, or
  // that repeats a key, is logged and leaves its table empty (a record of
  // settings unchanged: at its defaults on the first load); the other tables
  // still load.
  void SetLocalTable();

  // Whether the text holds a banned word of listBadWords: as typed, or with
  // everything but Latin letters and Hangul syllables taken out, or with
  // everything but Hangul consonants, hyphens and syllables taken out, so that
  // spacing a word out does not hide it. Matching is exact, code unit by UTF-16
  // code unit. Every text passes while the list is absent.
  bool CheckBadWords(std::string_view input) const;

  // Registers the client tables of a login reply's set, each made from its
  // envelope, whose rows move into the table; then lets every table just made
  // complete its indexes and groups the quest rows. A set without its
  // configuration table registers nothing. An absent envelope keeps the table
  // of an earlier login. Then the player data takes the goods ids and item
  // rows of the registered tables. False, with the reason logged, when a
  // table cannot be made or joined: the registration ends there, the tables
  // made before stay registered, the quest groups follow the registered quest
  // table and the player data keeps the rows of the last complete
  // registration; the caller must not go on with the set.
  [[nodiscard]] bool SetGameTableAllUpdate(Shared::GameTableAll& set);
  // Groups the registered quest table's rows by quest group, in table order,
  // in place of the groups of an earlier login.
  void SetQuestData();
  // The first row of the quest table, in table order, of that group and
  // continue number; null when there is none.
  const Shared::quest_spec* GetQuestData(std::int32_t group_id, std::int16_t continue_num) const;

  std::unique_ptr<GameTableManager> game_table_mgr;
  // The version every client table is made in; never raised.
  std::int32_t major_table_version = 0;

  // The local tables, every map in file order. The quest-man dialogue lookup
  // takes the first matching row and the picture lists keep file order.
  Data::OrderedDictionary<std::int64_t, Data::CameraInfoTable> camera_info_table;
  Data::OrderedDictionary<std::int64_t, Data::QuestManDialogTable> questman_dialog_table;
  Data::OrderedDictionary<std::int64_t, Data::QuestManSpotTable> questman_spot_table;
  Data::OrderedDictionary<std::int64_t, FishHoleGradeTable> fishhole_grade_table;
  Data::OrderedDictionary<std::int64_t, Data::PictureAddressLocalTable> picture_address_local_table;
  Data::OrderedDictionary<std::int64_t, Data::FishSyntheticLocalTable> fish_synthetic_local_table;
  Data::OrderedDictionary<std::int64_t, Data::GuideLocalTable> guide_local_table;
  Data::OrderedDictionary<std::int64_t, Data::OpeningSlideTable> opening_slider_table;
  // Where the scene registry finds an object: its path under the world
  // state's root object, by key.
  Data::OrderedDictionary<std::string, std::string> dicWorldObjectPath;
  // The resource a building view shows, by building type name.
  Data::OrderedDictionary<std::string, std::string> dicBuildObjectPath;
  // A touched object's touch-event number, by the object's name.
  Data::OrderedDictionary<std::string, std::int32_t> dicObjectTouchEvent;
  // The number of talk lines of an NPC, by its number written as text.
  Data::OrderedDictionary<std::string, std::int32_t> dicNpcTalk;
  // The quest rows of each quest group, in the order of the quest table; they
  // point into quest_table_, which keeps them alive.
  std::map<std::int32_t, std::vector<const Shared::quest_spec*>> dicQuestSpecDatas;
  // The banned words; absent until the local tables are first loaded.
  std::shared_ptr<std::vector<std::string>> listBadWords;
  // The settings records: absent until the local tables are first loaded,
  // then refilled in place; readers share the objects.
  std::shared_ptr<Data::ConfigData> configData;
  std::shared_ptr<Data::CameraControlData> cameraControlData;
  std::shared_ptr<Data::BikeGameData> bikeGameData;
  // The server addresses of the built-in address list, in row order: the hub
  // addresses are entries 4 (world) and 5 (chat).
  std::vector<std::string> listBundleData;
  // The web address table, rows in file order: the addresses of the pages
  // opened outside the app, and the same rows with their numbers.
  std::vector<std::string> listWebUrl;
  std::vector<Data::WebviewData> listWebviewDatas;
  // The e-bike gauge's score steps, in file order.
  std::vector<std::int64_t> listScoreTotalValue;
  // The partner-bank advert tables, rows in file order: the bank's slots and
  // boards, and the advert surfaces in the world.
  std::vector<Data::VqAdState> listVqAdStates;
  std::vector<Data::VqAdObjectData> listVqAdsObjects;
  std::vector<Data::VqAdWorldObjectData> listVqAdWorldObj;
  // The pictures of each advert, in file order, and where a tap on an
  // advert leads, both by advert id.
  Data::OrderedDictionary<std::int32_t, std::vector<Data::VqAdData>> dicVQAdsPath;
  Data::OrderedDictionary<std::uint32_t, Data::VqAdEventData> dicVQAdEventData;

 private:
  friend class zarvo::vrell::Util::Singleton<TableMgr>;
  TableMgr() = default;

  std::shared_ptr<const Shared::QuestTableBase> quest_table_;
};

}  // namespace zarvo::vrell::Table
