// The title's boxes that stand where the start-up stops, as a player meets
// them: the patcher's error box when the content server does not give the
// bundle list, the demanded update and the device without a network. However
// a box is put away (its button, its corner close, the device's back key) its
// action follows, so the title never stands with nothing to press.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "devserver/content_install.h"
#include "platform/engine/application.h"
#include "platform/engine/input.h"
#include "src/core/game_state_base.h"
#include "src/core/game_state_mgr.h"
#include "src/net/e_error.h"
#include "src/net/messages/session_messages.h"
#include "tests/app/client_fixture.h"

namespace zarvo::vrell {
namespace {

// How the player puts the box away.
enum class Way { Button, CornerClose, BackKey };

std::string NameOf(const ::testing::TestParamInfo<Way>& info) {
  switch (info.param) {
    case Way::Button:
      return "Button";
    case Way::CornerClose:
      return "CornerClose";
    case Way::BackKey:
      return "BackKey";
  }
  return "Unknown";
}

class TitleBoxRoadTest : public testing::ClientRoadTest, public ::testing::WithParamInterface<Way> {
 protected:
  // The texts are read only once a box shows: before the title has loaded
  // them a look-up would miss.
  static bool BoxSays(const char* key) {
    const std::string shown = OpenBoxText();
    return !shown.empty() && shown.find(Text(key)) != std::string::npos;
  }
  static bool BundleErrorShown() { return BoxSays("Popup_bundle_error"); }
  bool PutTheBoxAway(Way way) {
    switch (way) {
      case Way::Button:
        return TapInBox("btnSingle");
      case Way::CornerClose:
        return TapInBox("btnClose");
      case Way::BackKey:
        engine::Input::PressKey(engine::KeyCode::Escape);
        RunFor(1);
        return true;
    }
    return false;
  }
  std::filesystem::path Bundles() const { return content() / devserver::kBundleFolder; }
};

// The content server is back by the time the player answers: the try that
// follows offers the download, and the title goes on to the lobby.
TEST_P(TitleBoxRoadTest, EveryWayOfClosingTheErrorBoxTriesTheDownloadAgain) {
  const std::filesystem::path away = content() / "bundles.away";
  std::filesystem::rename(Bundles(), away);
  ASSERT_TRUE(RunUntil(BundleErrorShown));
  EXPECT_EQ(states().game_state, GameManager::STATE_TITLE);
  EXPECT_FALSE(Shown(std::string(kDownloadView) + "/objDownStartInfo"));

  std::filesystem::rename(away, Bundles());
  ASSERT_TRUE(PutTheBoxAway(GetParam()));
  ASSERT_TRUE(ReachLobby()) << "no new try after the box closed; open box: " << OpenBoxText();
  EXPECT_EQ(OpenBoxText(), "");
}

// Still down: each close leads to one more try, which fails in its turn and
// says so again.
TEST_P(TitleBoxRoadTest, WithTheContentServerDownEachCloseLeadsToAnotherTry) {
  // Nothing listens on port 1 of the loopback.
  ScriptConnectInfo([](Shared::Connect_InfoAck& ack) {
    ack.aos_bundle_addr = "http://127.0.0.1:1/bundles";
    ack.ios_bundle_addr = ack.aos_bundle_addr;
  });
  ASSERT_TRUE(RunUntil(BundleErrorShown));
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    ASSERT_TRUE(PutTheBoxAway(GetParam()));
    EXPECT_FALSE(BundleErrorShown());
    ASSERT_TRUE(RunUntil(BundleErrorShown)) << "no new try after the box closed";
  }
  EXPECT_EQ(states().game_state, GameManager::STATE_TITLE);
}

TEST_P(TitleBoxRoadTest, TheDemandedUpdateOpensTheStorePageHoweverItsBoxCloses) {
  std::vector<std::string> opened;
  engine::Application::SetOpenURLHandler([&](const std::string& url) { opened.push_back(url); });
  ScriptConnectInfo([](Shared::Connect_InfoAck& ack) { ack.error = Shared::eError::Invalid_Version; });
  ASSERT_TRUE(RunUntil([] { return BoxSays("Page_Version_Up_Download"); }));
  ASSERT_TRUE(PutTheBoxAway(GetParam()));
  engine::Application::SetOpenURLHandler(nullptr);
  EXPECT_EQ(opened, std::vector<std::string>{GameManager::GameStateBase::updateViewAddresses().web_page});
  EXPECT_EQ(OpenBoxText(), "");
}

TEST_P(TitleBoxRoadTest, WithoutANetworkTheApplicationEndsHoweverItsBoxCloses) {
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  const bool shown = RunUntil([] { return BoxSays("Version_Check"); });
  const bool closed = shown && PutTheBoxAway(GetParam());
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(shown);
  ASSERT_TRUE(closed);
  EXPECT_TRUE(engine_.quitRequested());
}

INSTANTIATE_TEST_SUITE_P(Ways, TitleBoxRoadTest, ::testing::Values(Way::Button, Way::CornerClose, Way::BackKey),
                         NameOf);

}  // namespace
}  // namespace zarvo::vrell
