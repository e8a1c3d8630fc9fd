// The assembled client in the world with the content set's local tables: the
// square's townsperson talks the lines of the talk table, and the bank puts
// up the advert boards of its slot table.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devserver/dev_tables.h"
#include "app/headless_road.h"
#include "platform/engine/collider.h"
#include "platform/engine/engine.h"
#include "src/data/table_mgr.h"
#include "src/quest/ui_dialog.h"
#include "src/world/build_bank_ads.h"
#include "src/world/coll_form_type.h"
#include "src/world/collision_model_base.h"
#include "src/world/world_templates.h"
#include "src/world/game_hud_item_target.h"
#include "tests/app/client_fixture.h"

namespace zarvo::vrell {
namespace {

using Common::Ui_Type;
using World::CollFormType;

// Plays the client from the lobby into the world and checks that an NPC's talk and the bank's
// advert boards match the local tables. Both tests enter through ReachLoadedWorld, since taps and
// walks need the loading cover and the greeting gone. From there they act as a player does,
// walking into a trigger and tapping, and poll with RunUntil until the screen or scene shows the
// result. The scene and the tables are read through the client's own singletons, so the order of
// steps matters: a pointer looked up before a window opens may be null.
class LocalTablesRoadTest : public testing::ClientRoadTest {
 protected:
  // The steps short-circuit, so the first one that fails ends the road and gives false. The
  // greeting is put away last, once a Town/Info post has gone out and the loading object is
  // inactive.
  bool ReachLoadedWorld() {
    if (!ReachLobby() || !SignInOnPage() || !ReachWorld()) return false;
    return RunUntil([&] { return Posts("Town/Info") >= 1 && !Ui::UiRoot::inst->objLoading()->activeSelf(); }) &&
           WorldLoadEnded() && PutTheGreetingAway();
  }
  // Null stands both for a dialog that does not exist and for one that is hidden, so callers can
  // read null as closed.
  static Ui::Common::UIDialog* Dialog() {
    auto* dialog = Ui::UiRoot::inst->UiGet<Ui::Common::UIDialog>(Ui_Type::Ui_Dialog);
    return dialog && dialog->gameObject().activeInHierarchy() ? dialog : nullptr;
  }
};

TEST_F(LocalTablesRoadTest, TheSquaresTownspersonTalksTheLinesOfTheTalkTable) {
  ASSERT_TRUE(ReachLoadedWorld());
  engine::GameObject* field = system::HierarchyMgr::Instance().world_field();
  ASSERT_NE(field, nullptr);
  const engine::Transform* npc = field->transform().Find("Npc_Square");
  ASSERT_NE(npc, nullptr);
  const auto* volume = npc->gameObject().GetComponent<World::CollisionModelBase>();
  ASSERT_NE(volume, nullptr);
  ASSERT_EQ(volume->coll_form_type, CollFormType::Npc);
  const auto& talks = Table::TableMgr::Instance().dicNpcTalk;
  // The talk table is keyed by the form id written as decimal text. Its value, 2, agrees with the
  // two lines the dialog is expected to say.
  const auto lines = talks.find(std::to_string(volume->form_id));
  ASSERT_NE(lines, talks.end()) << "the talk table has the townsperson";
  ASSERT_EQ(lines->second, 2);

  // The avatar walks into the figure's volume; its talk icon takes the tap.
  const engine::Vector3 at = npc->position();
  ASSERT_TRUE(WalkIntoAndTap({"Npc_Square", CollFormType::Npc, volume->obj_id, volume->form_id, at.x, at.z, 1, 1}));
  ASSERT_TRUE(RunUntil([] { return Dialog() != nullptr && !Dialog()->text_dialog.empty(); }));

  std::vector<std::string> said;
  // Five pages is a cap, not the expected count. With two lines, pages 0 and 1 are recorded and
  // the closed dialog ends the loop; a dialog that never closes stops after five, and the
  // comparison below fails instead of the test hanging.
  for (int page = 0; page < 5 && Dialog() != nullptr; ++page) {
    // The wait also ends on a closed dialog, which may vanish after the loop's own check; the next
    // line tests again before the text is read.
    ASSERT_TRUE(RunUntil([] { return Dialog() == nullptr || !Dialog()->text_dialog.empty(); }));
    if (Dialog() == nullptr) break;
    said.push_back(Dialog()->text_dialog);
    ASSERT_TRUE(Tap(Dialog()->transform().Path() + "/btnDialog"));
    RunFor(1);
  }
  // The table's two lines, in the player's language (English on this device).
  EXPECT_EQ(said, (std::vector<std::string>{"The square is busy today.", "They say the bank put up new boards."}));
}

TEST_F(LocalTablesRoadTest, TheBankPutsUpTheBoardsOfItsSlotsAndAnEventBoardOpensItsAdvert) {
  ASSERT_TRUE(ReachLoadedWorld());
  auto& scene = system::HierarchyMgr::Instance();
  ASSERT_TRUE(WalkIntoAndTap(*World::WorldTemplates::FieldTriggerOf(CollFormType::Building, devserver::kBankBuilding)));
  ASSERT_TRUE(RunUntil([&] { return scene.bank_room() && scene.bank_room()->activeInHierarchy(); }));
  ASSERT_TRUE(RunUntil([] { return app::road::Me() != nullptr && app::road::Standing(); })) << "the avatar stands in the bank";

  std::vector<std::string> boards;
  // Only direct children with the advert component count, and the comparison below also fixes
  // their order.
  for (const engine::Transform* child : scene.bank_room()->transform().children()) {
    if (child->gameObject().GetComponent<World::Build_Bank_Ads>()) boards.push_back(child->gameObject().name());
  }
  EXPECT_EQ(boards, (std::vector<std::string>{"VQ_Ad_Board_1", "VQ_Ad_Board_2"}));

  engine::Transform* eventBoard = scene.bank_room()->transform().Find("VQ_Ad_Board_1");
  ASSERT_NE(eventBoard, nullptr);
  EXPECT_EQ(eventBoard->localPosition(), engine::Vector3(-4, 2, 6));
  // A finger on the board where the bank's view shows it.
  std::optional<engine::Vector3> camera_was;
  // The optional is declared outside the lambda, so it lasts from one poll to the next.
  ASSERT_TRUE(RunUntil([&] { return app::road::GroundTappable(eventBoard->position(), camera_was); }))
      << "the board shows on the screen";
  // Shrunk to a sliver of the screen, the board is no touch: the finger
  // would meet what stands around it.
  auto* box = eventBoard->gameObject().GetComponent<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  // The full size is kept because the second half of the test needs the board wide enough for a
  // finger again.
  const engine::Vector3 size = box->size();
  box->set_size(size * 0.01f);
  app::road::TouchObject(eventBoard->gameObject());
  const auto miss = app::road::TakeMiss();
  ASSERT_TRUE(miss.has_value());
  EXPECT_NE(miss->find("cannot touch VQ_Ad_Board_1 at ("), std::string::npos) << *miss;
  EXPECT_NE(miss->find("px wide, a finger needs 60"), std::string::npos) << *miss;
  // Gives a wrongly accepted touch time to open the advert, so that its absence means something. A
  // missing window and a hidden one both pass.
  RunFor(2);
  auto* advert = Ui::UiRoot::inst->UiGet(Ui_Type::Ui_Pop_VQ_AdsDetail);
  EXPECT_FALSE(advert && advert->gameObject().activeInHierarchy());
  box->set_size(size);
  // Measured before the second touch, so a failure there cannot come from a board still too
  // narrow.
  const auto shown = app::road::ObjectOnScreen(eventBoard->gameObject());
  ASSERT_TRUE(shown.has_value());
  EXPECT_GE(shown->width, app::road::FingerWidth());
  app::road::TouchObject(eventBoard->gameObject());
  EXPECT_FALSE(app::road::TakeMiss().has_value());
  RunFor(2);
  // Looked up again, because the earlier pointer may be null from before the advert was first
  // opened.
  advert = Ui::UiRoot::inst->UiGet(Ui_Type::Ui_Pop_VQ_AdsDetail);
  ASSERT_NE(advert, nullptr);
  EXPECT_TRUE(advert->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace zarvo::vrell
