// Where a tap of the world's touch input goes by the layer it meets: the
// partner-bank boards of layer 7 (a board's touch action in the bank, the
// world surface's page elsewhere), the advisor figure of layer 15, and
// nothing at all while the scene keeps touch play off; and the e-bike ride's
// characters, seen by the ride's own camera.
#include "src/world/input_mgr_base.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/collider.h"
#include "platform/engine/game_object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/vector2.h"
#include "platform/ui/touch_screen.h"
#include "src/core/game_state_mgr.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/data/vq_ad_object_data.h"
#include "src/ui/ui_templates.h"
#include "src/world/bank_object_base.h"
#include "src/world/bank_object_world.h"
#include "src/world/ebike_screens.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using engine::Vector2;
using engine::Vector3;
using engine::ui::TouchScreen;

constexpr std::uint32_t kBank = 32;

// A board inside the bank that counts its touch actions.
class CountingBoard : public World::BankObjectBase {
 public:
  void TouchAction() override { ++touched; }
  int touched = 0;
};

// Stands in for the advisor's pop-up: keeps what it was opened with.
class AdviceProbe : public Ui::Common::UiBase {
 public:
  static void Build(engine::GameObject& root) { root.AddComponent<AdviceProbe>(); }
  void SetDataValue(const std::any& data) override { firstOpen = std::any_cast<bool>(data); }
  std::optional<bool> firstOpen;
};

class InputMgrBaseTest : public UiTest {
 protected:
  InputMgrBaseTest() : UiTest({"Pop_FinancialAdvice"}) {
    Ui::UiTemplates::RegisterUiScreen(Common::Ui_Type::UI_FinancialAdvice, &AdviceProbe::Build);
    Shared::BuildingInfoTableInfo buildings;
    buildings.rows = std::vector<Shared::building_info_spec>{{kBank, 0, Shared::eBuildingType::Bank, 2}};
    Table::TableMgr::Instance().game_table_mgr->AddTable_ForClient(
        std::make_shared<Table::BuildingInfoTable>(std::move(buildings)));

    // The camera looks straight down on the scene from above.
    engine::GameObject& eye = engine::GameObject::Create("Main Camera");
    eye.set_tag("MainCamera");
    eye.transform().SetPositionAndRotation(Vector3(0, 20, 0), engine::Quaternion::Euler(90, 0, 0));
    camera = &eye.AddComponent<engine::Camera>();

    engine::GameObject& holder = engine::GameObject::Create("InputMgr");
    holder.AddComponent<system::InputHelper>();
    input = &holder.AddComponent<system::InputMgrBase>();
    input->bKeyboaard = false;

    world = &Thing("Bank_Object_World", Vector3(0, 0, 0), 7).AddComponent<World::BankObject_World>();
    world->cur_adType = World::BankObject_World::kExchangeAdType;
    world->showExchangePage = [this] { ++pages; };
    board = &Thing("Board", Vector3(5, 0, 0), 7).AddComponent<CountingBoard>();
    board->_vqObjectData = Data::VqAdObjectData{};
    board->_vqObjectData->isEvent = true;
    Thing("WithTalk", Vector3(-5, 0, 0), 15);
    Run(0.04f);
  }

  static engine::GameObject& Thing(const char* name, const Vector3& at, int layer) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.transform().set_position(at);
    object.set_layer(layer);
    object.AddComponent<engine::BoxCollider>().set_size(Vector3(2, 1, 2));
    return object;
  }
  void TapOn(const Vector3& world_point) {
    const Vector3 p = camera->WorldToScreenPoint(world_point);
    TouchScreen::Down(0, Vector2(p.x, p.y));
    TouchScreen::Up(0, Vector2(p.x, p.y));
    Run(0.1f);
  }
  AdviceProbe* Advice() const { return root->UiGet<AdviceProbe>(Common::Ui_Type::UI_FinancialAdvice); }

  engine::Camera* camera = nullptr;
  system::InputMgrBase* input = nullptr;
  World::BankObject_World* world = nullptr;
  CountingBoard* board = nullptr;
  int pages = 0;
};

TEST_F(InputMgrBaseTest, LayerSevenIsTheWorldsSurfaceOutsideTheBankAndABoardInside) {
  Player::PlayerData::Instance().building_id = 0;
  TapOn(Vector3(0, 0, 0));
  EXPECT_EQ(pages, 1);
  TapOn(Vector3(5, 0, 0));  // a bank board means nothing outside the bank
  EXPECT_EQ(board->touched, 0);
  EXPECT_EQ(input->eInputEvent, system::NONE);

  Player::PlayerData::Instance().building_id = kBank;
  TapOn(Vector3(5, 0, 0));
  TapOn(Vector3(5, 0, 0));
  EXPECT_EQ(board->touched, 2);
  EXPECT_EQ(input->_dicBankAds.size(), 1u);
  TapOn(Vector3(0, 0, 0));  // no board on it: ground, and no avatar to walk
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(input->eInputEvent, system::NONE);
}

TEST_F(InputMgrBaseTest, LayerFifteenOpensTheAdvisorAsAFirstVisit) {
  TapOn(Vector3(-5, 0, 0));
  ASSERT_NE(Advice(), nullptr);
  EXPECT_TRUE(Advice()->gameObject().activeInHierarchy());
  EXPECT_EQ(Advice()->firstOpen, std::optional<bool>(true));
}

TEST_F(InputMgrBaseTest, WithTouchPlayOffNothingReacts) {
  input->bKeyboaard = true;
  TapOn(Vector3(0, 0, 0));
  TapOn(Vector3(-5, 0, 0));
  EXPECT_EQ(pages, 0);
  EXPECT_EQ(Advice(), nullptr);
  EXPECT_EQ(input->eInputEvent, system::NONE);
}

// The e-bike ride's roadside character stands on layer 13 before the ride's
// own camera: a tap on it is a hit of the ride, but not while touch play is off.
TEST_F(InputMgrBaseTest, ATapOnARideCharacterCountsOnlyWithTouchPlayOn) {
  engine::GameObject& eye = engine::GameObject::Create("RideCam");
  eye.transform().SetPositionAndRotation(Vector3(0, 20, 100), engine::Quaternion::Euler(90, 0, 0));
  engine::Camera* rideCam = &eye.AddComponent<engine::Camera>();
  Thing("Rider", Vector3(0, 0, 100), 13);
  int hits = 0;
  World::EBikeScreens::rideCamera = [&] { return rideCam; };
  World::EBikeScreens::characterTouched = [&] { ++hits; };
  GameManager::GameStateMgr::Instance().game_state = GameManager::STATE_WORLD;
  const Vector3 p = rideCam->WorldToScreenPoint(Vector3(0, 0, 100));
  for (const bool touchPlayOff : {true, false}) {
    SCOPED_TRACE(touchPlayOff ? "touch play off" : "touch play on");
    input->bKeyboaard = touchPlayOff;
    TouchScreen::Down(0, Vector2(p.x, p.y));
    Run(0.02f);
    TouchScreen::Up(0, Vector2(p.x, p.y));
    Run(0.1f);
    EXPECT_EQ(hits, touchPlayOff ? 0 : 1);
  }
  World::EBikeScreens::rideCamera = nullptr;
  World::EBikeScreens::characterTouched = nullptr;
}

// A drag's direction: start minus now, so a finger moving left is LEFT and
// one moving down is UP.
TEST_F(InputMgrBaseTest, ADragReportsItsDirection) {
  Table::TableMgr::Instance().configData = std::make_shared<Data::ConfigData>();
  Table::TableMgr::Instance().configData->fTouchDragAccouracy = 30;
  const struct {
    Vector2 move;
    World::INPUT_WAY way;
  } cases[] = {{{-100, 0}, World::INPUT_WAY_LEFT},
               {{100, 0}, World::INPUT_WAY_RIGTH},
               {{0, -100}, World::INPUT_WAY_UP},
               {{0, 100}, World::INPUT_WAY_DOWN}};
  const Vector2 from(540, 1500);
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.way));
    TouchScreen::Down(0, from);
    Run(0.04f);
    TouchScreen::Move(0, from + c.move);
    Run(0.02f);
    EXPECT_EQ(input->eInputEvent, system::TOUCH_MOVE);
    EXPECT_EQ(input->inputWay, c.way);
    TouchScreen::Up(0, from + c.move);
    Run(0.04f);
    EXPECT_EQ(input->eInputEvent, system::NONE);
  }
}

}  // namespace
}  // namespace zarvo::vrell::testing
