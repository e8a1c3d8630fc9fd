// The asset patcher against a content server on loopback: the bundle list,
// the comparison with the device's copies, the size report and the player's
// go, the download with its progress, the checks, the loads, and the ways a
// run fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "devserver/net/http_server.h"
#include "platform/device/services.h"
#include "platform/engine/application.h"
#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/text_asset.h"
#include "platform/prefs/player_prefs.h"
#include "src/core/singleton.h"
#include "src/data/assetbundle_mgr.h"
#include "src/data/game_set_mgr.h"
#include "src/data/resource_mgr.h"
#include "src/data/stream_key_generate_helper.h"

namespace zarvo::vrell::Data {
namespace {

namespace fs = std::filesystem;
using State = PATCH_STATE;
using Code = PATCH_ERROR_CODE;

// One call of Event_OnDownState without its last argument. Kind 0 is the offer, with the number of
// files and their total size; kind 1 gives the position and size of a file being fetched. The
// defaulted comparison lets a test compare whole lists of reports.
struct Report {
  std::int32_t kind, cnt;
  std::int64_t size;
  bool operator==(const Report&) const = default;
};

// One bundle of the list: its file name, option group and the text assets it holds.
struct Bundle {
  std::string name;
  // Group 0 is loaded at the end of a run; any other group waits for LoadAssetBundleOptionGroup.
  std::int32_t option = 0;
  std::vector<std::string> assets;
};

// Each asset holds the words "text of" and its own name, so a test can tell from the loaded text
// that the right asset came back.
std::vector<std::uint8_t> BundleBytes(const Bundle& bundle) {
  engine::AssetBundleWriter writer(bundle.name);
  for (const std::string& asset : bundle.assets) writer.Add(engine::TextAsset(asset, "text of " + asset));
  return writer.Finish();
}

// Replaces the whole file, which the tests also use to damage a copy on the device.
void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Runs the real patcher in an engine of its own against a real server on loopback. The server
// hands out served_, the patcher writes to device_, and both lie below one temporary folder. A
// test serves a list, calls Start, and moves the run on with Offered, Finished or Failed, which
// tick the engine until the run gets there.
class AssetbundleMgrTest : public ::testing::Test {
 protected:
  AssetbundleMgrTest() {
    // The process id and the test's name keep runs at the same time apart, and remove_all clears
    // what an interrupted run may have left.
    const fs::path base = fs::temp_directory_path() / ("vrell_patcher." + std::to_string(::getpid()) + "." +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    served_ = base / "served";
    // One level deeper than needed for the files, so that a name such as ../x would end up in
    // base/device, still inside the temporary tree, where a test can look for it.
    device_ = base / "device" / "data";
    fs::create_directories(served_);
    fs::create_directories(device_);
    base_ = base;
    engine::Application::set_persistentDataPath(device_.string());
    device::Services::Reset();
    // Keeps the stored resource version in memory, so no run sees the version of an earlier one.
    prefs::PlayerPrefs::OpenInMemory();
    server_.ServeFiles("/bundles", served_);
    server_.Start();

    engine::GameObject::Create("GameSetMgr").AddComponent<GameSetMgr>();
    patcher_ = &engine::GameObject::Create("AssetbundleMgr").AddComponent<AssetbundleMgr>();
    patcher_->SetPatchUrl(server_.url() + "/bundles");
    patcher_->Event_OnDownState.Add([this](std::int32_t kind, std::int32_t cnt, std::int64_t size, float) {
      // Reports of kind 2 are left out, so the expected lists need not account for them.
      if (kind != 2) reports_.push_back({kind, cnt, size});
    });
    engine_.Tick(0.02f);  // the components wake
  }

  ~AssetbundleMgrTest() override {
    // The server stops before its folder is deleted. The platform is set back because one test
    // switches it to Android, and the error code keeps a failed removal from throwing out of the
    // destructor.
    server_.Stop();
    engine::Application::set_platform(engine::RuntimePlatform::LinuxPlayer);
    Util::SingletonRegistry::ReleaseAll();
    std::error_code ec;
    fs::remove_all(base_, ec);
  }

  // Serves the bundles and their list; `change` may edit each File's attributes.
  void Serve(const std::vector<Bundle>& bundles, bool replaceForce = false, std::int32_t version = 7,
             const std::function<void(std::map<std::string, std::string>&)>& change = {}) {
    std::string xml = "<PatchList><PatchInfo ResVersion=\"" + std::to_string(version) + "\" ReplaceForce=\"" +
                      (replaceForce ? "True" : "false") + "\"/>";
    for (const Bundle& bundle : bundles) {
      // The served file, its size and its checksum come from the same bytes, so a list that change
      // leaves alone matches its files.
      const std::vector<std::uint8_t> bytes = BundleBytes(bundle);
      WriteBytes(served_ / bundle.name, bytes);
      std::string names;
      for (const std::string& asset : bundle.assets) names += (names.empty() ? "" : ",") + asset;
      std::map<std::string, std::string> file = {{"Name", bundle.name},
                                                 {"Size", std::to_string(bytes.size())},
                                                 {"CheckSum", StreamKeyGenerateHelper::GenerateKeyMD5(bytes)},
                                                 {"AssetPath", "Assets/Bundles/" + bundle.name},
                                                 {"Option", std::to_string(bundle.option)},
                                                 {"AssetNames", names}};
      // Runs after the true values are filled in, so a test can falsify or erase a single
      // attribute.
      if (change) change(file);
      // Each File sits inside a Group, so the patcher has to find it below the top level.
      xml += "<Group><File";
      for (const auto& [key, value] : file) xml += " " + key + "=\"" + value + "\"";
      xml += "/></Group>";
    }
    ServeList(xml + "</PatchList>");
  }
  // The stream is a temporary and closes at the end of the statement, so the list is complete on
  // disk before a run asks for it.
  void ServeList(const std::string& xml) { std::ofstream(served_ / AssetbundleMgr::kPatchListName) << xml; }

  // Frames of 0.02 s until `done`, noting each state the patcher passes.
  bool RunUntil(const std::function<bool()>& done) {
    // Limited by real time, so a run that hangs fails its test after 20 seconds instead of
    // blocking it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine_.Tick(0.02f);
      Note();
      // Engine time is simulated, but the server needs real time to answer between two frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  void Note() {
    // Records changes only, so a state that lasts many frames gives one entry.
    if (states_.empty() || states_.back() != patcher_->ePatchState) states_.push_back(patcher_->ePatchState);
  }
  void Start() {
    finished_ = 0;
    states_.clear();
    reports_.clear();
    patcher_->StartLoadAsset([this] { ++finished_; });
    // Noted before the first tick, since StartLoadAsset itself already moves the patcher into its
    // first state.
    Note();
  }
  bool Offered() {
    // Stops at NONE too, so that a run which fails or has nothing to fetch returns false at once
    // instead of waiting for the deadline. The first report must be the offer itself.
    return RunUntil([&] { return !reports_.empty() || patcher_->ePatchState == State::NONE; }) && !reports_.empty() &&
           reports_.front().kind == 0;
  }
  // The end action runs a frame after the run is over; a failure leaves its code.
  bool Finished() {
    return RunUntil([&] {
             return finished_ > 0 ||
                    (patcher_->ePatchState == State::NONE && patcher_->ePatchErrorCode != Code::SUCCESS);
           }) &&
           finished_;
  }
  // Reaching NONE is not enough, since a successful run ends there as well; the end action must
  // not have been called.
  bool Failed() { return RunUntil([&] { return patcher_->ePatchState == State::NONE; }) && finished_ == 0; }
  // A full run on the device: offered, accepted, finished.
  void Download() {
    Start();
    // A failed ASSERT leaves this helper but not the test that called it, which goes on to its own
    // checks.
    ASSERT_TRUE(Offered());
    patcher_->StartDownload();
    ASSERT_TRUE(Finished());
  }
  static std::string Loaded(const char* asset) {
    auto text = ResourceMgr::Instance().LoadAsset<engine::TextAsset>(asset);
    // An asset that no loaded bundle holds gives an empty string, which the tests use as the sign
    // that it is not available.
    return text ? text->text() : std::string();
  }
  std::vector<std::int32_t> Positions(std::int32_t kind) const {
    std::vector<std::int32_t> out;
    for (const Report& r : reports_) {
      if (r.kind == kind) out.push_back(r.cnt);
    }
    return out;
  }

  engine::Engine engine_;
  devserver::HttpServer server_;
  fs::path base_, served_, device_;
  AssetbundleMgr* patcher_ = nullptr;
  int finished_ = 0;
  std::vector<State> states_;
  std::vector<Report> reports_;

  // The order counts: positions in the reports are one-based places in this list, so world is 2.
  // The lobby is in group 1 to show that it is downloaded with the rest but not loaded with them.
  const std::vector<Bundle> three_ = {{"ui_main", 0, {"Strings", "UI_Prefab/Toast"}},
                                      {"world", 0, {"World"}},
                                      {"lobby", 1, {"LobbyBg"}}};
};

TEST_F(AssetbundleMgrTest, AFreshDeviceFetchesEveryFileAfterTheGoThenLoadsOptionZero) {
  Serve(three_);
  Start();
  ASSERT_TRUE(Offered());
  const std::int64_t total = static_cast<std::int64_t>(fs::file_size(served_ / "ui_main") + fs::file_size(served_ / "world") +
                                                       fs::file_size(served_ / "lobby"));
  EXPECT_EQ(reports_, (std::vector<Report>{{0, 3, total}}));
  // The run waits for the player.
  for (int i = 0; i < 10; ++i) engine_.Tick(0.02f);
  // The list has been read and compared, but the patcher stays in this state until StartDownload
  // is called.
  EXPECT_EQ(patcher_->ePatchState, State::DL_PATCHTABLE_PROGRESS);
  EXPECT_EQ(finished_, 0);

  patcher_->StartDownload();
  Note();
  ASSERT_TRUE(Finished());
  // Finished returns once the end action has run, so the last entry is NONE, after FINISH.
  EXPECT_EQ(states_, (std::vector<State>{State::DL_PATCHTABLE_START, State::DL_PATCHTABLE_PROGRESS,
                                         State::DL_PATCHTABLE_END, State::CHECK_DISKSPACE, State::DL_RESOURCE_START,
                                         State::DL_RESOURCE_PROGRESS, State::DL_RESOURCE_END,
                                         State::CREATE_ASSETBUNDLE_PROGRESS, State::FINISH, State::NONE}));
  EXPECT_EQ(Positions(1), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(Positions(3), (std::vector<std::int32_t>{1, 2, 3}));
  // An offer carries the sum of all sizes, while a report of kind 1 carries the size of its own
  // file.
  EXPECT_EQ(reports_[1], (Report{1, 1, static_cast<std::int64_t>(fs::file_size(served_ / "ui_main"))}));
  EXPECT_EQ(patcher_->MaxCnt, 3);
  // The version that Serve writes by default, stored once the run is through.
  EXPECT_EQ(prefs::PlayerPrefs::GetInt(AssetbundleMgr::kResourceVersionKey), 7);
  for (const char* name : {"ui_main", "world", "lobby"}) EXPECT_TRUE(fs::exists(device_ / name)) << name;

  EXPECT_EQ(Loaded("World"), "text of World");
  EXPECT_EQ(Loaded("LobbyBg"), "") << "option 1 waits for its group";
  patcher_->LoadAssetBundleOptionGroup(1);
  EXPECT_EQ(Loaded("LobbyBg"), "text of LobbyBg");
  patcher_->UnloadAssetBundleOptionGroup(1);
  EXPECT_EQ(Loaded("LobbyBg"), "");
  EXPECT_EQ(Loaded("World"), "text of World");

  // A second start finds every file valid: no offer, nothing fetched, the same bundles.
  Start();
  // Finishes without StartDownload, because a run with nothing to fetch asks for no go.
  ASSERT_TRUE(Finished());
  EXPECT_TRUE(reports_.empty());
  EXPECT_EQ(patcher_->list_exist_file_info.size(), 3u);
  EXPECT_EQ(Loaded("World"), "text of World");
  patcher_->LoadAssetBundleOptionGroup(1);
  EXPECT_EQ(Loaded("LobbyBg"), "text of LobbyBg");
}

TEST_F(AssetbundleMgrTest, ADamagedDeviceCopyIsFetchedAgainAndReplaceForceFetchesAll) {
  Serve(three_);
  Download();
  // Three bytes match neither the listed size nor the checksum, so the offer names this one file
  // and its size, and the other two stay as they are.
  WriteBytes(device_ / "world", {1, 2, 3});
  Start();
  ASSERT_TRUE(Offered());
  EXPECT_EQ(reports_.front(), (Report{0, 1, static_cast<std::int64_t>(fs::file_size(served_ / "world"))}));
  patcher_->StartDownload();
  ASSERT_TRUE(Finished());
  EXPECT_EQ(fs::file_size(device_ / "world"), fs::file_size(served_ / "world"));
  EXPECT_EQ(Loaded("World"), "text of World");

  Serve(three_, /*replaceForce=*/true);
  Start();
  ASSERT_TRUE(Offered());
  EXPECT_EQ(reports_.front().cnt, 3);
  patcher_->StartDownload();
  ASSERT_TRUE(Finished());
  // All three copies on the device were valid, but a forced list counts none of them as present.
  EXPECT_TRUE(patcher_->list_exist_file_info.empty());
  EXPECT_EQ(Loaded("Strings"), "text of Strings");
}

TEST_F(AssetbundleMgrTest, AFailedFileStopsThePassAndTheGoResumesFromIt) {
  Serve(three_);
  // The list still names the file, so it is offered, and the fetch then gets a 404.
  fs::rename(served_ / "world", base_ / "world.held");
  Start();
  ASSERT_TRUE(Offered());
  patcher_->StartDownload();
  ASSERT_TRUE(Failed());
  EXPECT_EQ(patcher_->ePatchErrorCode, Code::ERROR_WWW_GET_DOWNLOAD);
  // An index counted from zero: ui_main at 0 is done, so the next pass begins at 1, which is
  // world.
  EXPECT_EQ(patcher_->success_dowonload_index, 1);
  EXPECT_EQ(patcher_->_strErro, "HTTP 404");
  EXPECT_EQ(patcher_->_strErro.find("127.0.0.1"), std::string::npos) << "the detail names no address";
  EXPECT_TRUE(patcher_->CanResumeDownload());

  fs::rename(base_ / "world.held", served_ / "world");
  // Drops the reports of the first pass. Start is not called again, so the end action handed over
  // at the beginning is the one that has to run.
  reports_.clear();
  patcher_->StartDownload();
  ASSERT_TRUE(Finished()) << "the run's end action still follows";
  EXPECT_EQ(Positions(1), (std::vector<std::int32_t>{2, 3})) << "the first file is not fetched again";
  EXPECT_EQ(Loaded("Strings"), "text of Strings");
  EXPECT_EQ(Loaded("World"), "text of World");
}

TEST_F(AssetbundleMgrTest, ABadFileFailsItsCheckWhileUpperCaseChecksumsAreTheSameDigest) {
  Serve(three_, false, 7, [](auto& file) {
    // The checksum is hexadecimal text, and letter case must not matter when it is compared. The
    // cast to unsigned char is there because toupper is undefined for negative values.
    for (char& c : file["CheckSum"]) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  });
  Download();
  EXPECT_EQ(Loaded("World"), "text of World");

  Serve(three_, false, 7, [](auto& file) {
    // The served bytes are intact, but the list claims one byte more than there is.
    if (file["Name"] == "world") file["Size"] = std::to_string(std::stoll(file["Size"]) + 1);
  });
  // Forces a fetch of world, so that the finished download meets the wrong size.
  WriteBytes(device_ / "world", {9});
  Start();
  ASSERT_TRUE(Offered());
  patcher_->StartDownload();
  ASSERT_TRUE(Failed());
  EXPECT_EQ(patcher_->ePatchErrorCode, Code::ERROR_CHECKSUM_ERROR);
  EXPECT_EQ(patcher_->_strErro, "ERROR_CHECKSUM_ERROR");
}

TEST_F(AssetbundleMgrTest, OnlyTheCurrentLanguageAndEntriesWithAnAssetPathAreKept) {
  Serve({{"text-ko", 0, {"Strings_ko"}},
         {"text-ja", 0, {"Strings_ja"}},
         {"text-kor", 0, {"Strings_kor"}},
         {"notes", 0, {"Notes"}}},
        false, 7, [](auto& file) {
          // Without an AssetPath the entry is passed over, though its file is served.
          if (file["Name"] == "notes") file.erase("AssetPath");
        });
  Start();
  ASSERT_TRUE(Offered());
  // Of the four, text-ko and text-kor are left: text-ja belongs to another language and notes has
  // no path.
  EXPECT_EQ(reports_.front().cnt, 2);
  patcher_->StartDownload();
  ASSERT_TRUE(Finished());
  EXPECT_TRUE(fs::exists(device_ / "text-ko"));
  EXPECT_TRUE(fs::exists(device_ / "text-kor")) << "\"kor\" is no language: it serves all";
  EXPECT_FALSE(fs::exists(device_ / "text-ja"));
  EXPECT_FALSE(fs::exists(device_ / "notes"));
  EXPECT_EQ(ResourceMgr::Instance()._GetAssetBundleNameByAssetName("Strings_ja"), "");
  EXPECT_EQ(ResourceMgr::Instance()._GetAssetBundleNameByAssetName("Notes"), "");
  EXPECT_EQ(Loaded("Strings_ko"), "text of Strings_ko");
}

TEST_F(AssetbundleMgrTest, TooLittleFreeSpaceOnTheDeviceStopsBeforeAnyFetch) {
  Serve(three_);
  engine::Application::set_platform(engine::RuntimePlatform::Android);
  // Two blocks of 4 bytes leave 8 bytes free, far less than the bundles need.
  device::Services::Headless().android.SetFolderSpace({.block_size = 4, .available_blocks = 2});
  Start();
  ASSERT_TRUE(Offered());
  patcher_->StartDownload();
  ASSERT_TRUE(Failed());
  EXPECT_EQ(patcher_->ePatchErrorCode, Code::ERROR_NOT_ENOUGH_FREE_DISK_SPACE);
  // The whole offered size is reported as needed, not the part that is lacking.
  EXPECT_EQ(patcher_->need_free_space, reports_.front().size);
  EXPECT_FALSE(fs::exists(device_ / "ui_main"));

  // Enough space now: a new run goes through.
  device::Services::Headless().android.SetFolderSpace({.block_size = 4096, .available_blocks = 1 << 20});
  Download();
  EXPECT_EQ(Loaded("World"), "text of World");
}

TEST_F(AssetbundleMgrTest, ANameThatLeavesTheFolderIsRefusedAndNothingIsWritten) {
  Serve({{"ok", 0, {"A"}}});
  // Replaces the list that Serve just wrote. Seen from the device folder base/device/data, the
  // name would lead to base/device/x, the path checked below.
  ServeList("<PatchList><PatchInfo ResVersion=\"1\" ReplaceForce=\"false\"/>"
            "<File Name=\"../x\" Size=\"1\" CheckSum=\"00\" AssetPath=\"a\" Option=\"0\" AssetNames=\"A\"/></PatchList>");
  Start();
  ASSERT_TRUE(Failed());
  EXPECT_EQ(patcher_->ePatchErrorCode, Code::ERROR_XML_NOT_FOUND_PATCHTABLE_KEYWORD);
  EXPECT_NE(patcher_->_strErro.find("\"../x\""), std::string::npos) << patcher_->_strErro;
  EXPECT_FALSE(fs::exists(base_ / "device" / "x"));
  // The run ends while the list is being read, before anything is offered.
  EXPECT_TRUE(reports_.empty());
}

// The list is outside input: a name in it reaches the rich-text pop-up as text.
TEST_F(AssetbundleMgrTest, ANameFromTheListIsShownInTheErrorPopupWithoutOpeningTags) {
  std::vector<std::string> shown;
  AssetbundleMgr::SetFrame({[&](const std::string&, const std::string& message, std::function<void()>) {
                              shown.push_back(message);
                            },
                            nullptr});
  // The XML parser turns the escaped brackets back into real ones, so the patcher sees the name
  // <size=90>../x, which is refused and quoted in its message.
  ServeList("<PatchList><PatchInfo ResVersion=\"1\" ReplaceForce=\"false\"/>"
            "<File Name=\"&lt;size=90&gt;../x\" Size=\"1\" CheckSum=\"00\" AssetPath=\"a\" Option=\"0\" "
            "AssetNames=\"A\"/></PatchList>");
  Start();
  // The result is kept and checked after the frame has been taken out again. An ASSERT that failed
  // here would leave the test with a handler that still refers to the local shown.
  const bool failed = Failed();
  AssetbundleMgr::SetFrame({});
  ASSERT_TRUE(failed);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].find("<size=90>"), std::string::npos) << shown[0];
  // A zero-width space after the bracket breaks the tag for the rich text while the name still
  // reads the same.
  EXPECT_NE(shown[0].find("<\u200Bsize=90>../x"), std::string::npos) << shown[0];
  EXPECT_NE(shown[0].find("\n<size=17>["), std::string::npos) << "the pop-up's own tags stay";
}

TEST_F(AssetbundleMgrTest, LoadOnlyOpensTheDeviceCopiesAndRefusesAListThatDemandsADownload) {
  Serve(three_);
  Download();
  patcher_->SetLoadOnly(true);
  Start();
  // With a complete set of copies the run ends without an offer or a go.
  ASSERT_TRUE(Finished());
  EXPECT_TRUE(reports_.empty());
  EXPECT_EQ(Loaded("World"), "text of World");

  Serve(three_, /*replaceForce=*/true);
  Start();
  ASSERT_TRUE(Failed());
  // A forced list needs a download, which load-only rules out, so the run ends with this code even
  // though the copies on the device could be opened.
  EXPECT_EQ(patcher_->ePatchErrorCode, Code::INFO_IS_DOWNLOAD_PATCH_FILE);
}

TEST_F(AssetbundleMgrTest, AnUnreachableListOrAnUnusableOneEndsTheRunWithItsCode) {
  // Nothing is expected to answer on port 1, so the request for the list itself fails.
  patcher_->SetPatchUrl("http://127.0.0.1:1/bundles");
  Start();
  ASSERT_TRUE(Failed());
  EXPECT_EQ(patcher_->ePatchErrorCode, Code::ERROR_WWW_GET_PATCHTABLE);
  EXPECT_EQ(patcher_->_strErro.find("127.0.0.1"), std::string::npos) << patcher_->_strErro;

  patcher_->SetPatchUrl(server_.url() + "/bundles");
  // Well-formed XML with a valid PatchInfo, refused because its root is not PatchList.
  ServeList("<Other><PatchInfo ResVersion=\"1\" ReplaceForce=\"false\"/></Other>");
  Start();
  ASSERT_TRUE(Failed());
  EXPECT_EQ(patcher_->ePatchErrorCode, Code::ERROR_XML_NOT_FOUND_PATCHTABLE_KEYWORD);
  EXPECT_EQ(patcher_->_strErro, "ERROR_XML_NOT_FOUND_PATCHTABLE_KEYWORD");
  EXPECT_FALSE(finished_);
}

TEST(PatchListTest, ParsesTheListAndRefusesWhatIsNotOne) {
  // Hands the characters to Parse as bytes with their length. The cause and its wording come back
  // through failure and why.
  const auto parse = [](const std::string& xml, PatchList::Failure& failure, std::string& why) {
    return PatchList::Parse(std::span(reinterpret_cast<const std::uint8_t*>(xml.data()), xml.size()), failure, why);
  };
  PatchList::Failure failure{};
  std::string why;
  // PatchInfo and the second File lie one level down, so the parser must search below the root.
  // TRUE shows that letter case is ignored in the flag.
  const auto list = parse(
      "<PatchList><Info><PatchInfo ResVersion=\"12\" ReplaceForce=\"TRUE\"/></Info>"
      "<File Name=\"a\" Size=\"10\" CheckSum=\"ab\" AssetPath=\"p\" Option=\"2\" AssetNames=\"x,y\"/>"
      "<Deep><File Name=\"b\"/></Deep></PatchList>",
      failure, why);
  ASSERT_TRUE(list) << why;
  EXPECT_EQ(list->ResVersion, 12);
  EXPECT_TRUE(list->ReplaceForce);
  ASSERT_EQ(list->files.size(), 2u);
  EXPECT_EQ(list->files[0].Size, 10);
  EXPECT_EQ(list->files[0].Option, 2);
  EXPECT_EQ(list->files[0].AssetNames, "x,y");
  EXPECT_FALSE(list->files[1].AssetPath) << "a File without AssetPath is kept only to be ignored";

  // A valid PatchInfo for the lists below, so that what is refused there is the File and not a
  // missing head.
  const std::string info = "<PatchInfo ResVersion=\"1\" ReplaceForce=\"false\"/>";
  const auto file = [](const std::string& name) {
    return "<File Name=\"" + name + "\" Size=\"1\" CheckSum=\"c\" AssetPath=\"p\" Option=\"0\" AssetNames=\"n\"/>";
  };
  const auto sized = [](const std::string& name, const std::string& size) {
    return "<File Name=\"" + name + "\" Size=\"" + size + "\" CheckSum=\"c\" AssetPath=\"p\" Option=\"0\" AssetNames=\"n\"/>";
  };
  // Wraps inner in depth nested elements to test how deep the parser goes.
  const auto nest = [](int depth, const std::string& inner) {
    std::string xml;
    for (int i = 0; i < depth; ++i) xml += "<D>";
    xml += inner;
    for (int i = 0; i < depth; ++i) xml += "</D>";
    return xml;
  };
  // Each row pairs a list with the failure it must give. Names are refused when empty, when they
  // are .. or when they hold a slash, a backslash or a colon. The sizes 9223372036854775807 and 1
  // are each valid, but their sum no longer fits a signed 64-bit number. Nesting beyond the bound
  // is an error, not a file silently skipped.
  const std::tuple<std::string, PatchList::Failure> bad[] = {
      {"<PatchList>", PatchList::Failure::NotXml},
      {"<Patch>" + info + "</Patch>", PatchList::Failure::NoKeyword},
      {"<PatchList></PatchList>", PatchList::Failure::NoKeyword},
      {"<PatchList><PatchInfo ResVersion=\"x\" ReplaceForce=\"false\"/></PatchList>", PatchList::Failure::BadValue},
      {"<PatchList><PatchInfo ResVersion=\"1\" ReplaceForce=\"yes\"/></PatchList>", PatchList::Failure::BadValue},
      {"<PatchList>" + info + "<File Name=\"a\" Size=\"-1\" CheckSum=\"c\" AssetPath=\"p\" Option=\"0\" AssetNames=\"\"/></PatchList>",
       PatchList::Failure::BadValue},
      {"<PatchList>" + info + "<File Name=\"a\" AssetPath=\"p\"/></PatchList>", PatchList::Failure::BadValue},
      {"<PatchList>" + info + file("../x") + "</PatchList>", PatchList::Failure::UnsafeName},
      {"<PatchList>" + info + file("a/b") + "</PatchList>", PatchList::Failure::UnsafeName},
      {"<PatchList>" + info + file("a\\b") + "</PatchList>", PatchList::Failure::UnsafeName},
      {"<PatchList>" + info + file("C:x") + "</PatchList>", PatchList::Failure::UnsafeName},
      {"<PatchList>" + info + file("..") + "</PatchList>", PatchList::Failure::UnsafeName},
      {"<PatchList>" + info + file("") + "</PatchList>", PatchList::Failure::UnsafeName},
      // Two sizes whose sum passes 64 bits.
      {"<PatchList>" + info + sized("a", "9223372036854775807") + sized("b", "1") + "</PatchList>",
       PatchList::Failure::BadValue},
      // A file nested past the walk's bound, and a list that is nothing but nesting.
      {"<PatchList>" + info + nest(40, file("a")) + "</PatchList>", PatchList::Failure::BadValue},
      {"<PatchList>" + info + nest(200000, "") + "</PatchList>", PatchList::Failure::BadValue},
  };
  for (const auto& [xml, expected] : bad) {
    // Cut to 300 characters because the deepest list is 200000 * 7 characters long, about 1.4
    // million.
    SCOPED_TRACE(xml.substr(0, 300));
    EXPECT_FALSE(parse(xml, failure, why));
    EXPECT_EQ(failure, expected) << why;
  }
  // The length is given because a view made from the literal alone would end at the zero byte and
  // see just the valid name a.
  EXPECT_FALSE(IsPlainBundleFileName(std::string_view("a\0b", 3)));
  EXPECT_TRUE(IsPlainBundleFileName("ui-ko-hd.bundle"));
}

}  // namespace
}  // namespace zarvo::vrell::Data
