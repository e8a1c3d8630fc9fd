// The assembled client in the yard: the yard HUD opened by its screen type
// once in the world, the yard shop buying against the devserver, and the
// editor placing, turning, stacking and cancelling on the world's yard room.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "app/client_scene.h"
#include "app/headless_pages.h"
#include "devserver/dev_server.h"
#include "platform/engine/application.h"
#include "platform/engine/camera.h"
#include "platform/ui/touch_screen.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/data/player_data.h"
#include "src/net/net_protocol_mgr.h"
#include "src/town/forecourt_manager.h"
#include "src/town/ui_forecourt_hud.h"
#include "src/ui/ui_root.h"
#include "tests/app/client_fixture.h"
#include "tests/peers/frame_loop.h"
#include "tests/peers/page_calls.h"

namespace zarvo::vrell {
namespace {

using zarvo::vrell::CubePresence;
using zarvo::vrell::ForecourtManager;
using zarvo::vrell::ForecourtManagerState;
using zarvo::vrell::ForecourtObject;

constexpr const char* kMainHud = "uiParentTop/UI_Main_Hud_New";
constexpr const char* kBox = "uiParentPopup/Ui_PopupLayerBack";
constexpr const char* kSlides = "uiParentPopup/Pop_Slider";

class YardRoadTest : public testing::ClientRoadTest {
 protected:
  static std::string TextAt(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : "<no text at " + path + ">";
  }
  // The yard HUD, opened as its screen type opens it, in the world.
  Ui::UIForecourtHUD* EnterYard() {
    // In, the world's load run to its end (its town request under the
    // loading cover), with no world-hub request left waiting.
    if (!ReachLobby() || !SignInOnPage() || !ReachWorld() || !WorldLoadEnded()) return nullptr;
    if (!RunUntil([&] { return Shown(kMainHud) && !net::NetProtocolMgr::Instance().Mute; })) return nullptr;
    // The greeting slides the world opens with, put away as a player would.
    if (Shown(kSlides) && !Tap(std::string(kSlides) + "/btn_Close")) return nullptr;
    if (!RunUntil([&] { return !Shown(kSlides); })) return nullptr;
    return Ui::UiRoot::inst->UiOpen<Ui::UIForecourtHUD>(Common::Ui_Type::UI_Forecourt_HUD);
  }
};

TEST_F(YardRoadTest, TheShopBuysOneUnderTheStoreRowAndTheBalancesFollowTheReply) {
  Ui::UIForecourtHUD* hud = EnterYard();
  ASSERT_NE(hud, nullptr);
  const std::string at = hud->transform().Path();
  ASSERT_TRUE(Shown(at + "/_obj_NormalMode"));
  EXPECT_EQ(Player::PlayerData::Instance().GetQelCnt(), 77);

  ASSERT_TRUE(Tap(at + "/_btn_YardShop"));
  const engine::GameObject* shop = engine::GameObject::Find("uiParentPopup/UI_YardShop_Main");
  ASSERT_NE(shop, nullptr);
  const std::string shopAt = shop->transform().Path();
  ASSERT_TRUE(Tap(shopAt + "/_scroll_Categories/Viewport/Categories/_btn_Flower"));
  EXPECT_EQ(TextAt(shopAt + "/_txt_Cube_ID"), "2001");  // the first flower of the table
  ASSERT_TRUE(Tap(shopAt + "/_btn_Buy"));
  ASSERT_TRUE(Shown(kBox));
  ASSERT_TRUE(Tap(std::string(kBox) + "/btnDoubleOk"));
  ASSERT_TRUE(RunUntil([&] { return TextAt(std::string(kBox) + "/txtMessage") == Text("_구매성공"); }))
      << TextAt(std::string(kBox) + "/txtMessage") << " calls " << server().world.Calls("House_BuyReq").size();

  const auto calls = server().world.Calls("House_BuyReq");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls.front().request.value("buy_id", 0u), 12001u);  // the store row of object 2001
  EXPECT_EQ(calls.front().request.value("buy_count", 0), 1);
  EXPECT_EQ(Player::PlayerData::Instance().GetQelCnt(), 47);
  ASSERT_TRUE(Tap(std::string(kBox) + "/btnSingle"));
  ASSERT_TRUE(Tap(shopAt + "/_btn_Close"));
  ASSERT_TRUE(Tap(at + "/_btn_Goods"));
  EXPECT_EQ(TextAt(at + "/_obj_GoodsPopup/Game_Hud_Goods/txt_Goods_0"), "47");
}

// On a Korean device the category buttons read the content set's Korean
// names; a tap still chooses by the category's own name.
TEST_F(YardRoadTest, TheShopsCategoriesReadInThePlayersLanguageAndChooseByName) {
  struct Device {
    engine::SystemLanguage was = engine::Application::systemLanguage();
    Device() { engine::Application::set_systemLanguage(engine::SystemLanguage::Korean); }
    ~Device() { engine::Application::set_systemLanguage(was); }
  } korean;
  Ui::UIForecourtHUD* hud = EnterYard();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(Tap(hud->transform().Path() + "/_btn_YardShop"));
  const std::string shop = "uiParentPopup/UI_YardShop_Main";
  const std::string categories = shop + "/_scroll_Categories/Viewport/Categories/";
  const std::pair<const char*, const char*> names[] = {
      {"Flower", "꽃"},   {"Tree", "나무"},        {"Swing", "그네"},   {"Top", "탑"},
      {"Table", "탁자"},  {"Bench", "벤치"},       {"Sculpture", "조각상"}, {"Streetlamp", "가로등"},
      {"Load", "길"},     {"Fountain", "분수"},    {"Wall", "담장"}};
  for (const auto& [name, korean_name] : names) {
    EXPECT_EQ(TextAt(categories + "_btn_" + name + "/txtCategory"), korean_name) << name;
  }
  ASSERT_TRUE(Tap(categories + "_btn_Flower"));
  EXPECT_EQ(TextAt(shop + "/_txt_Cur_Category"), "꽃");
  EXPECT_EQ(TextAt(shop + "/_txt_Cube_ID"), "2001");
  EXPECT_EQ(TextAt(shop + "/_txt_Cube_Name"), "빨간 꽃");
  ASSERT_TRUE(Tap(categories + "_btn_Bench"));
  EXPECT_EQ(TextAt(shop + "/_txt_Cur_Category"), "벤치");
  EXPECT_EQ(TextAt(shop + "/_txt_Cube_ID"), "2005");
}

TEST_F(YardRoadTest, TheEditorPlacesTurnsStacksAndCancelsAMove) {
  Ui::UIForecourtHUD* hud = EnterYard();
  ASSERT_NE(hud, nullptr);
  ForecourtManager* yard = hud->manager();
  ASSERT_NE(yard, nullptr);
  // The world shows the yard room while the player is in it; the room entry
  // that does so is not part of this road.
  for (engine::GameObject* o = &yard->gameObject(); o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
    o->SetActive(true);
  const std::string at = hud->transform().Path();
  const std::string make = at + "/_obj_MakeMode";
  EXPECT_EQ(yard->forecourtState, ForecourtManagerState::HUD_Normal_Mode);
  ASSERT_TRUE(Tap(at + "/_btn_Mode"));
  EXPECT_EQ(yard->forecourtState, ForecourtManagerState::HUD_Make_Mode);
  ASSERT_TRUE(Shown(make + "/_obj_Contents"));

  // A 2x2 base, then a small piece turned once on top of it.
  ASSERT_TRUE(Tap(make + "/_obj_Contents/_btn_Cube_1"));
  ASSERT_TRUE(Shown(make + "/_obj_Locker_Object_UI"));
  ASSERT_TRUE(Tap(make + "/_obj_Locker_Object_UI/_btn_Confirm"));
  ForecourtObject* base = yard->ObjectAt({10, 0, 10});
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->GetObjectID(), 1001u);
  ASSERT_TRUE(Shown(make + "/_obj_Contents"));
  ASSERT_TRUE(Tap(make + "/_obj_Contents/_btn_Cube_0"));
  EXPECT_EQ(yard->_cur_CubePresence, CubePresence::SecondFloor_None);
  ASSERT_TRUE(Tap(make + "/_obj_Locker_Object_UI/_btn_Rotation"));
  ASSERT_TRUE(Tap(make + "/_obj_Locker_Object_UI/_btn_Confirm"));
  ForecourtObject* top = yard->ObjectAt({10, 1, 10});
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->QuarterTurns(), 1);
  EXPECT_EQ(top->parent_Object.get(), base);

  // Held half a second, the piece is picked; turned and cancelled, it is back.
  // The finger comes down once the touches of the taps above have reached
  // the yard's own input, a frame for each press and each release.
  RunFor(20);
  const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(top->transform().position() + engine::Vector3(0, 0.5f, 0));
  engine::ui::TouchScreen::Down(0, {p.x, p.y});
  RunFor(30);
  EXPECT_EQ(yard->_cur_ForecourtObject.get(), top);
  ASSERT_TRUE(Shown(make + "/_obj_Placed_Object_UI"));
  engine::ui::TouchScreen::Up(0, {p.x, p.y});
  RunFor(2);
  EXPECT_EQ(yard->forecourtState, ForecourtManagerState::Moving_Object);
  ASSERT_TRUE(Tap(make + "/_obj_Placed_Object_UI/_btn_Rotation"));
  ASSERT_TRUE(Tap(make + "/_obj_Placed_Object_UI/_btn_Cancel"));
  ForecourtObject* back = yard->ObjectAt({10, 1, 10});
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->QuarterTurns(), 1);
  EXPECT_EQ(back->parent_Object.get(), base);
  EXPECT_EQ(base->GetSecondObjectCount(), 1);
  EXPECT_TRUE(Shown(make + "/_obj_Contents"));
  EXPECT_EQ(yard->forecourtState, ForecourtManagerState::HUD_Make_Mode);
}

}  // namespace
}  // namespace zarvo::vrell
