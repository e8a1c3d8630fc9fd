// The assembled client's start-up against the local servers as a player
// takes it: the download offer and its progress, the access-rights panel,
// the hand-over to the lobby, a second start that fetches nothing, and the
// screens that come from the downloaded bundles.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "platform/engine/application.h"
#include "platform/ui/text.h"
#include "src/core/localization_mgr.h"
#include "src/data/game_set_mgr.h"
#include "src/login/ui_ver.h"
#include "src/net/http_client.h"
#include "src/ui/pop_cost.h"
#include "src/ui/pop_reward.h"
#include "src/ui/ui_type.h"
#include "tests/app/client_fixture.h"

namespace zarvo::vrell {
namespace {

using Common::Ui_Type;
using GameManager::GameStateTitle;

// These tests drive the client by object path and compare what the labels show with the patcher's
// file lists, the game state and the saved preferences. The start-up tests begin with the access
// rights unconfirmed, and the bundle test goes on through sign-in to the world before it opens
// pop-ups. TextOf reads a label for them; a missing object or text component gives a message with
// the path, so a failed comparison says where it looked.
std::string TextOf(const std::string& path) {
  const engine::GameObject* object = engine::GameObject::Find(path);
  const auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
  return text ? text->text() : std::string("(no text at " + path + ")");
}

class StartRoadTest : public testing::ClientRoadTest {
 protected:
  // The first test waits for the rights panel, so the device must start without a stored
  // confirmation.
  StartRoadTest() : ClientRoadTest(/*rightsConfirmed=*/false) {}

  std::string View(const std::string& rest) const { return std::string(kDownloadView) + "/" + rest; }
  static constexpr const char* kRights = "objStateTitle/UIAccessRights";
};

TEST_F(StartRoadTest, AFreshDeviceDownloadsWithConsentConfirmsTheRightsOnceAndReachesTheLobby) {
  ASSERT_TRUE(RunUntil([&] { return Shown(View("objDownStartInfo")); }));
  EXPECT_FALSE(Shown(View("objDownLoadingInfo")));
  // The sum is taken while the offer is up and the list holds the pending files. It goes through
  // the same FormatBytes as the expected label, so the check is on the amount and not on the
  // number format.
  const std::int64_t total = [&] {
    std::int64_t sum = 0;
    for (const auto& e : patcher().list_download_file_info) sum += e.size;
    return sum;
  }();
  ASSERT_GT(total, 0);
  // Kept for the end of the test, where the download list is empty and can no longer give the
  // count.
  const std::size_t files = patcher().list_download_file_info.size();
  EXPECT_EQ(TextOf(View("objDownStartInfo/txtDownSizeInfo")), Common::LocalizationMgr::FormatBytes(total));

  // The counter and sizes of every file as the view shows them.
  std::vector<std::string> counters;
  // Added before the tap so that the first file's event is caught. The label is read inside the
  // event, because the next file overwrites it.
  patcher().Event_OnDownState.Add([&](std::int32_t kind, std::int32_t, std::int64_t, float) {
    if (kind == 1) counters.push_back(TextOf(View("objDownLoadingInfo/objLoadCountText")));
  });
  ASSERT_TRUE(Tap(View("objDownStartInfo/btnDownLoad")));
  ASSERT_TRUE(RunUntil([&] { return Shown(kRights); })) << OpenBoxText();
  // One event per file is expected: three files give three entries, from "File ( 1/3 )" to "File (
  // 3/3 )". The total above zero means there is at least one file, so front and back are valid.
  ASSERT_EQ(counters.size(), files);
  EXPECT_EQ(counters.front(), "File ( 1/" + std::to_string(files) + " )");
  EXPECT_EQ(counters.back(), "File ( " + std::to_string(files) + "/" + std::to_string(files) + " )");
  // The size label keeps its last state, where the loaded part equals the whole, so the same size
  // stands on both sides of the slash.
  const std::string last = patcher().list_download_file_info.back().name;
  const std::string size = Common::LocalizationMgr::FormatBytes(patcher().list_download_file_info.back().size);
  EXPECT_EQ(TextOf(View("objDownLoadingInfo/txtDownSize")), size + "/" + size) << last;
  EXPECT_EQ(states().game_state, GameManager::STATE_TITLE) << "the rights wait for the player";

  ASSERT_TRUE(Tap(std::string(kRights) + "/btnConfirm"));
  ASSERT_TRUE(RunUntil([&] { return states().game_state == GameManager::STATE_LOBBY; }));
  EXPECT_EQ(prefs::PlayerPrefs::GetString(GameStateTitle::kAccessRightsCheck), "true");
  EXPECT_EQ(Data::GameSetMgr::GetBundlePath(), server().bundle_url());
  for (const auto& e : patcher().list_download_file_info) EXPECT_TRUE(std::filesystem::exists(device() / e.name)) << e.name;
  EXPECT_EQ(OpenBoxText(), "");

  // Back at the title (the lobby sends it there when the bundle address
  // changes): the chart runs again, nothing is offered, the panel is not shown.
  ASSERT_TRUE(RunUntil([&] { return lobby()->IsStartWeb; }));
  states().SetGameState(GameManager::STATE_TITLE);
  // The flag latches: once an event of kind 0 sets it, later events of other kinds leave it set.
  bool offered = false;
  patcher().Event_OnDownState.Add([&](std::int32_t kind, std::int32_t, std::int64_t, float) { offered |= kind == 0; });
  ASSERT_TRUE(RunUntil([&] { return states().game_state == GameManager::STATE_LOBBY; }));
  EXPECT_FALSE(offered);
  EXPECT_TRUE(patcher().list_download_file_info.empty());
  // The files fetched in the first run are now counted as present, so with three files this list
  // holds three and the download list none.
  EXPECT_EQ(patcher().list_exist_file_info.size(), files);
}

TEST_F(StartRoadTest, DecliningTheDownloadEndsTheApplication) {
  ASSERT_TRUE(RunUntil([&] { return Shown(View("objDownStartInfo")); }));
  ASSERT_TRUE(Tap(View("objDownStartInfo/btnCancel")));
  // The quit is only recorded by the engine, so the test can go on to look at the patcher.
  EXPECT_TRUE(engine_.quitRequested());
  EXPECT_TRUE(patcher().list_exist_file_info.empty());
}

TEST_F(StartRoadTest, TheVersionLabelNamesTheBuildThePlatformAndThePreset) {
  const Data::GameSetMgr& settings = *Data::GameSetMgr::Instance();
  // The label prints this version in brackets, so it is set before any case is compared.
  engine::Application::set_version("1.2.0");
  const std::tuple<bool, engine::RuntimePlatform, std::string, std::string> cases[] = {
      {true, engine::RuntimePlatform::Android, "", "Ver_R_a[1.2.0]"},
      {true, engine::RuntimePlatform::Android, settings.LoginURL_Release, "Ver_R_a[1.2.0]"},
      {true, engine::RuntimePlatform::IPhonePlayer, "http://other/", "Ver_R_i[1.2.0]_Etc"},
      {false, engine::RuntimePlatform::Android, settings.LoginURL_151, "Ver_D_a[1.2.0]\n" + settings.LoginURL_151 + "_151"},
      {false, engine::RuntimePlatform::LinuxPlayer, settings.LoginURL_AWS_Dev,
       "Ver_D_e[1.2.0]\n" + settings.LoginURL_AWS_Dev + "_AD"},
      {false, engine::RuntimePlatform::LinuxPlayer, settings.LoginURL_AWS_Test,
       "Ver_D_e[1.2.0]\n" + settings.LoginURL_AWS_Test + "_AT"},
  };
  for (const auto& [live, platform, login, expected] : cases) {
    SCOPED_TRACE(expected);
    engine::Application::set_platform(platform);
    EXPECT_EQ(GameManager::UiVer::VersionText(live, login), expected);
  }
  // The platform is static and keeps the last case's value, so it is set again before the client
  // runs on.
  engine::Application::set_platform(engine::RuntimePlatform::LinuxPlayer);
  // Shown at the title, with the login server the connect info named.
  ASSERT_TRUE(RunUntil([&] { return LoginHost() == server().login.url(); }));
  RunFor(2);
  title()->SetVer();
  // The expected text comes from the same function, so this checks which flag and address reach
  // the label; the table above covers the format.
  EXPECT_EQ(TextOf("objStateTitle/UiVer/_txtVer"), GameManager::UiVer::VersionText(true, server().login.url()));
}

// Takes the fixture's default for the rights, as no step here answers the rights panel.
class BundleScreensTest : public testing::ClientRoadTest {};

TEST_F(BundleScreensTest, AfterTheDownloadTheSharedPopUpsOpenFromTheirBundleTemplates) {
  Ui::UiRoot& root = *Ui::UiRoot::inst;
  // No toast exists yet, so the one found later must come from the ShowToast call.
  ASSERT_EQ(root.UiGet(Ui_Type::Ui_Toast), nullptr);
  // The screen root takes its screens in the world.
  ASSERT_TRUE(ReachLobby()) << OpenBoxText();
  ASSERT_TRUE(SignInOnPage());
  ASSERT_TRUE(ReachWorld());

  root.ShowToast("hello");
  // Stops here when the toast did not open, because the next line dereferences it; the root's open
  // error is printed as the reason.
  ASSERT_NE(root.UiGet(Ui_Type::Ui_Toast), nullptr) << root.UiOpenError();
  EXPECT_TRUE(root.UiGet(Ui_Type::Ui_Toast)->gameObject().activeInHierarchy());

  root.ShowRewardPopup({Shared::ItemData(4000, 5)}, "", nullptr);
  ASSERT_NE(root.GetPopReward(), nullptr) << root.UiOpenError();
  EXPECT_TRUE(root.GetPopReward()->gameObject().activeInHierarchy());

  // Opened directly by type, unlike the toast and the reward, so its data has to be given in a
  // separate step before its visibility is checked.
  auto* cost = root.GetOpenUi<Ui::Common::PopCost>(Ui_Type::UI_PopCost);
  ASSERT_NE(cost, nullptr) << root.UiOpenError();
  cost->SetData(Ui::Common::PopCostData(Shared::GoodsData(4000, 10, {}), "Inventory_Extend_Popup_Ask", "", "", nullptr, false));
  EXPECT_TRUE(cost->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace zarvo::vrell
