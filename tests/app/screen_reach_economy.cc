// The economy's screens as a player opens them: the bag on its cabinet and
// on its bag tab with more cells than it shows at once, the sale screen, the
// HUD's trade panel, the lucky box before and after the wish, its object view,
// notice and reward list, the identity card's pop-up, and the NFT request and
// its answer opened from the profile.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/headless_road.h"
#include "devserver/dev_tables.h"
#include "devserver/economy_answers.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "src/data/player_data.h"
#include "src/economy/pop_get_card.h"
#include "src/economy/pop_treasure_box.h"
#include "src/economy/ui_lucky_box.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_root.h"
#include "src/world/coll_form_type.h"
#include "src/world/world_templates.h"
#include "tests/app/screen_reach.h"

namespace zarvo::vrell::testing {

namespace {

using Common::Ui_Type;
using engine::GameObject;
using From = ScreenCase::From;
using Ui::Common::UILuckyBox;

const std::string kHud = app::road::kHud;
const std::string kSlides = "uiParentPopup/Pop_Slider";
const std::string kBag = "uiParentTop/UI_Inventory_new";
// More trash than the bag shows at once: a cell holds ten.
constexpr std::int64_t kTrashHeld = 400;

// A screen shows as its path does.
using testing::Shown;
GameObject* Shown(Ui::Common::UiBase* screen) {
  return screen != nullptr && screen->gameObject().activeInHierarchy() ? &screen->gameObject() : nullptr;
}

// One of the HUD's buttons tapped; the screen it opens.
GameObject* FromTheHud(ScreenReachTest& test, const char* button, const std::string& screen) {
  if (!InTheWorld(test) || !ScreenReachTest::Tap(kHud + "/" + button)) return nullptr;
  test.RunFor(2);
  return Shown(screen);
}

UILuckyBox* LuckyBox() {
  auto* box = Ui::UiRoot::inst->UiGet<UILuckyBox>(Ui_Type::UI_LuckyBox);
  return box != nullptr && box->gameObject().activeInHierarchy() ? box : nullptr;
}

// Walked into the field's lucky box, its icon tapped: the box on its wish.
UILuckyBox* AtTheLuckyBox(ScreenReachTest& test) {
  const auto* spot = World::WorldTemplates::FieldTriggerOf(World::CollFormType::Random_Box, devserver::kLuckyBoxBuilding);
  if (spot == nullptr || !InTheWorld(test)) return nullptr;
  std::optional<engine::Vector3> camera_was;
  if (!test.RunUntil([&] { return app::road::WalkInto(*spot, camera_was); }) ||
      !ScreenReachTest::Tap(std::string(app::road::kTargetIcon) + "/_btnAction")) {
    return nullptr;
  }
  return test.RunUntil([] { return LuckyBox() != nullptr && LuckyBox()->phase() == UILuckyBox::LuckyBoxPhase::UI_Wish; })
             ? LuckyBox()
             : nullptr;
}

// The notice a spent box shows, as the box's view opens it.
Ui::Popup::PopTreasureBox* TreasureNotice() {
  auto* notice = Ui::UiRoot::inst->UiOpen<Ui::Popup::PopTreasureBox>(Ui_Type::UI_Pop_TreasureBox);
  if (notice != nullptr) notice->SetData(Ui::Popup::TreasureType::TreasureType_LuckyBox, devserver::kLuckyBoxBuilding, true);
  return notice;
}

// A resident in the world, the profile's NFT button tapped: the request.
GameObject* NftRequest(ScreenReachTest& test) {
  if (!test.SignInOnPage()) return nullptr;
  // The card comes with the world login: every account there is a resident.
  const auto accounts = test.server().accounts.Accounts();
  if (accounts.empty()) return nullptr;
  for (const auto& account : accounts) test.server().id_cards.Grant(account.usn);
  if (!test.ReachWorld() || !test.WorldLoadEnded() || !InTheWorld(test)) return nullptr;
  if (!ScreenReachTest::Tap(kHud + "/Game_Hud_Profile/Img_Thumb")) return nullptr;
  test.RunFor(2);
  Ui::Common::UiBase* profile = Ui::UiRoot::inst->UiGet(Ui_Type::Ui_Pop_MyInfo);
  if (Shown(profile) == nullptr || !ScreenReachTest::Tap(profile->transform().Path() + "/btnNFTGet")) return nullptr;
  test.RunFor(2);
  return Shown(Ui::UiRoot::inst->UiGet(Ui_Type::Ui_NFTPublishRequest));
}

}  // namespace

std::vector<ScreenCase> EconomyScreenCases() {
  return {
      {"Economy_BagCabinet", {Ui_Type::Ui_Inven}, From::World, false,
       [](ScreenReachTest& test) { return FromTheHud(test, "btn_InventoryViewOn", kBag); }},
      {"Economy_BagCells", {Ui_Type::Ui_Inven}, From::World, false,
       [](ScreenReachTest& test) -> GameObject* {
         Player::PlayerData::Instance().items.at(devserver::EconomyAnswers::kTrash).count = kTrashHeld;
         if (FromTheHud(test, "btn_InventoryViewOn", kBag) == nullptr ||
             !ScreenReachTest::Tap(kBag + "/Tabs/_toggle_Inven_Bag")) {
           return nullptr;
         }
         test.RunFor(2);
         return Shown(kBag);
       }},
      // The three sale screens are one screen, opened for each one's item.
      {"Economy_Sale", {Ui_Type::Ui_Store_Trash, Ui_Type::Ui_Store_Bottle, Ui_Type::Ui_Store_Tree}, From::World, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!InTheWorld(test)) return nullptr;
         return ScreenReachTest::OpenUi(Ui_Type::Ui_Store_Trash);
       }},
      {"Economy_Trade", {Ui_Type::UI_Trade}, From::World, false,
       [](ScreenReachTest& test) { return FromTheHud(test, "btn_Trade", "uiParentTop/UI_Trade"); }},
      {"Economy_LuckyBoxWish", {Ui_Type::UI_LuckyBox}, From::World, false,
       [](ScreenReachTest& test) -> GameObject* {
         UILuckyBox* box = AtTheLuckyBox(test);
         return box != nullptr ? &box->gameObject() : nullptr;
       }},
      {"Economy_LuckyBoxOpen", {Ui_Type::UI_LuckyBox}, From::World, false,
       [](ScreenReachTest& test) -> GameObject* {
         UILuckyBox* box = AtTheLuckyBox(test);
         if (box == nullptr || !ScreenReachTest::Tap(box->transform().Path() + "/_panel_Wish/_btn_Open")) return nullptr;
         return test.RunUntil([] { return LuckyBox() != nullptr && LuckyBox()->phase() == UILuckyBox::LuckyBoxPhase::UI_BoxOpen; })
                    ? &LuckyBox()->gameObject()
                    : nullptr;
       }},
      {"Economy_TreasureNotice", {Ui_Type::UI_Pop_TreasureBox}, From::World, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!InTheWorld(test)) return nullptr;
         return Shown(TreasureNotice());
       }},
      // The notice's confirm puts every screen away and shows the box.
      {"Economy_ObjectView", {Ui_Type::UI_Pop_ObjectView}, From::World, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!InTheWorld(test)) return nullptr;
         Ui::Popup::PopTreasureBox* notice = TreasureNotice();
         if (notice == nullptr ||
             !ScreenReachTest::Tap(notice->transform().Path() + "/_objTextInfoPop/_btnTextInfoPopButtonConfirm")) {
           return nullptr;
         }
         test.RunFor(2);
         return Shown(Ui::UiRoot::inst->UiGet(Ui_Type::UI_Pop_ObjectView));
       }},
      {"Economy_TreasureRewards", {Ui_Type::Ui_Pop_TreasureBoxReward}, From::World, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!InTheWorld(test)) return nullptr;
         auto* pop = Ui::UiRoot::inst->UiOpen<Ui::Popup::PopTreasureBoxReward>(Ui_Type::Ui_Pop_TreasureBoxReward);
         if (pop == nullptr) return nullptr;
         pop->SetData({Shared::ItemData(devserver::EconomyAnswers::kTrash, 2)}, Shared::eBuildingType::LuckyBox);
         return Shown(pop);
       }},
      // As the event quest's claim opens it, in the NFT's issue window.
      {"Economy_GetCard", {Ui_Type::Ui_PopGetCard}, From::World, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!InTheWorld(test)) return nullptr;
         auto* card = Ui::UiRoot::inst->GetOpenUi<Ui::PopGetCard>(Ui_Type::Ui_PopGetCard);
         if (card == nullptr) return nullptr;
         card->SetTime(engine::Engine::Current().clock().UtcNow());
         test.RunFor(2);
         return Shown(card);
       }},
      {"Economy_NftRequest", {Ui_Type::Ui_NFTPublishRequest}, From::Lobby, false, &NftRequest},
      {"Economy_NftComplete", {Ui_Type::Ui_NFTPublishComplete}, From::Lobby, false,
       [](ScreenReachTest& test) -> GameObject* {
         GameObject* request = NftRequest(test);
         if (request == nullptr || !ScreenReachTest::Tap(request->transform().Path() + "/_btn_Request")) return nullptr;
         if (!test.RunUntil([] { return Ui::UiRoot::inst->UiIsOpen(Ui_Type::Ui_NFTPublishComplete); })) return nullptr;
         return Shown(Ui::UiRoot::inst->UiGet(Ui_Type::Ui_NFTPublishComplete));
       }},
  };
}

}  // namespace zarvo::vrell::testing
