/*
 * Opens the world's web page from the game state and checks its address, its place under the top
 * UI root, and that it stays hidden until a finished load is reported.
 */
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/webview/web_view_ui_mgr.h"
#include "src/world/game_state_world.h"
#include "tests/webview/webview_fixture.h"

namespace zarvo::vrell {
namespace {

using Common::WebViewUiMgr;

class WorldWebviewTest : public testing::WebViewTest {};

TEST_F(WorldWebviewTest, TheWorldPageIsThePartnerBanksChatPageOnTheTopLayer) {
  auto& world = engine::GameObject::Create("GameStateWorld").AddComponent<GameManager::GameStateWorld>();
  world.OnShowWorldWebview();

  ASSERT_EQ(device::Services::Headless().web_views.Views().size(), 2u) << "the lobby page's and the world page's";
  // The lobby page is view 0 and the world page view 1; the size is asserted first so that this
  // index is valid.
  device::HeadlessWebView& page = View(1);
  EXPECT_EQ(page.initial_url(), "https://bank.test/talk");
  engine::GameObject* object = engine::GameObject::Find(WebViewUiMgr::kWorldWebviewResource);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->transform().parent(), root->GetParent(Common::E_Ui_Root_Top));
  page.FinishInitializing();
  EXPECT_FALSE(page.settings().visible) << "the chat page waits for its first load";
  page.ReportLoadProgress(device::LoadProgressType::Finished, 1.0f);
  EXPECT_TRUE(page.settings().visible);
}

}  // namespace
}  // namespace zarvo::vrell
