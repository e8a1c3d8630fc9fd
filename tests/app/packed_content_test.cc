// The content set the build packs, as the devserver serves it: the bundle
// list the connect info leads to, every bundle it names byte for byte, the
// object templates against those the assembled client registers, and what
// the client reads from the bundles of each language.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/client_scene.h"
#include "devserver/dev_server.h"
#include "devserver/dev_tables.h"
#include "platform/device/services.h"
#include "platform/engine/application.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/engine.h"
#include "platform/engine/material.h"
#include "platform/engine/object_template.h"
#include "platform/engine/sprite.h"
#include "platform/engine/template_asset.h"
#include "platform/http/client.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "src/core/asset_lookup.h"
#include "src/core/localization_mgr.h"
#include "src/core/singleton.h"
#include "src/data/assetbundle_mgr.h"
#include "src/data/csv_parser.h"
#include "src/data/game_set_mgr.h"
#include "src/data/resource_mgr.h"
#include "src/data/str_data_manager.h"
#include "src/data/stream_key_generate_helper.h"
#include "src/data/table_mgr.h"
#include "src/net/http_action_result.h"
#include "src/net/messages/game_table_all.h"
#include "src/net/messages/session_messages.h"
#include "src/net/protocol_serializer.h"
#include "src/ui/ui_root_3d.h"
#include "src/ui/ui_templates.h"
#include "src/ui/ui_type.h"
#include "src/webview/web_view_ctr.h"
#include "src/world/game_state_world.h"

namespace zarvo::vrell {
namespace {

namespace fs = std::filesystem;
using engine::SystemLanguage;
using Data::PatchList;

// A transfer over loopback, polled until it ends; the deadline only guards
// against a hang.
http::Response Await(http::Client& client, const std::function<void(http::Client::Completion)>& start) {
  // Stays empty until the completion runs, so the loop below reads it as the sign that the
  // transfer has ended.
  std::optional<http::Response> response;
  start([&response](http::Response r) { response = std::move(r); });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!response && std::chrono::steady_clock::now() < deadline) {
    // The transfer moves on by polling the client, so waiting without this call would just run
    // into the deadline. The one-millisecond sleep keeps the loop from spinning.
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Past the deadline the caller gets a default-constructed response instead of an exception or a
  // hang.
  return response.value_or(http::Response{});
}

// Cuts a list at its commas and keeps empty parts: "a,bc" gives "a" and "bc", "a,,b" gives three
// parts, and an empty text gives one empty part, not an empty list.
std::vector<std::string> Split(const std::string& names) {
  std::vector<std::string> out;
  for (std::size_t start = 0;;) {
    const std::size_t comma = names.find(',', start);
    // For the last part comma is npos; npos - start is then a huge count, which substr clamps to
    // the end of the text.
    out.push_back(names.substr(start, comma - start));
    if (comma == std::string::npos) return out;
    start = comma + 1;
  }
}

// The code points of UTF-8 text; enough to tell the scripts apart.
std::u32string CodePoints(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many bytes the code point takes, and the mask on the next line keeps
    // its payload bits: 0x1F, 0x0F or 0x07 for two, three or four bytes. The bytes EA B0 80 give
    // 0xA, then 0x2B0, then 0xAC00, the first Hangul syllable. Malformed input is not rejected.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    // The second bound stops at the end of a text cut off inside a sequence; adding the full
    // length afterwards then ends the outer loop.
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
      point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    out.push_back(point);
    i += length;
  }
  return out;
}

// Whether a text is written in the language: Hangul for Korean, kana or
// kanji for Japanese, plain ASCII for English.
bool InScriptOf(std::string_view text, SystemLanguage language) {
  // One matching character is enough for Korean or Japanese, so a text may mix in digits or Latin
  // names, while a single character outside ASCII fails English. An empty text therefore passes as
  // English and fails the other two.
  const std::u32string points = CodePoints(text);
  const auto any = [&](auto in) { return std::ranges::any_of(points, in); };
  switch (language) {
    case SystemLanguage::Korean:
      return any([](char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; });
    case SystemLanguage::Japanese:
      return any([](char32_t c) { return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF); });
    default:
      return std::ranges::all_of(points, [](char32_t c) { return c < 0x80; });
  }
}

// Builds a whole scene for each test: a devserver over its own content folder, freshly opened
// preferences and an assembled client. The helpers build on one another: Bundles calls List, which
// calls ConnectInfo, and each call fetches again over HTTP.
class PackedContentTest : public ::testing::Test {
 protected:
  // A served bundle file with its entry in the list.
  struct Served {
    // A copy of the list entry, so it stays valid after the list it came from is gone.
    PatchList::File file;
    std::vector<std::uint8_t> bytes;
  };

  PackedContentTest()
      : content_(fs::temp_directory_path() / ("vrell_packed_content." + std::to_string(::getpid()) + "." + TestName())) {
    // Clears what a run that ended without its destructor may have left under the same process id
    // and test name. It has to come before the server is made on this folder.
    fs::remove_all(content_);
    // Bundles and templates belong to the process: only this scene's count.
    engine::AssetBundle::UnloadAllAssetBundles(true);
    // Emptied before ClientScene::Assemble below, so that a template found later was registered
    // for this test and not by an earlier one in the same process.
    engine::TemplateRegistry::Instance().Clear();
    server_ = std::make_unique<devserver::DevServer>(content_);
    device::Services::Reset();
    prefs::PlayerPrefs::OpenInMemory();
    prefs::ProtectedPrefs::OpenInMemory();
    server_->Start();
    devserver::DefaultScript(*server_);
    app::ClientScene::Assemble();
  }

  // The server stops before its folder is removed, and the singletons are released before the
  // bundles they may still refer to are unloaded. The server object itself is destroyed later, as
  // a member.
  ~PackedContentTest() override {
    server_->Stop();
    Util::SingletonRegistry::ReleaseAll();
    engine::AssetBundle::UnloadAllAssetBundles(true);
    // With an error code a failed removal is ignored; the throwing overload would end the process
    // if it threw here, since destructors are noexcept.
    std::error_code ec;
    fs::remove_all(content_, ec);
  }

  // A parameterised test's name holds a '/'.
  static std::string TestName() {
    // Called from the constructor's initialiser list, which works because the fixture is made
    // while its test is already the current one. A '/' left in the name would turn the single
    // folder into a nested path.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::ranges::replace(name, '/', '_');
    return name;
  }

  // The connect info of the default script, as the manager server answers it.
  std::optional<Shared::Connect_InfoAck> ConnectInfo() {
    // Posts an empty body and unwraps the answer step by step. A failed transfer, an undecodable
    // body, missing or empty results and a first result of another type all end as nullopt, so the
    // tests assert on the value before using it.
    const http::Response answer = Await(client_, [&](http::Client::Completion done) {
      client_.Post(server_->manager.url() + "Connect/ConnectInfo", {}, "application/octet-stream", std::move(done));
    });
    if (!answer.Ok()) return std::nullopt;
    auto decoded = Shared::ProtocolSerializer::Deserialize<Shared::HttpActionResult>(std::span(answer.body));
    if (!decoded || !decoded.value().results || decoded.value().results->empty()) return std::nullopt;
    const auto* ack = dynamic_cast<const Shared::Connect_InfoAck*>(decoded.value().results->front().get());
    // Returned as a copy, because the pointer refers into the decoded answer, which is gone when
    // this function returns.
    return ack ? std::optional(*ack) : std::nullopt;
  }

  http::Response Get(const std::string& url) {
    return Await(client_, [&](http::Client::Completion done) { client_.Get(url, std::move(done)); });
  }

  // The list at the bundle address the connect info names.
  std::optional<PatchList> List() {
    const auto info = ConnectInfo();
    if (!info || !info->aos_bundle_addr) return std::nullopt;
    // Kept in the fixture because the list names bundles relative to this address; Bundles builds
    // its URLs from it after calling List.
    address_ = *info->aos_bundle_addr;
    const http::Response listed = Get(address_ + "/" + Data::AssetbundleMgr::kPatchListName);
    EXPECT_TRUE(listed.Ok()) << listed.error;
    PatchList::Failure failure{};
    std::string why;
    auto list = PatchList::Parse(listed.body, failure, why);
    EXPECT_TRUE(list) << why;
    return list;
  }

  // Every listed bundle as the content server serves it.
  std::vector<Served> Bundles() {
    // Stays empty when there is no list, and a loop over it would then check nothing, so a test
    // has to assert on the count or the contents itself.
    std::vector<Served> served;
    const auto list = List();
    if (!list) return served;
    for (const PatchList::File& file : list->files) {
      // The name is escaped for the URL alone; the entry keeps it unescaped, which is the form
      // compared with the bundle's own name later.
      const http::Response body = Get(address_ + "/" + http::Escape(file.Name));
      EXPECT_TRUE(body.Ok()) << file.Name << ": " << body.error;
      // Added even when the transfer failed, so the result matches the list entry for entry and
      // the failure shows up again in the checks on the bytes.
      served.push_back({file, body.body});
    }
    return served;
  }

  // Records a failure but does not end the test, so callers assert that the pointer is not null
  // before using it. The bundle stays open until the caller unloads it or the fixture's destructor
  // unloads them all.
  static engine::AssetBundle* Open(const Served& served) {
    auto opened = engine::AssetBundle::LoadFromMemory(served.bytes);
    EXPECT_TRUE(opened) << served.file.Name << ": " << opened.error;
    return opened.bundle;
  }

  engine::Engine engine_;
  std::string address_;

 private:
  fs::path content_;
  std::unique_ptr<devserver::DevServer> server_;
  // Declared after the server and so destroyed before it.
  http::Client client_;
};

TEST_F(PackedContentTest, TheConnectInfoLeadsToAListWhoseEveryFileIsServedAsListed) {
  const auto info = ConnectInfo();
  ASSERT_TRUE(info);
  ASSERT_TRUE(info->aos_bundle_addr);
  // Also guards the back() call below, which is undefined on an empty string.
  ASSERT_FALSE(info->aos_bundle_addr->empty());
  EXPECT_EQ(info->ios_bundle_addr, info->aos_bundle_addr);
  EXPECT_NE(info->aos_bundle_addr->back(), '/') << "the client puts the '/' before each name itself";

  const auto list = List();
  ASSERT_TRUE(list);
  EXPECT_GE(list->ResVersion, 1);
  EXPECT_FALSE(list->ReplaceForce) << "a development device keeps the bundles it already holds";
  const std::vector<Served> bundles = Bundles();
  ASSERT_EQ(bundles.size(), list->files.size());
  std::set<std::int32_t> options;
  std::set<SystemLanguage> languages;
  for (const Served& served : bundles) {
    const PatchList::File& file = served.file;
    SCOPED_TRACE(file.Name);
    EXPECT_TRUE(file.AssetPath) << "a File without AssetPath is ignored by the patcher";
    // Compared as signed 64-bit, the cast avoiding a signed and unsigned comparison.
    EXPECT_EQ(static_cast<std::int64_t>(served.bytes.size()), file.Size);
    // An MD5 digest has 128 bits, which makes 32 hexadecimal digits; the pattern also demands
    // lower case, since the comparison below is by exact text.
    EXPECT_THAT(file.CheckSum, ::testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(Data::StreamKeyGenerateHelper::GenerateKeyMD5(std::span<const std::uint8_t>(served.bytes)),
              file.CheckSum);
    engine::AssetBundle* bundle = Open(served);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->name(), file.Name);
    EXPECT_EQ(bundle->GetAllAssetNames(), Split(file.AssetNames)) << "the list names what the bundle holds, in order";
    // Closed before the next one is opened, so the loop holds one bundle at a time.
    bundle->Unload(true);
    options.insert(file.Option);
    languages.insert(Data::ResourceMgr::CheckAssetbundleLanguage(file.Name));
  }
  // Comparing whole sets checks both ways: each option has to occur in at least one bundle, and a
  // value outside the three fails. The same holds for the languages below.
  EXPECT_EQ(options, (std::set<std::int32_t>{0, 1, 2}));
  EXPECT_EQ(languages, (std::set<SystemLanguage>{SystemLanguage::Unknown, SystemLanguage::Korean,
                                                 SystemLanguage::English, SystemLanguage::Japanese}));
}

TEST_F(PackedContentTest, TheBundlesShipEveryTemplateTheClientRegistersAndNoOther) {
  std::set<std::string> shipped;
  for (const Served& served : Bundles()) {
    engine::AssetBundle* bundle = Open(served);
    ASSERT_NE(bundle, nullptr);
    for (const std::string& name : bundle->GetAllAssetNames()) {
      // Only a template whose name no assembly registers is unavailable.
      EXPECT_NE(bundle->LoadAsset<engine::Asset>(name), nullptr) << served.file.Name << " ships " << name
                                                                 << ", which the client does not register";
      // The load above accepts an asset of any type; this one succeeds for templates alone, so
      // sprites, materials and tables do not enter the set.
      if (bundle->LoadAsset<engine::TemplateAsset>(name)) shipped.insert(name);
    }
    bundle->Unload(true);
  }

  std::set<std::string> registered;
  for (const auto& info : Common::UiTypeTable()) {
    // A row of the table counts only if it names an asset and the assembled client has a template
    // under that name; other rows are not required to be in a bundle.
    if (!info.asset.empty() && engine::TemplateRegistry::Instance().Find(std::string(info.asset))) {
      registered.emplace(info.asset);
    }
  }
  for (std::string_view asset : Ui::UiTemplates::FrameBundleAssets()) registered.emplace(asset);
  registered.insert({GameManager::GameStateWorld::kWorldResource, GameManager::GameStateWorld::kWeatherResource,
                     std::string(Common::UiSystemData::CHAT_LIME_PATH), Ui::UiRoot3D::kTargetIconAsset});
  // Checks one direction, from registered to shipped. The other is covered by the load in the loop
  // above, which fails for a shipped template that has no registration.
  for (const std::string& name : registered) EXPECT_TRUE(shipped.contains(name)) << name << " is in no bundle";
}

// Runs the fixture once per language. The language is part of the test name, so each case also
// gets a content folder of its own.
class PackedContentLanguageTest : public PackedContentTest, public ::testing::WithParamInterface<SystemLanguage> {};

// What the client reads once the bundles of a language are open, as the
// patcher opens them: the files of other languages left out, every other one
// registered with the names the list gives it.
TEST_P(PackedContentLanguageTest, TheTextsAndLocalTablesReadWholeAndNameOnlyShippedAssets) {
  const SystemLanguage language = GetParam();
  // Made first: making it picks the device's language, and the case's language comes after.
  Data::StrDataManager::Instance();
  Data::GameSetMgr::Instance()->SetLanguage(language);
  Data::ResourceMgr& registry = Data::ResourceMgr::Instance();
  std::vector<Served> bundles = Bundles();
  ASSERT_FALSE(bundles.empty());
  for (const Served& served : bundles) {
    const SystemLanguage of = Data::ResourceMgr::CheckAssetbundleLanguage(served.file.Name);
    // For Korean, a bundle marked English is skipped, while one marked Unknown belongs to no
    // single language and is opened in each case.
    if (of != SystemLanguage::Unknown && of != language) continue;
    registry.InsertAssetbundleAssetNames(served.file.Name, served.file.AssetNames);
    engine::AssetBundle* bundle = Open(served);
    ASSERT_NE(bundle, nullptr);
    // Not unloaded here, unlike in the tests above: the table, sprite and text lookups below read
    // from these bundles, and the fixture's destructor closes them.
    registry.InsertAssetBundle(served.file.Name, bundle, served.file.Option);
  }

  Table::TableMgr& tables = Table::TableMgr::Instance();
  // Every local table the client reads is shipped: the loader says of none
  // that it is in no loaded bundle.
  std::ostringstream said;
  // The log is diverted for this one call and put back right after; the stream would otherwise
  // keep pointing at a buffer that dies with this test.
  std::streambuf* const log = std::clog.rdbuf(said.rdbuf());
  tables.SetLocalTable();
  std::clog.rdbuf(log);
  EXPECT_THAT(said.str(), ::testing::Not(::testing::HasSubstr("in no loaded bundle"))) << said.str();
  EXPECT_FALSE(tables.dicWorldObjectPath.empty());
  EXPECT_FALSE(tables.dicObjectTouchEvent.empty());
  // A table with a row that does not read is left empty, and the
  // configuration keeps its zero values past the first such row.
  ASSERT_TRUE(tables.configData);
  const Data::ConfigData& config = *tables.configData;
  EXPECT_GT(config.Friend_Search_Cnt, 0) << "the configuration is read to its last row";
  // The enumerators serve as indexes from zero, so the highest value plus one is the number of
  // addresses: a highest value of 9 would need 10.
  EXPECT_EQ(tables.listWebUrl.size(), static_cast<std::size_t>(Common::WebviewKind::WebViewKind_VQ_HALWYNBANK) + 1)
      << "one page address for each kind of page";
  ASSERT_TRUE(tables.listBadWords);
  EXPECT_FALSE(tables.listBadWords->empty());
  EXPECT_FALSE(tables.picture_address_local_table.empty());
  EXPECT_FALSE(tables.listScoreTotalValue.empty());
  EXPECT_FALSE(tables.dicVQAdEventData.empty());
  // Asserted so that the loops below cannot pass by having nothing to look at.
  ASSERT_FALSE(tables.dicVQAdsPath.empty());
  ASSERT_FALSE(tables.listVqAdWorldObj.empty());
  for (const auto& [id, pictures] : tables.dicVQAdsPath) {
    for (const Data::VqAdData& picture : pictures) {
      EXPECT_NE(Util::AssetLookup::LoadAsset<engine::Sprite>(picture.imgPath), nullptr) << picture.imgPath;
    }
  }
  for (const Data::VqAdWorldObjectData& surface : tables.listVqAdWorldObj) {
    EXPECT_NE(Util::AssetLookup::LoadAsset<engine::Material>(surface.strPath), nullptr) << surface.strPath;
  }
  for (const std::string* badge : {&config.Profile_Bg01_String, &config.Profile_Bg11_String, &config.Profile_Bg02_String,
                                   &config.Profile_Bg12_String, &config.Profile_Bg03_String, &config.Profile_Bg13_String}) {
    EXPECT_NE(Util::AssetLookup::LoadAsset<engine::Sprite>(*badge), nullptr) << *badge;
  }
  // The development pages have an address for each kind of page too.
  Data::CSVParser pages;
  pages.LoadFile("weburl_dev");
  EXPECT_EQ(static_cast<std::size_t>(pages.DataCount()), tables.listWebUrl.size());

  // Comes after the language is set and its bundles are registered, and before the first text
  // lookup below.
  Data::StrDataManager::Instance().ReadFileCSV();
  const auto& texts = Common::LocalizationMgr::Instance();
  for (const char* table : {"Strings", "eError_add"}) {
    Data::CSVParser parser;
    parser.LoadFile(table);
    // Also makes sure there are rows before listInputData is dereferenced.
    ASSERT_GT(parser.DataCount(), 0) << table;
    for (const Data::CSVParser::Row& row : *parser.listInputData) {
      const std::string text = texts.GetTextOfId(row[0]);
      // A lookup that hands back the id itself counts as a missing text, here and in the checks on
      // keys and dialogue lines below.
      EXPECT_NE(text, row[0]) << table << ": " << row[0] << " has no text";
      EXPECT_TRUE(InScriptOf(text, language)) << table << ": " << row[0] << " reads \"" << text << "\"";
    }
  }
  // The error pop-up's title and message come from the error texts.
  EXPECT_EQ(texts.GetErrorTextOfId("Popup_Common_Title"), texts.GetTextOfId("Popup_Common_Title"));
  EXPECT_EQ(texts.GetErrorTextOfId("Login_Invalid_Pw"), texts.GetTextOfId("Login_Invalid_Pw"));

  // Every text key the devserver's tables and the local tables name reads as
  // a text of the language: item, yard object, quest and quiz texts, the
  // guide's rows, and the quest-men's lines in the dialogue texts.
  const Shared::GameTableAll set = devserver::DevTables();
  std::vector<std::string> keys;
  const auto add = [&keys](const std::optional<std::string>& key) {
    // Rows may leave a text out, so unset and empty keys are skipped. Duplicates are kept and
    // count towards the total checked below.
    if (key && !key->empty()) keys.push_back(*key);
  };
  for (const auto& row : set.item_table->rows.value()) {
    add(row.string_id_name);
    add(row.string_id_desc);
  }
  for (const auto& row : set.house_object_table->rows.value()) {
    add(row.string_id_name);
    add(row.string_id_desc);
  }
  for (const auto& row : set.quest_table->rows.value()) {
    add(row.quest_title);
    add(row.quest_desc);
  }
  for (const auto& row : set.quiz_table->rows.value()) {
    for (const auto* key : {&row.quiz_title_1, &row.quiz_multiplechoice_1, &row.quiz_multiplechoice_2,
                            &row.quiz_multiplechoice_3, &row.quiz_multiplechoice_4}) {
      add(*key);
    }
  }
  for (const auto& row : set.quest_event_table->rows.value()) {
    add(row.event_title);
    add(row.event_desc);
  }
  for (const auto& [index, row] : tables.guide_local_table) {
    add(row.title_id_desc);
    add(row.string_id_desc);
  }
  // A floor on the number of keys, so that nearly empty tables cannot make the loop below pass
  // unnoticed.
  ASSERT_GT(keys.size(), 40u);
  for (const std::string& key : keys) {
    const std::string text = texts.GetTextOfId(key);
    EXPECT_NE(text, key) << key << " has no text";
    EXPECT_TRUE(InScriptOf(text, language)) << key << " reads \"" << text << "\"";
  }
  ASSERT_FALSE(tables.questman_dialog_table.empty());
  for (const auto& [no, row] : tables.questman_dialog_table) {
    for (const std::string* lines : {&row.Script_Start, &row.Script_Process, &row.Script_Reward, &row.Script_End}) {
      std::istringstream split(*lines);
      // One field can hold several keys joined by '&': "a&b" is looked up as "a" and then "b". An
      // empty field gives no key at all. These lines are checked for having a text, not for its
      // script.
      for (std::string key; std::getline(split, key, '&');) {
        EXPECT_NE(texts.GetDialogTextOfId(key), key) << "quest-man line " << key << " has no text";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, PackedContentLanguageTest,
                         ::testing::Values(SystemLanguage::Korean, SystemLanguage::English, SystemLanguage::Japanese),
                         [](const auto& info) {
                           // The returned name becomes the suffix of the test name, as in
                           // ".../Korean", and has to be unique. A further language needs its own
                           // case here, or it would also be called English and clash.
                           switch (info.param) {
                             case SystemLanguage::Korean: return std::string("Korean");
                             case SystemLanguage::Japanese: return std::string("Japanese");
                             default: return std::string("English");
                           }
                         });

}  // namespace
}  // namespace zarvo::vrell
