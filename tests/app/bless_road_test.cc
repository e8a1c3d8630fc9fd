// The assembled client at the square's temple and lucky box against the
// devserver: a wish hides the banners, is paid and answered, and plays as a
// banner once the temple closes; another player's wish reaches the client as
// a banner; the lucky box opens once a UTC day; and the headless player's
// walk from the lucky box into the temple, with its wish.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/headless_road.h"
#include "devserver/dev_tables.h"
#include "devserver/replies.h"
#include "src/core/localization_mgr.h"
#include "src/core/rich_text.h"
#include "src/data/player_data.h"
#include "src/economy/ui_lucky_box.h"
#include "src/net/net_protocol_mgr.h"
#include "src/social/ui_bless_box.h"
#include "src/ui/broadcast_manager.h"
#include "src/ui/ui_broadcast.h"
#include "src/ui/ui_root.h"
#include "src/world/coll_form_type.h"
#include "src/world/world_actor_mgr.h"
#include "src/world/world_templates.h"
#include "tests/app/client_fixture.h"
#include "tests/app/wire_player.h"
#include "tests/peers/frame_loop.h"

namespace zarvo::vrell::testing {
namespace {

using Player::PlayerData;
using Ui::Common::BroadcastManager;
using Ui::Common::UIBlessBox;
using Ui::Common::UILuckyBox;

constexpr const char* kHud = "uiParentTop/UI_Main_Hud_New";
constexpr const char* kTemple = "uiParentTop/UI_BlessBox_new";
constexpr const char* kLuckyBox = "uiParentTop/UI_LuckyBox";
constexpr const char* kReward = "uiParentPopup/UI_Reward_Popup_2";
constexpr std::uint32_t kField = 11;

class BlessRoadTest : public ClientRoadTest {
 protected:
  // The devserver's UTC day is the client's.
  BlessRoadTest() : other(server().login.url(), "01055507777") {
    server().mail.SetClock([now = engine_.clock().UtcNow()] { return now; });
  }

  static BroadcastManager& Banners() { return BroadcastManager::Instance(); }
  static std::string OnShow() {
    UIBroadcast* view = Banners().ui_Broadcast();
    if (view == nullptr || !view->gameObject().activeSelf() || !view->curMessage()) return {};
    return view->curMessage()->message;
  }
  static std::string WishText(const std::string& nick, const std::string& wish) {
    return Common::LocalizationMgr::Instance().GetTextOfIdWithArgs("bless_broadcast_result", {nick, wish});
  }
  bool RunBoth(const std::function<bool()>& done) {
    return peers::RunUntil(engine_, done, [this] {
      PlayPages();
      if (other_started) other.Poll();
    });
  }
  bool ReachField() {
    return ReachLobby() && SignInOnPage() && ReachWorld() && WorldLoadEnded() && PutTheGreetingAway() &&
           RunBoth([] {
             return GameManager::WorldActorMgr::Instance().world_user_pawn != nullptr &&
                    !net::NetProtocolMgr::Instance().Mute;
           });
  }
  bool OtherInField() {
    other_started = true;
    other.Start();
    if (!RunBoth([&] { return other.SignedIn(); })) return false;
    other.EnterRoom(kField);
    return RunBoth([&] { return GameManager::WorldActorMgr::Instance().dic_player.contains(other.usn()); });
  }
  // A walk into the volume of that kind and form id, and a tap on its icon.
  bool Enter(World::CollFormType kind, std::int64_t form_id) {
    const auto* spot = World::WorldTemplates::FieldTriggerOf(kind, form_id);
    return spot != nullptr && WalkIntoAndTap(*spot);
  }
  // Out of that volume again, a few steps east of it, and back in.
  bool EnterAgain(World::CollFormType kind, std::int64_t form_id) {
    const auto* spot = World::WorldTemplates::FieldTriggerOf(kind, form_id);
    return spot != nullptr && WalkTo(engine::Vector3(spot->x + 3, 0, spot->z)) && Enter(kind, form_id);
  }
  static UIBlessBox* Temple() { return Ui::UiRoot::inst->UiGet<UIBlessBox>(Common::Ui_Type::Ui_BlessBox); }
  static UILuckyBox* LuckyBox() { return Ui::UiRoot::inst->UiGet<UILuckyBox>(Common::Ui_Type::UI_LuckyBox); }
  static bool RewardShown() { return Shown(kReward); }

  WirePlayer other;
  bool other_started = false;
};

TEST_F(BlessRoadTest, AWishHidesTheBannersIsPaidAndPlaysAsABannerOnceTheTempleCloses) {
  ASSERT_TRUE(ReachField());
  ASSERT_TRUE(OtherInField());
  PlayerData& player = PlayerData::Instance();
  EXPECT_EQ(player.GetQelCnt(), 77);

  ASSERT_TRUE(Enter(World::CollFormType::Building, devserver::kTempleBuilding));
  UIBlessBox* temple = Temple();
  ASSERT_NE(temple, nullptr);
  ASSERT_TRUE(Shown(kTemple));
  EXPECT_EQ(temple->phase(), UIBlessBox::BlessBoxPhase::UI_Wish);
  EXPECT_EQ(temple->bless_Cost(), devserver::kWishPrice);
  EXPECT_TRUE(Banners().Force_Disable) << "the temple hides the banners";
  EXPECT_FALSE(Shown(kHud));

  ASSERT_TRUE(TypeInto(*temple->_inputField, "rain tomorrow"));
  ASSERT_TRUE(Tap(std::string(kTemple) + "/_panel_Wish/_btn_Bless"));
  EXPECT_EQ(temple->phase(), UIBlessBox::BlessBoxPhase::UI_Wait);
  ASSERT_TRUE(RunBoth([&] { return temple->phase() == UIBlessBox::BlessBoxPhase::UI_BoxOpen; }));
  const auto calls = server().world.Calls("Bless_TempleReq");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls.front().request.value("building_id", 0u), devserver::kTempleBuilding);
  EXPECT_EQ(calls.front().request.value("msg", std::string()), "rain tomorrow");
  EXPECT_EQ(player.GetQelCnt(), 67) << "the wish is paid";
  EXPECT_EQ(player.blessbox_dic.at(devserver::kTempleBuilding).bless_cnt, 1);
  EXPECT_EQ(player.items.at(devserver::kEnergyDrink).count, 1);

  // The room hears the wish; the client's own waits while the temple is open.
  const std::string own = WishText(player.nick, "rain tomorrow");
  ASSERT_TRUE(RunBoth([&] { return other.Heard<Shared::Bless_TempleMsgNoti>().size() == 1; }));
  EXPECT_EQ(other.Heard<Shared::Bless_TempleMsgNoti>().front().nick.value_or(""), player.nick);
  // The client's own copy comes as the other's did: it waits, unshown.
  peers::RunFrames(engine_, 25, [this] { other.Poll(); });
  EXPECT_EQ(OnShow(), "");

  ASSERT_TRUE(Tap(std::string(kTemple) + "/_panel_BoxOpen/_btn_GoResult"));
  ASSERT_TRUE(RewardShown());
  ASSERT_TRUE(Tap(std::string(kReward) + "/btn_Confirm"));
  EXPECT_FALSE(Shown(kTemple)) << "closing the rewards closes the temple";
  EXPECT_TRUE(Shown(kHud));
  EXPECT_FALSE(Banners().Force_Disable);
  EXPECT_EQ(OnShow(), own);

  // Back on the same UTC day the wish is spent.
  ASSERT_TRUE(RunBoth([] { return !Banners().ActivationBroadcastUI(); }));
  ASSERT_TRUE(EnterAgain(World::CollFormType::Building, devserver::kTempleBuilding));
  EXPECT_EQ(temple->phase(), UIBlessBox::BlessBoxPhase::UI_Complete);
  ASSERT_TRUE(Tap(std::string(kTemple) + "/_btn_Close"));
  EXPECT_TRUE(Shown(kHud));
}

// A second tap on the wish while the first waits sends nothing: the wish is
// paid once and its gifts are shown, with no error box.
TEST_F(BlessRoadTest, ADoubleTapOnTheWishWishesOnceAndShowsItsGifts) {
  ASSERT_TRUE(ReachField());
  PlayerData& player = PlayerData::Instance();
  ASSERT_TRUE(Enter(World::CollFormType::Building, devserver::kTempleBuilding));
  UIBlessBox* temple = Temple();
  ASSERT_NE(temple, nullptr);
  ASSERT_TRUE(TypeInto(*temple->_inputField, "rain tomorrow"));
  ASSERT_TRUE(Tap(std::string(kTemple) + "/_panel_Wish/_btn_Bless"));
  Tap(std::string(kTemple) + "/_panel_Wish/_btn_Bless");
  ASSERT_TRUE(RunBoth([&] { return temple->phase() == UIBlessBox::BlessBoxPhase::UI_BoxOpen; }));
  ASSERT_TRUE(RunBoth([] { return !net::NetProtocolMgr::Instance().Mute; }));
  peers::RunFrames(engine_, 25, [] {});
  EXPECT_EQ(server().world.Calls("Bless_TempleReq").size(), 1u);
  EXPECT_EQ(player.GetQelCnt(), 77 - devserver::kWishPrice);
  EXPECT_EQ(temple->phase(), UIBlessBox::BlessBoxPhase::UI_BoxOpen);
  EXPECT_TRUE(Shown(kTemple));
  EXPECT_EQ(OpenBoxText(), "");
  ASSERT_TRUE(Tap(std::string(kTemple) + "/_panel_BoxOpen/_btn_GoResult"));
  EXPECT_TRUE(RewardShown());
}

TEST_F(BlessRoadTest, AnotherPlayersWishReachesTheClientAsABanner) {
  ASSERT_TRUE(ReachField());
  ASSERT_TRUE(OtherInField());
  ASSERT_TRUE(other.Wish(devserver::kTempleBuilding, "<b>sun</b> for all"));
  // The devserver names a player by its id; player text never opens a tag
  // of the banner.
  const std::string shown = WishText("01055507777", Util::EscapeRichText("<b>sun</b> for all"));
  ASSERT_TRUE(RunBoth([&] { return OnShow() == shown; })) << OnShow();
}

TEST_F(BlessRoadTest, ALuckyBoxOpensOnceAUtcDay) {
  ASSERT_TRUE(ReachField());
  PlayerData& player = PlayerData::Instance();
  // The client's clock and the devserver's day move together.
  auto now = std::make_shared<engine::DateTime>(engine_.clock().UtcNow());
  server().mail.SetClock([now] { return *now; });

  ASSERT_TRUE(Enter(World::CollFormType::Random_Box, devserver::kLuckyBoxBuilding));
  UILuckyBox* box = LuckyBox();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(Shown(kLuckyBox));
  EXPECT_EQ(box->phase(), UILuckyBox::LuckyBoxPhase::UI_Wish);
  ASSERT_TRUE(Tap(std::string(kLuckyBox) + "/_panel_Wish/_btn_Open"));
  ASSERT_TRUE(RunUntil([&] { return box->phase() == UILuckyBox::LuckyBoxPhase::UI_BoxOpen; }));
  EXPECT_EQ(server().world.Calls("Bless_TempleReq").front().request.value("msg", std::string("?")), "");
  EXPECT_EQ(player.blessbox_dic.at(devserver::kLuckyBoxBuilding).bless_cnt, 1);
  ASSERT_TRUE(Tap(std::string(kLuckyBox) + "/_panel_BoxOpen/_btn_BoxOpen"));
  ASSERT_TRUE(RewardShown());
  EXPECT_EQ(player.GetQelCnt(), 82);
  ASSERT_TRUE(Tap(std::string(kReward) + "/btn_Confirm"));
  EXPECT_FALSE(Shown(kLuckyBox));

  // The same UTC day: spent.
  ASSERT_TRUE(EnterAgain(World::CollFormType::Random_Box, devserver::kLuckyBoxBuilding));
  EXPECT_EQ(box->phase(), UILuckyBox::LuckyBoxPhase::UI_Complete);
  ASSERT_TRUE(Tap(std::string(kLuckyBox) + "/_btn_Close"));

  // The next UTC day: open again.
  *now = now->AddDays(1);
  engine_.clock().SetUtcNow(*now);
  ASSERT_TRUE(EnterAgain(World::CollFormType::Random_Box, devserver::kLuckyBoxBuilding));
  EXPECT_EQ(box->phase(), UILuckyBox::LuckyBoxPhase::UI_Wish);
  ASSERT_TRUE(Tap(std::string(kLuckyBox) + "/_panel_Wish/_btn_Open"));
  ASSERT_TRUE(RunUntil([&] { return box->phase() == UILuckyBox::LuckyBoxPhase::UI_BoxOpen; }));
  EXPECT_EQ(player.blessbox_dic.at(devserver::kLuckyBoxBuilding).bless_cnt, 2);
}

// The steps of scripts/run: the lucky box, then a walk from it into the
// temple, whose wish is paid on the server and answered with its gifts.
TEST_F(BlessRoadTest, TheHeadlessPlayerWalksFromTheLuckyBoxIntoTheTempleAndWishes) {
  ASSERT_TRUE(ReachField());
  std::string printed;
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::LuckyBoxSteps(), printed)) << printed;
  const std::int64_t qel = server().accounts.AccountById(kId)->goods[devserver::kGoodsQel];
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::BlessSteps(), printed)) << printed;

  const auto wishes = server().world.Calls("Bless_TempleReq");
  ASSERT_EQ(wishes.size(), 2u) << "the lucky box's, then the temple's";
  EXPECT_EQ(wishes.back().request.value("building_id", 0u), devserver::kTempleBuilding);
  EXPECT_EQ(wishes.back().request.value("msg", std::string()), "a good catch tomorrow");
  EXPECT_EQ(server().accounts.AccountById(kId)->goods[devserver::kGoodsQel], qel - devserver::kWishPrice);
  EXPECT_EQ(PlayerData::Instance().GetQelCnt(), qel - devserver::kWishPrice);
  EXPECT_EQ(PlayerData::Instance().blessbox_dic.at(devserver::kTempleBuilding).bless_cnt, 1);
  EXPECT_FALSE(Shown(kTemple));
  EXPECT_TRUE(Shown(kHud));
  EXPECT_NE(printed.find("player: take the temple's gifts: the reward pop-up shows"), std::string::npos) << printed;
}

}  // namespace
}  // namespace zarvo::vrell::testing
