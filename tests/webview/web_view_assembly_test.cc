#include "src/webview/web_view_assembly.h"

#include <gtest/gtest.h>

#include "tests/webview/webview_fixture.h"

namespace zarvo::vrell::Common {
namespace {

class WebViewAssemblyTest : public testing::WebViewTest {};

TEST_F(WebViewAssemblyTest, TheStatesAndTheRootFindTheBridgeOnTheWebviewObject) {
  ASSERT_NE(bridge, nullptr);
  EXPECT_EQ(&bridge->gameObject(), system::HierarchyMgr::Instance().common_webviewMgr());
  EXPECT_EQ(GameManager::GameManager::GetWebviewMgr(), bridge);
}

TEST_F(WebViewAssemblyTest, TheStatesPagePopUpsGoToThePage) {
  OpenLobby();
  GameManager::GameStateBase::ShowWebviewPop("Popup_WrongNumber");
  EXPECT_EQ(Scripts().back(), R"(setErrorPup( {"msg":"Popup_WrongNumber","isUpdate":false}))");
}

}  // namespace
}  // namespace zarvo::vrell::Common
