// The assembled client in the devserver's field, played with fingers on the
// headless touch screen: a tap on the ground walks the avatar along the
// navigation mesh's path once the hub echoes it, a touch that began on the
// HUD never walks, holding re-targets, a drag walks only with the automatic
// camera, and a pinch zooms only the manual one. What lies over the ground
// keeps its touches: the chat's lines scroll under a swipe, the emoticon
// panel hangs under its button, and the exchange page takes every touch in
// its frame until its close is touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/nav_mesh.h"
#include "platform/engine/plane.h"
#include "platform/engine/ray.h"
#include "platform/engine/screen.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/touch_screen.h"
#include "src/core/hierarchy_mgr.h"
#include "src/data/player_data.h"
#include "src/webview/canvas_web_view.h"
#include "src/webview/web_view_ui_mgr.h"
#include "src/world/camera_control.h"
#include "src/world/game_hud.h"
#include "src/world/game_state_world.h"
#include "src/world/input_mgr_base.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_actor_mgr.h"
#include "app/headless_road.h"
#include "tests/app/client_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using engine::Vector2;
using engine::Vector3;
using engine::ui::TouchScreen;
using GameManager::WorldActorMgr;

constexpr const char* kHud = "uiParentTop/UI_Main_Hud_New";

class WorldTouchTest : public ClientRoadTest {
 protected:
  static GameManager::GameStateWorld& WorldState() {
    return *system::HierarchyMgr::Instance().objStateWorld->GetComponent<GameManager::GameStateWorld>();
  }
  static World::CameraControl& Camera() { return *WorldState().cam_ctrl; }
  static const World::WorldActorClient* Own() { return WorldActorMgr::Instance().world_user_actor; }
  static Vector3 Avatar() { return Own()->actor_form->transform().position(); }
  static bool Walking() { return Own()->GetState() == Shared::ACTOR_STATE::MOVE; }

  // In the field, standing, the camera settled behind the avatar.
  bool ReachField() {
    if (!(ReachLobby() && SignInOnPage() && ReachWorld() && WorldLoadEnded() && PutTheGreetingAway() &&
          RunUntil([] { return Own() != nullptr && Own()->actor_form && !Walking(); }))) {
      return false;
    }
    RunFor(60);
    return true;
  }

  // Where a point of the ground shows on the screen now.
  static Vector2 OnScreen(const Vector3& ground) {
    const Vector3 p = engine::Camera::main()->WorldToScreenPoint(ground);
    return Vector2(p.x, p.y);
  }
  // The centre of a HUD control on the screen.
  static Vector2 ControlAt(const std::string& path) { return ScreenRect(*engine::GameObject::Find(path)).center(); }
  // Where a UI object covers the screen.
  static engine::Rect ScreenRect(engine::GameObject& object) {
    const auto corners = static_cast<engine::ui::RectTransform&>(object.transform()).GetWorldCorners();
    return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  }
  static bool InsideScreen(const engine::Rect& rect) {
    return rect.xMin() >= 0 && rect.yMin() >= 0 && rect.xMax() <= static_cast<float>(engine::Screen::width()) &&
           rect.yMax() <= static_cast<float>(engine::Screen::height());
  }
  void TapAt(const Vector2& point) {
    TouchScreen::Down(0, point);
    TouchScreen::Up(0, point);
    RunFor(3);
  }

  std::vector<devserver::HubCall> Moves() { return server().world.Calls("Player_MoveReq"); }
  // The last walk asked for, as points.
  std::vector<Vector3> LastMove() {
    const nlohmann::json request = Moves().back().request;
    std::vector<Vector3> points;
    for (std::size_t i = 0; i < request["move_pos_x_list"].size(); ++i) {
      points.emplace_back(request["move_pos_x_list"][i].get<float>(), request["move_pos_y_list"][i].get<float>(),
                          request["move_pos_z_list"][i].get<float>());
    }
    return points;
  }
  bool WalkEnds(const Vector3& at) {
    return RunUntil([&] { return !Walking() && Vector3::Distance(Own()->curr_pos, at) < 1e-2f; });
  }
};

bool Near(const Vector3& a, const Vector3& b) { return Vector3::Distance(a, b) < 0.05f; }

TEST_F(WorldTouchTest, ATapWalksTheMeshPathWhenTheHubEchoesItAndTheCameraTrails) {
  ASSERT_TRUE(ReachField());
  const Vector3 start = Avatar();
  const Vector3 target = start + Vector3(3, 0, 4);
  const std::size_t before = Moves().size();
  TapAt(OnScreen(target));
  ASSERT_TRUE(RunUntil([&] { return Moves().size() == before + 1; }));

  // The corners of the mesh's path from the avatar to the tapped point.
  engine::NavMeshPath expected;
  ASSERT_TRUE(engine::NavMesh::CalculatePath(start, target, engine::NavMesh::AllAreas, expected));
  const std::vector<Vector3> sent = LastMove();
  ASSERT_EQ(sent.size(), expected.corners().size());
  for (std::size_t i = 0; i < sent.size(); ++i) EXPECT_TRUE(Near(sent[i], expected.corners()[i])) << i;
  EXPECT_EQ(Moves().back().request["user_id"].get<std::int64_t>(), Player::PlayerData::Instance().id);

  // The echo walks the avatar; the manual camera's rig trails it, then closes up.
  bool trailed = false;
  ASSERT_TRUE(RunUntil([&] {
    if (Vector3::Distance(Camera().transform().position(), Avatar()) > 0.05f) trailed = true;
    return !Walking() && Near(Own()->curr_pos, sent.back());
  }));
  EXPECT_TRUE(trailed);
  RunFor(120);
  EXPECT_LT(Vector3::Distance(Camera().transform().position(), Avatar()), 1e-2f);
}

// The middle of the view, where the avatar stands, is the ground's: a step
// ahead, behind or to either side is bare ground a tap walks to, with the HUD
// open and either emote layer shown over it.
TEST_F(WorldTouchTest, TheHudLeavesTheGroundAroundTheAvatarToTaps) {
  ASSERT_TRUE(ReachField());
  ASSERT_TRUE(Shown(kHud));
  for (const char* layer : {"btn_OnOffEmotion", "btn_OnOffAnimation"}) {
    SCOPED_TRACE(layer);
    ASSERT_TRUE(Tap(std::string(kHud) + "/" + layer));
    RunFor(3);  // the finger is off the button before it touches the ground
    for (const Vector3 step : {Vector3(0, 0, 2), Vector3(0, 0, -2), Vector3(2, 0, 0), Vector3(-2, 0, 0)}) {
      SCOPED_TRACE(step.x + 10 * step.z);
      const Vector3 target = Own()->curr_pos + step;
      const Vector2 on = OnScreen(target);
      engine::GameObject* hit = engine::ui::EventSystem::current().Raycast(on);
      EXPECT_EQ(hit, nullptr) << hit->transform().Path();
      const std::size_t before = Moves().size();
      TapAt(on);
      ASSERT_TRUE(RunUntil([&] { return Moves().size() == before + 1; }));
      ASSERT_TRUE(WalkEnds(LastMove().back()));
      EXPECT_LT(Vector3::Distance(Own()->curr_pos, target), 0.5f);
      RunFor(120);  // the camera closes up behind the avatar again
    }
  }
}

// The headless player's finger lands on the ground only where a finger's
// width of it shows: a point just below a HUD button is no tap, and the
// step would fail with why; the ground in the middle of the view is one.
TEST_F(WorldTouchTest, ThePlayersTapOnTheGroundNeedsAFingersWidthOfItUncovered) {
  ASSERT_TRUE(ReachField());
  // The ground a screen point shows.
  const auto groundAt = [&](const Vector2& screen) {
    const engine::Ray ray = engine::Camera::main()->ScreenPointToRay(Vector3(screen.x, screen.y, 0));
    const engine::Plane ground(Vector3::up(), Avatar());
    float enter = 0;
    EXPECT_TRUE(ground.Raycast(ray, enter));
    return ray.GetPoint(enter);
  };
  // A quarter of a finger below the lowest row of buttons along the top.
  const std::string button = std::string(kHud) + "/btn_Action";
  auto* rect = dynamic_cast<engine::ui::RectTransform*>(&engine::GameObject::Find(button)->transform());
  const auto corners = rect->GetWorldCorners();
  const float bottom = std::min(corners[0].y, corners[2].y);
  const Vector2 beside(ControlAt(button).x, bottom - app::road::FingerWidth() / 4);
  const engine::GameObject* there = engine::ui::EventSystem::current().Raycast(beside);
  ASSERT_EQ(there, nullptr) << "the point itself is bare ground, not " << there->transform().Path();

  const std::size_t before = Moves().size();
  const std::string said = app::road::TapGround(groundAt(beside));
  const auto miss = app::road::TakeMiss();
  ASSERT_TRUE(miss.has_value()) << said;
  EXPECT_NE(miss->find("a finger's width (60 px) around it runs under UiRoot/" + button), std::string::npos) << *miss;
  RunFor(40);
  EXPECT_EQ(Moves().size(), before);

  const Vector3 ahead = Avatar() + Vector3(2, 0, 3);
  EXPECT_NE(app::road::TapGround(ahead).find("tapped the ground at "), std::string::npos);
  EXPECT_FALSE(app::road::TakeMiss().has_value());
  EXPECT_TRUE(RunUntil([&] { return Moves().size() == before + 1; }));
}

TEST_F(WorldTouchTest, ATouchThatBeganOnAButtonNeverWalks) {
  ASSERT_TRUE(ReachField());
  const std::size_t before = Moves().size();
  const Vector2 button = ControlAt(std::string(kHud) + "/btn_ChattingOn");
  const Vector2 ground = OnScreen(Avatar() + Vector3(2, 0, 3));
  TouchScreen::Down(0, button);
  RunFor(2);
  TouchScreen::Move(0, ground);
  RunFor(2);
  TouchScreen::Up(0, ground);
  RunFor(40);
  EXPECT_EQ(Moves().size(), before);
  EXPECT_FALSE(Walking());
  // The same ground tapped alone walks.
  TapAt(ground);
  EXPECT_TRUE(RunUntil([&] { return Moves().size() == before + 1; }));
}

TEST_F(WorldTouchTest, HoldingReTargetsEveryHalfSecondAndATapNearTheWalksEndSendsNothing) {
  ASSERT_TRUE(ReachField());
  const Vector3 first = Avatar() + Vector3(3, 0, 4);
  const Vector2 held = OnScreen(first);
  const std::size_t before = Moves().size();
  TouchScreen::Down(0, held);
  RunFor(10);
  EXPECT_EQ(Moves().size(), before) << "a short hold sends nothing yet";
  ASSERT_TRUE(RunUntil([&] { return Moves().size() == before + 1; }));
  EXPECT_TRUE(Near(LastMove().back(), Vector3(first.x, 0, first.z)));

  // Still held: the view follows the walking avatar, and half a second on
  // the point under the finger is walked to afresh, the finger never lifted.
  int frames = 0;
  ASSERT_TRUE(RunUntil([&] {
    ++frames;
    return Moves().size() == before + 2;
  }));
  // The client re-targets 25 frames after its first walk went out; the
  // count runs from the hub's receipt of the first to that of the second,
  // each of which may trail its send by a frame or two on a busy machine.
  EXPECT_GE(frames, 22);
  EXPECT_LE(frames, 28);
  EXPECT_TRUE(engine::Input::IsFingerDown(0));
  TouchScreen::Up(0, held);
  RunFor(3);

  // Walking there, a tap within 1.0 of the walk's end is not sent; one
  // farther off is.
  const std::size_t walks = Moves().size();
  const Vector3 end = LastMove().back();
  // The rule measures against the walk the hub's echo started.
  ASSERT_TRUE(RunUntil([&] { return !Own()->dest_pos_list.empty() && Near(Own()->dest_pos_list.back(), end); }));
  ASSERT_TRUE(Walking());
  TapAt(OnScreen(end + Vector3(0.4f, 0, 0)));
  RunFor(5);
  EXPECT_EQ(Moves().size(), walks);
  ASSERT_TRUE(Walking());
  TapAt(OnScreen(end + Vector3(-3, 0, 0)));
  ASSERT_TRUE(RunUntil([&] { return Moves().size() == walks + 1; }));
  EXPECT_GT(Vector3::Distance(LastMove().back(), end), 1.0f);
}

TEST_F(WorldTouchTest, ADragReleasedWalksOnlyWithTheAutomaticCamera) {
  ASSERT_TRUE(ReachField());
  ASSERT_TRUE(Player::PlayerData::Instance().allow_Zoom_View);
  const auto drag = [&](const Vector3& from) {
    const Vector2 down = OnScreen(from);
    TouchScreen::Down(0, down);
    RunFor(2);
    for (int i = 1; i <= 5; ++i) {
      TouchScreen::Move(0, down + Vector2(40.0f * static_cast<float>(i), 0));
      RunFor(1);
    }
    TouchScreen::Up(0, down + Vector2(200, 0));
    RunFor(3);
  };
  // The manual camera: the drag swipes the view and walks nowhere.
  const std::size_t before = Moves().size();
  drag(Avatar() + Vector3(2, 0, 3));
  RunFor(30);
  EXPECT_EQ(Moves().size(), before);

  // The automatic camera: the release walks to where the drag began.
  ASSERT_TRUE(Tap(std::string(kHud) + "/zoom_Toggle"));
  ASSERT_TRUE(Camera().isControlOn());
  RunFor(120);
  const Vector3 from = Avatar() + Vector3(-2, 0, 3);
  drag(from);
  ASSERT_TRUE(RunUntil([&] { return Moves().size() == before + 1; }));
  EXPECT_TRUE(Near(LastMove().back(), Vector3(from.x, 0, from.z)));
  EXPECT_TRUE(WalkEnds(LastMove().back()));
}

TEST_F(WorldTouchTest, APinchZoomsOnlyTheManualCamera) {
  ASSERT_TRUE(ReachField());
  const auto pinch = [&](float spread) {
    // The middle of the screen, which the HUD leaves to the world.
    const Vector2 centre(static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2);
    TouchScreen::Down(0, centre - Vector2(100, 0));
    TouchScreen::Down(1, centre + Vector2(100, 0));
    RunFor(2);
    TouchScreen::Move(0, centre - Vector2(100 + spread, 0));
    TouchScreen::Move(1, centre + Vector2(100 + spread, 0));
    RunFor(2);
    TouchScreen::Up(0, centre - Vector2(100 + spread, 0));
    TouchScreen::Up(1, centre + Vector2(100 + spread, 0));
    RunFor(60);
  };
  // Manual: fingers closing take the camera out, spreading brings it in.
  ASSERT_FALSE(Camera().isControlOn());
  pinch(-80);
  // The fingers' gap shrank by 160 pixels, in halves of the screen's width.
  EXPECT_NEAR(Camera().nowZoomPer(), 160.0f / (static_cast<float>(engine::Screen::width()) * 0.5f), 1e-4f);
  const auto& tuning = Camera().GetCameraControlData();
  const float far = Camera().cameraObject()->transform().localPosition().magnitude();
  EXPECT_NEAR(far, tuning.cameraZoomMin + tuning.cameraZoomRangeValue * Camera().nowZoomPer(), 1e-2f);
  const std::size_t before = Moves().size();
  pinch(2000);
  EXPECT_EQ(Camera().nowZoomPer(), 0.0f) << "the fraction stops at 0";
  EXPECT_EQ(Moves().size(), before) << "with the manual camera a pinch walks nowhere";
  EXPECT_LT(Camera().cameraObject()->transform().localPosition().magnitude(), far);

  // Automatic: the pinch changes nothing.
  ASSERT_TRUE(Tap(std::string(kHud) + "/zoom_Toggle"));
  RunFor(120);
  const Vector3 placed = Camera().cameraObject()->transform().localPosition();
  pinch(-80);
  EXPECT_EQ(Camera().nowZoomPer(), 0.0f);
  EXPECT_LT(Vector3::Distance(Camera().cameraObject()->transform().localPosition(), placed), 1e-4f);
}

// A finger swiping down the chat's view pulls its older lines in, back to
// the first; the swipe is the chat's, so the camera behind the HUD stays.
TEST_F(WorldTouchTest, ASwipeOnTheChatScrollsBackToItsFirstLineAndTheCameraStays) {
  ASSERT_TRUE(ReachField());
  const std::string chat = std::string(kHud) + "/Game_Hud_ChatLayer";
  ASSERT_TRUE(Tap(chat + "/_btnUp"));  // the middle height
  ASSERT_TRUE(Tap(chat + "/_btnUp"));  // the largest
  Ui::Game_Hud& hud = *Ui::Game_Hud::inst;
  for (int i = 0; i < 20; ++i) hud.SendChatMessage({1000 + i, "Player" + std::to_string(i), "line " + std::to_string(i)});
  RunFor(3);
  const Ui::Game_Hud_ChatLayer& layer = *hud._chatLayer;
  const engine::Rect view = ScreenRect(layer._scrollview->viewport()->gameObject());
  const auto shows = [&](const Ui::ChatLine& line) {
    const engine::Rect at = ScreenRect(line.gameObject());
    return at.yMin() >= view.yMin() - 0.5f && at.yMax() <= view.yMax() + 0.5f;
  };
  const Ui::ChatLine& first = *layer.m_queueChatData.front();
  const Ui::ChatLine& newest = *layer.m_queueChatData.back();
  ASSERT_TRUE(shows(newest));
  ASSERT_FALSE(shows(first));
  ASSERT_TRUE(Settle());
  const engine::Transform& eye = engine::Camera::main()->transform();
  const Vector3 eyeAt = eye.position();
  const engine::Quaternion eyeTurn = eye.rotation();
  const std::size_t walks = Moves().size();

  for (int swipe = 0; swipe < 5 && !shows(first); ++swipe) {
    const Vector2 from(view.center().x, view.yMax() - 20);
    TouchScreen::Down(0, from);
    RunFor(1);
    for (int step = 1; step <= 10; ++step) {
      TouchScreen::Move(0, from - Vector2(0, 32.0f * static_cast<float>(step)));
      RunFor(1);
    }
    TouchScreen::Up(0, from - Vector2(0, 320));
    RunFor(20);
  }
  EXPECT_TRUE(shows(first));
  EXPECT_FALSE(shows(newest));
  RunFor(30);
  EXPECT_LT(Vector3::Distance(eye.position(), eyeAt), 1e-4f) << "the camera did not move";
  EXPECT_LT(engine::Quaternion::Angle(eye.rotation(), eyeTurn), 1e-3f) << "the camera did not turn";
  EXPECT_EQ(Moves().size(), walks);
}

// The emoticon panel its button toggles is a drawn panel right under that
// button, inside the screen, over no control of the HUD; a touch on it is
// the panel's, not the ground's.
TEST_F(WorldTouchTest, TheEmoticonPanelOpensUnderItsButtonOverNoControl) {
  ASSERT_TRUE(ReachField());
  const std::string button = std::string(kHud) + "/btn_Emoticon";
  const std::string panel = std::string(kHud) + "/_obj_Emoticon";
  ASSERT_FALSE(Shown(panel));
  ASSERT_TRUE(Tap(button));
  RunFor(3);
  ASSERT_TRUE(Shown(panel));
  engine::GameObject& drawn = *engine::GameObject::Find(panel);
  EXPECT_NE(drawn.GetComponent<engine::ui::Image>(), nullptr);
  const engine::Rect at = ScreenRect(drawn);
  const engine::Rect of = ScreenRect(*engine::GameObject::Find(button));
  EXPECT_TRUE(InsideScreen(at));
  EXPECT_GT(at.width, of.width);
  EXPECT_GT(at.height, of.height);
  EXPECT_GE(of.yMin() - at.yMax(), 0.0f) << "under the button";
  EXPECT_LE(of.yMin() - at.yMax(), 20.0f) << "just under it";
  EXPECT_NEAR(at.xMin(), of.xMin(), 1.0f) << "from the button's left edge";
  for (engine::ui::Selectable* control : Ui::Game_Hud::inst->gameObject().GetComponentsInChildren<engine::ui::Selectable>()) {
    const engine::ui::TouchProbe probe = engine::ui::EventSystem::current().Probe(control->gameObject());
    EXPECT_TRUE(probe.reaches()) << control->transform().Path() << ": " << probe.miss;
  }
  const std::size_t walks = Moves().size();
  EXPECT_EQ(engine::ui::EventSystem::current().Raycast(at.center()), &drawn);
  TapAt(at.center());
  RunFor(30);
  EXPECT_EQ(Moves().size(), walks);
  ASSERT_TRUE(Tap(button));
  RunFor(2);
  EXPECT_FALSE(Shown(panel));
}

// The board of the exchange touched on the field opens the exchange page over
// the HUD. While it shows it takes every touch in its frame: a finger on a
// HUD button's point reaches the page, the button stays unpressed and the
// avatar stays; the page's close takes its own touch and shuts the page.
TEST_F(WorldTouchTest, TheExchangePageTakesTheTouchesOverTheHudUntilItsCloseIsTouched) {
  ASSERT_TRUE(ReachField());
  engine::GameObject& board =
      system::HierarchyMgr::Instance().objStateWorld->transform().Find("World/Field/Bank_Object_World_2")->gameObject();
  ASSERT_TRUE(board.activeInHierarchy()) << "its row is the exchange's";
  std::optional<Vector3> camera_was;
  ASSERT_TRUE(RunUntil([&] { return app::road::GroundTappable(board.transform().position(), camera_was); }));
  app::road::TouchObject(board);
  const std::string pagePath = std::string("uiParentTop/") + Common::WebViewUiMgr::kExchangeWebviewResource;
  ASSERT_TRUE(RunUntil([&] {
    engine::GameObject* page = engine::GameObject::Find(pagePath);
    auto* view = page ? page->GetComponent<Common::CanvasWebView>() : nullptr;
    return view && view->webView() && view->webView()->IsVisible() && !app::road::LoadingCoverUp();
  }));
  auto& page = *dynamic_cast<device::HeadlessWebView*>(
      engine::GameObject::Find(pagePath)->GetComponent<Common::CanvasWebView>()->webView());

  const std::string setting = std::string(kHud) + "/btn_Setting";
  const Vector2 hudButton = ControlAt(setting);
  const std::size_t walks = Moves().size();
  TapAt(hudButton);
  TapAt(OnScreen(Avatar() + Vector3(2, 0, 3)));
  RunFor(30);
  EXPECT_FALSE(Ui::UiRoot::inst->UiIsOpen(Common::Ui_Type::Ui_Popup_Setting)) << "the HUD button was not pressed";
  EXPECT_EQ(Moves().size(), walks) << "the ground got no touch";
  ASSERT_EQ(page.pointers().size(), 4u) << "the page took both touches";
  EXPECT_EQ(page.pointers()[0].phase, device::PointerPhase::Down);
  EXPECT_NEAR(page.pointers()[0].x, hudButton.x, 0.5f);
  EXPECT_NEAR(page.pointers()[0].y, static_cast<float>(engine::Screen::height()) - hudButton.y, 0.5f);
  const engine::ui::TouchProbe probe = engine::ui::EventSystem::current().Probe(*engine::GameObject::Find(setting));
  EXPECT_FALSE(probe.reaches());

  ASSERT_TRUE(Tap(std::string("uiParentTop/") + Common::WebViewUiMgr::kCloseWebviewResource + "/CloseButton"));
  ASSERT_TRUE(RunUntil([&] { return engine::GameObject::Find(pagePath) == nullptr; }));
  RunFor(30);
  EXPECT_EQ(Moves().size(), walks) << "the touch on the close went nowhere else";
  EXPECT_TRUE(Tap(setting)) << "the HUD takes its touches again";
}

}  // namespace
}  // namespace zarvo::vrell::testing
