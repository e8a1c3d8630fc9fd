/*
 * Loads the local tables from comma-separated text and checks what TableMgr holds afterwards. A
 * test builds a set of named files, often a copy of the complete set kContent with entries
 * replaced or erased. Load packs them into a bundle and calls SetLocalTable, and the expectations
 * read the public members of TableMgr. A second Load in a test runs over the results of the first,
 * which tells clearing and keeping apart. The live flag in GameSetMgr must be set before a load,
 * since it selects the web address file and the touch thresholds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/date_time.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector3.h"
#include "src/data/csv_data.h"
#include "src/data/game_set_mgr.h"
#include "src/data/table_mgr.h"
#include "tests/core/test_bundle.h"

namespace zarvo::vrell::Table {
namespace {

using engine::DateTime;
using engine::Vector3;
using Files = std::map<std::string, std::string>;

// The kind of each "commonconfig" row, in file order: D date-time, S text,
// I integer, F decimal, B flag.
constexpr std::string_view kConfigKinds = "DDDDSIFFSISSDDSSIFFSBDDDDSIISSSSSSSISSBBSSDDDDSSSSSSSI";

// A readable value for every row, with the given rows (from 1) replaced.
std::string ConfigFile(const std::map<std::size_t, std::string>& values = {}, std::size_t rows = kConfigKinds.size()) {
  std::string text = "label,value\n";
  for (std::size_t k = 1; k <= rows; ++k) {
    std::string value;
    switch (k <= kConfigKinds.size() ? kConfigKinds[k - 1] : 'S') {
      case 'D': value = "2026-01-01 00:00"; break;
      case 'I': value = std::to_string(k); break;
      case 'F': value = std::to_string(k) + ".5"; break;
      case 'B': value = "0"; break;
      default: value = "row" + std::to_string(k);
    }
    if (const auto given = values.find(k); given != values.end()) value = given->second;
    text += "label" + std::to_string(k) + "," + value + "\n";
  }
  return text;
}

// The 23 rows of a record of settings, row k holding k (+ fraction).
std::string SettingsFile(const std::string& fraction, std::optional<std::pair<std::size_t, std::string>> replaced = {}) {
  std::string text = "name,value\n";
  for (std::size_t k = 1; k <= 23; ++k) {
    // With the fraction .25 row 1 holds 1.25 and row 23 holds 23.25. Without a fraction the rows
    // are whole numbers, which the integer rows of bike_config need.
    const std::string value = replaced && replaced->first == k ? replaced->second : std::to_string(k) + fraction;
    text += "v" + std::to_string(k) + "," + value + "\n";
  }
  return text;
}

class LocalTablesTest : public testing::BundleTest {
 protected:
  // The settings member is already built when this body runs. Starting live means that weburl is
  // read instead of weburl_dev and that the touch thresholds come from the file.
  LocalTablesTest() { SetLive(true); }

  void SetLive(bool live) {
    settings.SetServerType(live ? Data::GameSetMgr::ServerType::ServerType_Release
                                : Data::GameSetMgr::ServerType::ServerType_151);
  }

  // Replaces the loaded bundles with one holding the files, then loads.
  void Load(const Files& files) {
    // Without this the bundle of an earlier Load could stay open, and a file erased from the new
    // set might still be found there.
    engine::AssetBundle::UnloadAllAssetBundles(true);
    engine::AssetBundleWriter writer("tables");
    for (const auto& [name, text] : files) writer.Add(engine::TextAsset(name, text));
    Open(writer);
    // Load does not reset TableMgr, so whatever a table or settings object held before is still
    // there when this call begins.
    tables.SetLocalTable();
  }

  template <class Map>
  static std::vector<typename Map::value_type::first_type> Keys(const Map& map) {
    // Keys come out in iteration order, so comparing with {4, 0} checks that a table keeps file
    // order and is not sorted.
    std::vector<typename Map::value_type::first_type> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
  }

  Data::GameSetMgr& settings = engine::GameObject::Create("GameSetMgr").AddComponent<Data::GameSetMgr>();
  TableMgr& tables = TableMgr::Instance();
};

// A file of every kind of table, keys out of order where the table is keyed.
const Files kContent = {
    {"Camera_Info", "id,x,y,z\n4,1,2,3,4,5,6,7,8,9,10,11,12\n0,0,0,0,0,0,0,0,0,0,0,0,0\n"},
    {"WordFilter", "no,word\n1,badword\n2,worse\n"},
    {"QuestMan_Diallog_Info", "no,group,step,s,p,r,e\n9,65535,2,start,process,reward,end\n3,1,0,a,b,c,d\n"},
    {"QuestMan_Spot", "no,x,y,z\n2,1.5,-2,3\n1,0,0,0\n"},
    {"fish_grade_bg", "no,bg,wave,float\n7,1,2,3\n"},
    {"picture_address_local", "i,a,l,t,s,e,len\n5,https://v.test/a,bank,event,2026-01-01,2026-02-01,30\n"},
    {"Fish_Synthetic_Result_Parts_List", "i,v1,v2\n100,None_Object,\n"},
    {"Guide_address_local", "i,o,a,r,t,s\n1,2,https://g.test,guide_a,title,desc\n"},
    {"SliderPop_Local", "i,o,img\n2,1,slide_b\n1,2,slide_a\n"},
    {"weburl", "no,url,type\n0,https://pass.test/?usn=,0\n1,https://bright.test,1\n"},
    {"weburl_dev", "no,url,type\n0,https://pass-dev.test/?usn=,0\n"},
    {"world_object_path", "key,path\nBank,World/Bank\nSquare,World/Square\n"},
    {"build_object_path", "type,res\nHouse,house_view\n"},
    {"Input_Object_Event", "no,event,name\n1,5,Door\n2,abc,Window\n3,-1,Sign\n"},
    {"npc_talk", "npc,lines\n11,3\n12,many\n"},
    {"commonconfig", ConfigFile()},
    {"Camera_Control_Data", SettingsFile(".25")},
    {"bike_config", SettingsFile("")},
    {"bike_tank_totalscore", "no,score\n1,1000\n2,\n3,3000\n"},
};

TEST_F(LocalTablesTest, ShortCameraPresetRowsAreLeftOutAndTheOthersKept) {
  // A row needs 13 cells, the id and four vectors of three. Row 7 has 3 cells and row 1 has 12,
  // one too few, so both are skipped. The header has only four names and does not set the width.
  Load({{"Camera_Info", "id,x,y,z\n4,1,2,3,4,5,6,7,8,9,10,11,12\n7,1,2\n1,1,2,3,4,5,6,7,8,9,10,11\n"
                        "0,0,0,0,0,0,0,0,0,0,0,0,0\n"}});
  EXPECT_EQ(Keys(tables.camera_info_table), (std::vector<std::int64_t>{4, 0}));
  EXPECT_EQ(tables.camera_info_table.find(0)->second.run_rot, Vector3(0, 0, 0));
}

TEST_F(LocalTablesTest, EveryTableLoadsInFileOrderAndAReloadGivesTheSameTables) {
  Load(kContent);
  // The second pass checks the tables after the SetLocalTable call at the end of the loop body. A
  // list that was appended to and not replaced would then be twice as long.
  for (int call = 0; call < 2; ++call) {
    SCOPED_TRACE(call);
    EXPECT_EQ(Keys(tables.camera_info_table), (std::vector<std::int64_t>{4, 0}));
    const Data::CameraInfoTable& camera = tables.camera_info_table.find(4)->second;
    EXPECT_EQ(camera.relative_target_pos, Vector3(1, 2, 3));
    EXPECT_EQ(camera.run_rot, Vector3(10, 11, 12));
    EXPECT_EQ(*tables.listBadWords, (std::vector<std::string>{"badword", "worse"}));
    EXPECT_EQ(Keys(tables.questman_dialog_table), (std::vector<std::int64_t>{9, 3}));
    const Data::QuestManDialogTable& dialog = tables.questman_dialog_table.find(9)->second;
    EXPECT_EQ(dialog.quest_groupId, 65535u);
    EXPECT_EQ(dialog.Script_End, "end");
    EXPECT_EQ(tables.questman_spot_table.find(2)->second.world_position, Vector3(1.5f, -2, 3));
    EXPECT_EQ(tables.fishhole_grade_table.find(7)->second.FLOAT, 3);
    EXPECT_EQ(tables.picture_address_local_table.find(5)->second.length, 30);
    EXPECT_EQ(tables.picture_address_local_table.find(5)->second.start_at, "2026-01-01");
    EXPECT_EQ(tables.fish_synthetic_local_table.find(100)->second.value2, "");
    EXPECT_EQ(tables.guide_local_table.find(1)->second.string_id_desc, "desc");
    EXPECT_EQ(Keys(tables.opening_slider_table), (std::vector<std::int64_t>{2, 1}));
    EXPECT_EQ(tables.listWebUrl, (std::vector<std::string>{"https://pass.test/?usn=", "https://bright.test"}));
    ASSERT_EQ(tables.listWebviewDatas.size(), 2u);
    EXPECT_EQ(tables.listWebviewDatas[1].type, 1u);
    EXPECT_EQ(Keys(tables.dicWorldObjectPath), (std::vector<std::string>{"Bank", "Square"}));
    EXPECT_EQ(tables.dicBuildObjectPath.find("House")->second, "house_view");
    // A row whose number does not read is left out, the rows after it still count.
    EXPECT_EQ(Keys(tables.dicObjectTouchEvent), (std::vector<std::string>{"Door", "Sign"}));
    EXPECT_EQ(tables.dicObjectTouchEvent.find("Sign")->second, -1);
    // The key stays text although it is written as a number. Row 12 is left out because its second
    // cell, many, does not read as one.
    EXPECT_EQ(Keys(tables.dicNpcTalk), (std::vector<std::string>{"11"}));
    // A blank score counts as 0 and keeps its place, so the scores still line up with their row
    // numbers.
    EXPECT_EQ(tables.listScoreTotalValue, (std::vector<std::int64_t>{1000, 0, 3000}));
    EXPECT_EQ(tables.cameraControlData->cameraFollowCharacterMinDistance, 1.25f);
    EXPECT_EQ(tables.cameraControlData->cameraStateChangeDuration, 23.25f);
    // Stays at zero although every row of the file holds more than that: no row feeds this field.
    EXPECT_EQ(tables.cameraControlData->cameraDragUpDownAngleUpValue, 0.0f);
    EXPECT_EQ(tables.bikeGameData->BikeDataChargeTime, 5.0f);
    EXPECT_EQ(tables.bikeGameData->BikeDataChargeOnTimeInterval, 6);
    EXPECT_EQ(tables.bikeGameData->BikeDataCharacaterTouchScore, 23);
    tables.SetLocalTable();
  }
}

TEST_F(LocalTablesTest, AReloadReplacesEveryTableAndKeepsTheSettingsObjects) {
  Load(kContent);
  // Shared pointers to the present objects. After the second Load they are compared by address, so
  // code that holds on to one sees the new values.
  const auto config = tables.configData;
  const auto bike = tables.bikeGameData;
  Files changed = kContent;
  changed["WordFilter"] = "no,word\n1,other\n";
  changed["bike_config"] = SettingsFile("", std::make_pair(std::size_t{1}, "2.5"));
  changed["commonconfig"] = ConfigFile({{54, "7"}});
  changed.erase("SliderPop_Local");
  Load(changed);
  EXPECT_EQ(*tables.listBadWords, (std::vector<std::string>{"other"}));
  EXPECT_TRUE(tables.opening_slider_table.empty());
  EXPECT_EQ(tables.configData, config);
  EXPECT_EQ(tables.configData->Friend_Search_Cnt, 7);
  EXPECT_EQ(tables.bikeGameData, bike);
  EXPECT_EQ(tables.bikeGameData->BikeDataAddSpeed, 2.5f);
}

TEST_F(LocalTablesTest, TheWebAddressesFollowTheLiveFlagOfEachCall) {
  Load(kContent);
  EXPECT_EQ(tables.listWebUrl.front(), "https://pass.test/?usn=");
  SetLive(false);
  // The flag is read on this call, so the lists now come from weburl_dev, which has one row.
  tables.SetLocalTable();
  EXPECT_EQ(tables.listWebUrl, (std::vector<std::string>{"https://pass-dev.test/?usn="}));
  EXPECT_EQ(tables.listWebviewDatas.size(), 1u);
}

// A content error empties only its own table; a missing file is no error.
TEST_F(LocalTablesTest, ABadRowOrAMissingFileLeavesThatTableEmptyAndTheOthersLoad) {
  // Each pair is a file and its faulty text, where an empty text means that the file is left out.
  // The value 70000 is over the 16-bit limit of 65535. The Camera_Info row is long enough but ends
  // in x, so it spoils the whole table, where a short row would only be skipped.
  const std::pair<std::string, std::string> faults[] = {
      {"QuestMan_Diallog_Info", "no,group,step,s,p,r,e\n1,1,0,a,b,c,d\n2,70000,0,a,b,c,d\n"},  // over 16 bits
      {"QuestMan_Spot", "no,x,y,z\n1,0,0,0\n1,1,1,1\n"},                                        // repeated key
      {"picture_address_local", ""},                                                           // no such file
      {"world_object_path", "key,path\nBank,World/Bank\nSquare\n"},                            // short row
      {"weburl", "no,url,type\n0,https://pass.test,web\n"},                                    // type not a number
      {"Camera_Info", "id\n1,0,0,0,0,0,0,0,0,0,0,0,x\n"},                                      // a vector cell
  };
  for (const auto& [file, text] : faults) {
    SCOPED_TRACE(file);
    // The complete set goes in first, so an empty table afterwards was cleared by the faulty load
    // and is not just one that was never filled.
    Load(kContent);
    Files broken = kContent;
    if (text.empty()) {
      broken.erase(file);
    } else {
      broken[file] = text;
    }
    Load(broken);
    // Each check works both ways: the table is empty when its own file is the faulty one and
    // filled in the other rounds.
    EXPECT_EQ(tables.questman_dialog_table.empty(), file == "QuestMan_Diallog_Info");
    EXPECT_EQ(tables.questman_spot_table.empty(), file == "QuestMan_Spot");
    EXPECT_EQ(tables.picture_address_local_table.empty(), file == "picture_address_local");
    EXPECT_EQ(tables.dicWorldObjectPath.empty(), file == "world_object_path");
    EXPECT_EQ(tables.listWebUrl.empty() && tables.listWebviewDatas.empty(), file == "weburl");
    EXPECT_EQ(tables.camera_info_table.empty(), file == "Camera_Info");
    EXPECT_EQ(tables.listScoreTotalValue.size(), 3u);
    EXPECT_EQ(tables.bikeGameData->BikeDataPlayTime, 7);
  }
}

TEST_F(LocalTablesTest, SettingsThatDoNotReadStayAsTheyWere) {
  // Settings differ from tables: after a file that fails, the old values checked below are still
  // there, where a table would be empty. The commonconfig text of 53 rows is a single row short.
  const std::pair<std::string, std::string> faults[] = {
      {"bike_config", SettingsFile("", std::make_pair(std::size_t{6}, "6.5"))},  // an integer row
      {"bike_config", "name,value\nv1,1\n"},                                     // 22 rows missing
      {"commonconfig", ConfigFile({{17, "2.5"}})},                               // read as an integer
      {"commonconfig", ConfigFile({{1, "March"}})},
      {"commonconfig", ConfigFile({}, 53)},
      {"Camera_Control_Data", SettingsFile("", std::make_pair(std::size_t{23}, ""))},
  };
  for (const auto& [file, text] : faults) {
    SCOPED_TRACE(file + ": " + text.substr(0, 40));
    Files broken = kContent;
    broken[file] = text;
    broken["WordFilter"] = "no,word\n1,fresh\n";
    Load(kContent);
    Load(broken);
    EXPECT_EQ(tables.bikeGameData->BikeDataChargeOnTimeInterval, 6);
    EXPECT_EQ(tables.configData->strLoginEventPopStringKey, "row5");
    EXPECT_EQ(tables.configData->halwynButtonTimeSecond, 17.0f);
    EXPECT_EQ(tables.cameraControlData->cameraStateChangeDuration, 23.25f);
    // Shows that the reload really took place and that a settings fault does not stop this table
    // from loading.
    EXPECT_EQ(*tables.listBadWords, (std::vector<std::string>{"fresh"}));
  }
  // Without the file on the first load the settings keep their zero values.
  tables.configData.reset();
  Files none = kContent;
  none.erase("commonconfig");
  // The pointer was just reset, so the load has to make a new object even though there is no file
  // to fill it from.
  Load(none);
  ASSERT_TRUE(tables.configData);
  EXPECT_EQ(tables.configData->Friend_Search_Cnt, 0);
  EXPECT_EQ(tables.configData->timeProfileEventStart, DateTime());
}

TEST_F(LocalTablesTest, TheConfigurationReadsEachRowByItsPosition) {
  Files files = kContent;
  // Rows not named here keep their numbered defaults, such as row35 in row 35, so those expected
  // values show which row feeds a field.
  files["commonconfig"] = ConfigFile({
                              {1, "2026-03-04 05:06:07"},
                              {7, "120.5"},
                              {8, "4.5"},
                              {17, "3"},
                              {21, "2"},
                              {22, "2026-12-01 09:00"},
                              {23, "2027/02/28T21:30"},
                              {39, "1"},
                              {40, " 1 "},
                          }) +
                          "extra,not a value\n";  // rows after the last value are not read
  Load(files);
  const Data::ConfigData& config = *tables.configData;
  EXPECT_EQ(config.timeProfileEventStart, DateTime(2026, 3, 4, 5, 6, 7));
  EXPECT_EQ(config.timeProfileEventEnd, DateTime(2026, 1, 1));
  EXPECT_EQ(config.strLoginEventPopStringKey, "row5");
  EXPECT_EQ(config.strLoginEventPopStringFontSize, 6);
  // Taken from the file only because the fixture starts live; the end of the test shows the fixed
  // values used otherwise.
  EXPECT_EQ(config.fTouchDragAccouracy, 120.5f);
  EXPECT_EQ(config.fTouchDragAccouracyMin, 4.5f);
  EXPECT_EQ(config.nErrorCodeStringFontSizes, 10);
  EXPECT_EQ(config.halwynButtonTimeSecond, 3.0f);
  EXPECT_EQ(config.fWeatherPosY, 19.5f);
  EXPECT_EQ(config.strWeatherPath, "row20");
  EXPECT_FALSE(config.bWeatherOnOffState) << "only 1 turns the weather on";
  // Written in Korean time, kept in UTC.
  EXPECT_EQ(config.timeWinterFishingBlockStart, DateTime(2026, 12, 1));
  // Korean time is nine hours ahead of UTC, so 21:30 becomes 12:30, and the start at 09:00 becomes
  // midnight of the same day. The row also uses slashes and a T, which read like dashes and a
  // space.
  EXPECT_EQ(config.timeWinterFishingBlockEnd, DateTime(2027, 2, 28, 12, 30, 0));
  EXPECT_EQ(config.tradeMaxValue, 28);
  EXPECT_EQ(config.webVqHalwynBank, "row35");
  EXPECT_EQ(config.fishRecordingFPS, 36);
  EXPECT_TRUE(config.activeWithTalk);
  // The cell is a 1 between spaces. Spaces are ignored for this flag, unlike the event flag of
  // VQ_AD_path.
  EXPECT_TRUE(config.isStatusBarOnOff);
  EXPECT_EQ(config.webVqExchangeUrl_Dev, "row42");
  EXPECT_EQ(config.Profile_Bg01_String, "row47");
  // The numbers in the profile names do not follow the rows: row 47 fills Bg01 and row 52 fills
  // Bg13, so only the position in the file counts.
  EXPECT_EQ(config.Profile_Bg13_String, "row52");
  EXPECT_EQ(config.webLangUrl, "row53");
  EXPECT_EQ(config.Friend_Search_Cnt, 54);

  // Development servers use fixed touch thresholds.
  SetLive(false);
  tables.SetLocalTable();
  EXPECT_EQ(tables.configData->fTouchDragAccouracy, 300.0f);
  EXPECT_EQ(tables.configData->fTouchDragAccouracyMin, 10.0f);
}

TEST_F(LocalTablesTest, TheAdvertFilesFillTheAdvertTables) {
  Files files = kContent;
  // Pictures are grouped by advert number. Rows 4 and 5 are skipped for want of a number and a
  // picture, which leaves ad_a, ad_b and ad_c for advert 5 and ad_d for advert 6.
  files["VQ_AD_path"] =
      "no,id,img,event\n"
      "1,5,ad_a,1\n"
      "2,6,ad_d,0\n"
      "3,5,ad_b, 1\n"  // the flag is the exact text 1
      "4,x,ad_x,1\n"   // no advert number
      "5,5,,1\n"       // no picture
      "6,5,ad_c,01\n";
  // Advert 7 comes twice and its second row wins. The row with web as its type is skipped and does
  // not spoil the table.
  files["vq_ad_event"] =
      "id,type,check,url\n"
      "7,0,1,https://first.test\n"
      "8,2,0,https://eight.test\n"
      "7,1,0,https://second.test\n"
      "9,web,0,https://skipped.test\n";
  files["vq_ads_object"] = "id,event,path,px,py,pz,rx,ry,rz,sx,sy,sz,vertical\n10,1,Board_A,1,2,3,0,90,0,2,2,2,2\n";
  files["vq_ad_state"] = "id,banner,event,start,end\n1,10,1,2026-05-01 00:00,2026-05-31 23:59:59\n";
  files["vq_ads_world_object"] = "id,on,path,type,px,py,pz,rx,ry,rz,sx,sy,sz\n3,1,mat_bank,2,0,1,0,0,0,45,1,1,1\n";
  Load(files);

  EXPECT_EQ(Keys(tables.dicVQAdsPath), (std::vector<std::int32_t>{5, 6}));
  const std::vector<Data::VqAdData>& pictures = tables.dicVQAdsPath.find(5)->second;
  ASSERT_EQ(pictures.size(), 3u);
  EXPECT_EQ(pictures[0].imgPath, "ad_a");
  EXPECT_EQ(pictures[1].imgPath, "ad_b");
  EXPECT_EQ(pictures[2].imgPath, "ad_c");
  EXPECT_TRUE(pictures[0].isEvent);
  EXPECT_FALSE(pictures[1].isEvent);
  // The cell 01 equals 1 as a number but not as text, so the flag stays off.
  EXPECT_FALSE(pictures[2].isEvent);

  // A repeated advert keeps its place and takes the later row.
  EXPECT_EQ(Keys(tables.dicVQAdEventData), (std::vector<std::uint32_t>{7, 8}));
  const Data::VqAdEventData& event = tables.dicVQAdEventData.find(7)->second;
  EXPECT_EQ(event.eventType, 1u);
  EXPECT_EQ(event.halwyn_check, 0u);
  EXPECT_EQ(event.url, "https://second.test");

  ASSERT_EQ(tables.listVqAdsObjects.size(), 1u);
  const Data::VqAdObjectData& board = tables.listVqAdsObjects[0];
  EXPECT_EQ(board.id, 10);
  EXPECT_TRUE(board.isEvent);
  EXPECT_EQ(board.strPath, "Board_A");
  EXPECT_EQ(board.pos, Vector3(1, 2, 3));
  EXPECT_EQ(board.rot, Vector3(0, 90, 0));
  EXPECT_EQ(board.scale, Vector3(2, 2, 2));
  EXPECT_FALSE(board.isVertical) << "only 1 sets the flag";

  ASSERT_EQ(tables.listVqAdStates.size(), 1u);
  EXPECT_EQ(tables.listVqAdStates[0].banner, 10);
  EXPECT_EQ(tables.listVqAdStates[0].endTime, DateTime(2026, 5, 31, 23, 59, 59));

  ASSERT_EQ(tables.listVqAdWorldObj.size(), 1u);
  const Data::VqAdWorldObjectData& surface = tables.listVqAdWorldObj[0];
  EXPECT_TRUE(surface.activation);
  EXPECT_EQ(surface.strPath, "mat_bank");
  EXPECT_EQ(surface.ad_type, 2);
  EXPECT_EQ(surface.rot, Vector3(0, 0, 45));

  // An advert row too short for what it must read spoils its table.
  files["VQ_AD_path"] = "no,id,img,event\n1,5,ad_a,1\n2,6,ad_d\n";
  // The second row stops after two of four cells. That empties the whole table, advert 7 included,
  // whereas an unreadable number only loses its own row.
  files["vq_ad_event"] = "id,type,check,url\n7,0,1,https://first.test\n8,2\n";
  files["vq_ads_world_object"] = "id,on,path\n";
  Load(files);
  EXPECT_TRUE(tables.dicVQAdsPath.empty());
  EXPECT_TRUE(tables.dicVQAdEventData.empty());
  EXPECT_TRUE(tables.listVqAdWorldObj.empty());
  EXPECT_EQ(tables.listVqAdsObjects.size(), 1u);
}

TEST(LocalTableCells, NumbersAndDatesReadInOneFixedForm) {
  struct IntegerCase {
    const char* text;
    std::optional<std::int64_t> value;
  };
  // The upper limit is included, as 65535 reads and 65536 does not. Spaces around the number and
  // one sign are accepted; a second sign, a fraction or trailing letters are not.
  const IntegerCase integers[] = {
      {"42", 42}, {" -7 ", -7}, {"+3", 3}, {"", std::nullopt}, {"1.5", std::nullopt},
      {"12a", std::nullopt}, {"65536", std::nullopt}, {"65535", 65535}, {"+-1", std::nullopt},
  };
  for (const auto& [text, value] : integers) {
    EXPECT_EQ(Data::ParseInteger(text, -65535, 65535), value) << '"' << text << '"';
  }
  EXPECT_EQ(Data::ParseDecimal(" 2.25"), 2.25);
  EXPECT_EQ(Data::ParseDecimal("1,5"), std::nullopt);

  struct DateCase {
    const char* text;
    std::optional<DateTime> value;
  };
  // 2024 is a leap year and 2023 is not, so only the first has a 29 February. Month and day need
  // two digits, hours end at 23, an hour needs its minutes, and a zone letter at the end is
  // refused.
  const DateCase dates[] = {
      {"2024-02-29", DateTime(2024, 2, 29)},
      {"2024/03/01 09:30", DateTime(2024, 3, 1, 9, 30, 0)},
      {"2024-03-01T23:59:59", DateTime(2024, 3, 1, 23, 59, 59)},
      {"2023-02-29", std::nullopt},
      {"2024-3-1", std::nullopt},
      {"2024-03-01 24:00", std::nullopt},
      {"2024-03-01 09", std::nullopt},
      {"2024-03-01 09:30:00Z", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, value] : dates) EXPECT_EQ(Data::ParseDateTime(text), value) << '"' << text << '"';
}

}  // namespace
}  // namespace zarvo::vrell::Table
