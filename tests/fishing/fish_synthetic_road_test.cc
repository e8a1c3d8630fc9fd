// The assembled client at the synthesis buildings against the devserver,
// each walked into on the field as a player does: a PRO synthesis with the pass through the panel's pick pop-ups, the new fish
// in the 3D view, the list newest first and a sale of one exact fish; then a
// mint whose clip the recorder records through every phase and the upload
// service verifies, and the ways a mint can fail, each ending with the
// player told and nothing left half done.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "app/headless_player.h"
#include "devserver/net/http_server.h"
#include "devserver/replies.h"
#include "devserver/synthetic_answers.h"
#include "platform/device/screen_recorder.h"
#include "platform/device/services.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/text.h"
#include "src/data/config_data.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/fishing/ui_fish_synthetic.h"
#include "src/fishing/ui_fish_synthetic_3d.h"
#include "src/fishing/ui_fish_synthetic_main.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/pop_common_big.h"
#include "src/ui/pop_cost.h"
#include "src/ui/popup_close_action.h"
#include "src/ui/ui_root.h"
#include "src/world/coll_form_type.h"
#include "src/world/world_templates.h"
#include "tests/app/field_road_fixture.h"
#include "tests/peers/frame_loop.h"

namespace zarvo::vrell::testing {
namespace {

using Player::PlayerData;
using View = Ui::Common::UIFishSynthetic3D;
using Phase = View::FishSynthetic3DPhase;
using Common::Ui_Type;

constexpr const char* kApiKey = "Dev7Key2Test9X";  // keys of the forms the service issues, for this test only
constexpr const char* kHmacKey = "DevHmac0Key1Abcd";

std::string PathOf(const engine::GameObject& object) { return object.transform().Path(); }

class FishSyntheticRoadTest : public FieldRoadTest {
 protected:
  // The player's account exists before the client signs in, holding what a
  // synthesis takes: three fish kinds, two of them twice, three common tools
  // and one PRO pass.
  FishSyntheticRoadTest() : usn(server().accounts.Login(kId, kPw)->usn) {
    devserver::FishingHub& hub = server().fishing_hub;
    hub.Grant(usn, 20001, 2);
    hub.Grant(usn, 20002, 2);
    hub.Grant(usn, 20003, 1);
    hub.Grant(usn, devserver::kSyntheticCommonTool, 3);
    hub.Grant(usn, devserver::kProPass, 1);
    server().upload.SetKeys(kApiKey, kHmacKey);
  }

  // The world hub free for a request, as after every reply.
  bool HubFree() { return RunUntil([] { return !net::NetProtocolMgr::Instance().Mute; }); }
  // Walked into on the field, its icon tapped.
  bool Enter(std::uint32_t building) {
    const World::WorldTemplates::FieldTrigger* spot =
        World::WorldTemplates::FieldTriggerOf(World::CollFormType::Building, building);
    return spot != nullptr && WalkIntoAndTap(*spot);
  }
  template <class T>
  static T* Open(Ui_Type type) {
    auto* screen = Ui::UiRoot::inst->UiGet<T>(type);
    return screen && screen->gameObject().activeInHierarchy() ? screen : nullptr;
  }
  static View* View3D() { return Open<View>(Ui_Type::UI_Fish_Synthetic_3D); }
  static bool TapIn(const engine::Component& holder, const std::string& part) {
    return Tap(PathOf(holder.gameObject()) + "/" + part);
  }
  // Confirms the open cost pop-up.
  static bool ConfirmCost() {
    auto* cost = Open<Ui::Common::PopCost>(Ui_Type::UI_PopCost);
    return cost != nullptr && TapIn(*cost, "btn_Confirm");
  }
  // Fills the panel's open slots: fish entries in order, tool entry 0.
  static bool Fill(Ui::Common::UIFishSynthetic& panel, int fish, int tools) {
    for (int i = 0; i < fish; ++i) {
      if (!TapIn(panel, "FishSlots/FishSlot_" + std::to_string(i)) ||
          !TapIn(panel, "_obj_FishPopup/Entry_" + std::to_string(i))) {
        return false;
      }
    }
    for (int i = 0; i < tools; ++i) {
      if (!TapIn(panel, "ToolSlots/ToolSlot_" + std::to_string(i)) || !TapIn(panel, "_obj_ToolPopup/Entry_0")) {
        return false;
      }
    }
    return panel.makeInteractable();
  }
  // A synthesis at the pass office with the PRO pass: three fish, two tools.
  bool ProSynthesis() {
    if (!LeaveView() || !Enter(devserver::kSynthesisPassBuilding)) return false;
    auto* pass = Open<Ui::Common::UIFishSynthetic_Pass>(Ui_Type::UI_Fish_Synthetic_Pass);
    if (pass == nullptr || !TapIn(*pass, "_btn_Pro")) return false;
    Ui::Common::UIFishSynthetic& panel = *pass->_ui_FishSynthetic;
    if (panel.grade() != 1 || panel.ticket() != devserver::kProPass || !Fill(panel, 3, 2)) return false;
    const std::size_t before = PlayerData::Instance().syntheticFish_Datas.size();
    return HubFree() && TapIn(panel, "_btn_Synthetic") && ConfirmCost() &&
           RunUntil([&] { return View3D() && PlayerData::Instance().syntheticFish_Datas.size() > before; });
  }
  // A SEMIPRO synthesis at the facility: two fish, one tool, no pass.
  bool SemiProSynthesis() {
    if (!LeaveView() || !Enter(devserver::kSynthesisBuilding)) return false;
    auto* main = Open<Ui::Common::UIFishSynthetic_Main>(Ui_Type::UI_Fish_Synthetic);
    if (main == nullptr || !TapIn(*main, "_obj_GradeGroup/_btn_SEMIPRO")) return false;
    const std::size_t before = PlayerData::Instance().syntheticFish_Datas.size();
    return Fill(*main->_ui_FishSynthetic, 2, 1) && HubFree() && TapIn(*main->_ui_FishSynthetic, "_btn_Synthetic") &&
           ConfirmCost() &&
           RunUntil([&] { return View3D() && PlayerData::Instance().syntheticFish_Datas.size() > before; });
  }
  // The 3D view, which stands over the field, left by its close as a player
  // leaves it: the new fish's close, or the list's.
  static bool LeaveView() {
    View* view = View3D();
    if (view == nullptr) return true;
    const bool reward = view->_obj_Reward_CloseButton->activeSelf();
    return TapIn(*view, reward ? "Canvas/_obj_Reward_CloseButton" : "Canvas/_obj_UI/_btn_Back") && View3D() == nullptr;
  }
  // The shop of the synthetic fish, on its list view.
  bool OpenShop() { return LeaveView() && Enter(devserver::kSyntheticShopBuilding) && View3D() != nullptr; }

  // The upload goes to `url` whichever key set the build uses.
  void UploadTo(const std::string& url) {
    auto& config = *Table::TableMgr::Instance().configData;
    config.nftFileUpLoadUrl = url;
    config.nftFileUpLoadUrl_Dev = url;
    GameManager::GameRecMgr& recorder = *View::assembledRecorder;
    recorder.nftFileUpLoadApiKey = recorder.nftFileUpLoadApiKey_Dev = kApiKey;
    recorder.nftFileUpLoadHmacKey = recorder.nftFileUpLoadHmacKey_Dev = kHmacKey;
  }
  static device::HeadlessScreenRecorder* Recorder() {
    auto& factory = dynamic_cast<device::HeadlessScreenRecorderFactory&>(
        device::Services::Get<device::ScreenRecorderFactory>());
    const auto recorders = factory.Recorders();
    return recorders.empty() ? nullptr : recorders.back().get();
  }
  // From the mint button to the recording under way: the price, the notice, record mode.
  bool StartMint() {
    View* view = View3D();
    if (view == nullptr || !HubFree() || !TapIn(*view, "Canvas/_obj_UI/_btn_NFT") || !ConfirmCost()) return false;
    auto* notice = Open<Ui::Common::PopCommonBig>(Ui_Type::UI_Pop_Big);
    if (notice == nullptr) return false;
    const std::string one = PathOf(notice->gameObject()) + "/obj_OneButtonGroup";
    return Tap(Shown(one) ? one + "/btn_One" : PathOf(notice->gameObject()) + "/obj_TwoButtonGroup/btn_Ok");
  }
  static Ui::Common::PopupCloseAction* Choice() {
    return Open<Ui::Common::PopupCloseAction>(Ui_Type::UI_Pop_CloseAction);
  }
  // The choice after a recording: the upload on its left, giving up on its right.
  static bool ChooseUpload() { return Choice() != nullptr && TapIn(*Choice(), "obj_LeftButton"); }
  static bool ChooseNoUpload() { return Choice() != nullptr && TapIn(*Choice(), "obj_RightButton"); }
  // Nothing left of a mint attempt: the view idle on its controls, nothing recording.
  static bool Idle(const View& view) {
    return view.phase() == Phase::None && view._obj_UI->activeInHierarchy() &&
           !view._obj_wait_ui->activeSelf() && (Recorder() == nullptr || !Recorder()->IsRecording());
  }

  std::int64_t usn;
};

TEST_F(FishSyntheticRoadTest, AProSynthesisWithThePassShowsTheNewFishAndASaleRemovesOnlyThatFish) {
  ASSERT_TRUE(InWorld());
  PlayerData& player = PlayerData::Instance();
  ASSERT_EQ(player.GetQelCnt(), 77);
  ASSERT_TRUE(ProSynthesis());

  const auto calls = server().world.Calls("Fish_SyntheticReq");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].request["fish"], nlohmann::json({20001, 20002, 20003}));
  EXPECT_EQ(calls[0].request["tools"], nlohmann::json({30001, 30001}));
  EXPECT_EQ(calls[0].request["ticket"], devserver::kProPass);
  // The holdings changed through the reply's results alone.
  EXPECT_EQ(player.items.at(20001).count, 1);
  EXPECT_EQ(player.items.at(20003).count, 0);
  EXPECT_EQ(player.items.at(devserver::kSyntheticCommonTool).count, 1);
  EXPECT_EQ(player.items.at(devserver::kProPass).count, 0);
  EXPECT_EQ(player.GetQelCnt(), 77 - 3 * 5 - 2 * 10);
  ASSERT_EQ(player.syntheticFish_Datas.size(), 1u);
  const Shared::SyntheticFish_Data first = player.syntheticFish_Datas[0];

  // The reward view: only its close button, the figure after 1.4 s.
  View* view = View3D();
  EXPECT_FALSE(view->_obj_UI->activeSelf());
  EXPECT_TRUE(view->_obj_Reward_CloseButton->activeSelf());
  EXPECT_FALSE(view->_trans_Body->gameObject().activeSelf());
  RunFor(75);
  EXPECT_TRUE(view->_trans_Body->gameObject().activeSelf());
  EXPECT_EQ(view->_synthetic3D->GetFishId(), first.fish_id);
  EXPECT_EQ(view->_synthetic3D->createdModels().size(), 3u) << "leg, cloth and the one accessory that is no None_Object";
  EXPECT_EQ(Open<Ui::Common::UIFishSynthetic_Pass>(Ui_Type::UI_Fish_Synthetic_Pass), nullptr) << "every screen closed";

  ASSERT_TRUE(SemiProSynthesis());
  ASSERT_EQ(player.syntheticFish_Datas.size(), 2u);
  const Shared::SyntheticFish_Data second = player.syntheticFish_Datas[1];
  EXPECT_EQ(server().world.Calls("Fish_SyntheticReq").back().request["ticket"], 0);

  // The list, newest first, its first row selected and shown.
  ASSERT_TRUE(OpenShop());
  view = View3D();
  ASSERT_EQ(view->rows().size(), 2u);
  EXPECT_EQ(view->rows()[0]->fish().reg_date, second.reg_date);
  EXPECT_EQ(view->rows()[1]->fish().reg_date, first.reg_date);
  EXPECT_EQ(view->rows()[0]->_img_Button->color(), view->rows()[0]->_color_Selected);
  EXPECT_EQ(view->_synthetic3D->GetFishDate(), second.reg_date);
  EXPECT_EQ(view->_txt_Date->text(), Ui::Common::FishSyntheticScrollItem::DateText(second.reg_date));

  // Selling the older one, chosen on its row.
  ASSERT_TRUE(TapIn(*view->rows()[1], "_btn_Item"));
  EXPECT_EQ(view->_synthetic3D->GetFishDate(), first.reg_date);
  ASSERT_TRUE(HubFree());
  ASSERT_TRUE(TapIn(*view, "Canvas/_obj_UI/_btn_Sell"));
  ASSERT_TRUE(ConfirmCost());
  ASSERT_TRUE(RunUntil([&] { return player.syntheticFish_Datas.size() == 1; }));
  EXPECT_EQ(player.syntheticFish_Datas[0].reg_date, second.reg_date);
  EXPECT_EQ(server().synthetic.Owned(usn).size(), 1u);
  EXPECT_EQ(player.GetQelCnt(), 77 - 35 - 20 + devserver::SyntheticAnswers::kSalePrice);
  EXPECT_EQ(view->rows().size(), 1u) << "the list is shown again";
}

// The steps of scripts/run at the synthesis row, each building walked into
// and left by its close: the facility's SEMIPRO panel, the passes held and
// the 3D view of the synthetic fish.
TEST_F(FishSyntheticRoadTest, TheHeadlessPlayerWalksTheSynthesisRowAndLeavesEachByItsClose) {
  ASSERT_TRUE(InWorld());
  std::string printed;
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::SynthesisSteps(), printed)) << printed;
  for (const char* step : {"open the SEMIPRO panel: tapped", "2 fish slots and 1 tool slot open",
                           "leave the facility: tapped", "read the passes held: PRO passes",
                           "look at the synthetic fish: 0 owned, the empty notice shown, tapped"}) {
    EXPECT_NE(printed.find(step), std::string::npos) << step << " in\n" << printed;
  }
  EXPECT_EQ(View3D(), nullptr);
  EXPECT_TRUE(Shown(kMainHud)) << printed;
}

// A sale confirmed while the hub waits for another reply goes once that
// reply is in, and sells the fish.
TEST_F(FishSyntheticRoadTest, ASaleConfirmedWhileARequestIsHeldOnTheHubGoesInItsTurn) {
  ASSERT_TRUE(InWorld());
  PlayerData& player = PlayerData::Instance();
  ASSERT_TRUE(ProSynthesis());
  ASSERT_TRUE(OpenShop());
  View* view = View3D();
  ASSERT_EQ(view->rows().size(), 1u);
  ASSERT_TRUE(HubFree());
  const std::int64_t qel = player.GetQelCnt();

  ASSERT_TRUE(HoldWorldHub());
  ASSERT_TRUE(TapIn(*view, "Canvas/_obj_UI/_btn_Sell"));
  ASSERT_TRUE(ConfirmCost());
  RunFor(50);
  EXPECT_TRUE(server().world.Calls("Fish_Synthetic_SellReq").empty()) << "not past the held request";
  EXPECT_EQ(player.syntheticFish_Datas.size(), 1u);

  ReleaseWorldHub();
  ASSERT_TRUE(RunUntil([&] { return player.syntheticFish_Datas.empty(); }));
  EXPECT_EQ(held_errors_, std::vector<Shared::eError>{Shared::eError::None});
  EXPECT_EQ(server().world.Calls("Fish_Synthetic_SellReq").size(), 1u);
  EXPECT_TRUE(server().synthetic.Owned(usn).empty());
  EXPECT_EQ(player.GetQelCnt(), qel + devserver::SyntheticAnswers::kSalePrice);
}

// Slots changed and the synthesis asked again while the first waits: the
// second is not sent, and the reply reports the fish and tools of the first.
TEST_F(FishSyntheticRoadTest, ASlotChangedWhileTheSynthesisWaitsLeavesTheReplyWithWhatWasSent) {
  ASSERT_TRUE(InWorld());
  ASSERT_TRUE(Enter(devserver::kSynthesisBuilding));
  auto* main = Open<Ui::Common::UIFishSynthetic_Main>(Ui_Type::UI_Fish_Synthetic);
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(TapIn(*main, "_obj_GradeGroup/_btn_SEMIPRO"));
  Ui::Common::UIFishSynthetic& panel = *main->_ui_FishSynthetic;
  ASSERT_TRUE(Fill(panel, 2, 1));
  ASSERT_TRUE(HubFree());
  ASSERT_TRUE(TapIn(panel, "_btn_Synthetic"));
  ASSERT_TRUE(ConfirmCost());
  // Another fish in the second slot, and the synthesis asked again.
  ASSERT_TRUE(TapIn(panel, "FishSlots/FishSlot_1"));
  ASSERT_TRUE(TapIn(panel, "_obj_FishPopup/Entry_2"));
  ASSERT_EQ(panel.fishSlots().at(1), 20003);
  ASSERT_TRUE(TapIn(panel, "_btn_Synthetic"));
  ASSERT_TRUE(ConfirmCost());
  ASSERT_TRUE(RunUntil([&] { return View3D() && !PlayerData::Instance().syntheticFish_Datas.empty(); }));
  RunFor(25);

  const auto calls = server().world.Calls("Fish_SyntheticReq");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].request["fish"], nlohmann::json({20001, 20002}));
  EXPECT_EQ(calls[0].request["tools"], nlohmann::json({devserver::kSyntheticCommonTool}));
  std::vector<std::string> used;
  for (const auto& event : device::Services::Headless().analytics.events()) {
    if (event.name != "Use_FishSynthetic_item") continue;
    for (const auto& [key, value] : event.parameters) used.push_back(key + "=" + value);
  }
  EXPECT_EQ(used, (std::vector<std::string>{"item_id=20001", "item_id=20002",
                                            "item_id=" + std::to_string(devserver::kSyntheticCommonTool)}));
  EXPECT_EQ(PlayerData::Instance().items.at(20002).count, 1) << "the reply's results";
  EXPECT_EQ(PlayerData::Instance().items.at(20003).count, 1);
}

// The facility's tool shop as a player buys there: the stepper, the cost
// pop-up, the count and balance the reply leaves; then a second purchase
// confirmed while the first waits sends nothing and says nothing.
TEST_F(FishSyntheticRoadTest, TheToolShopBuysToolsAndAPurchaseConfirmedWhileAnotherWaitsSaysNothing) {
  ASSERT_TRUE(InWorld());
  PlayerData& player = PlayerData::Instance();
  ASSERT_EQ(player.GetQelCnt(), 77);
  ASSERT_TRUE(Enter(devserver::kSynthesisBuilding));
  auto* main = Open<Ui::Common::UIFishSynthetic_Main>(Ui_Type::UI_Fish_Synthetic);
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(TapIn(*main, "_obj_GradeGroup/_btn_Tool"));
  const std::string row = PathOf(main->gameObject()) + "/UIFishSynthetic_ToolShop/_hookShop_Common";
  ASSERT_TRUE(Shown(row));
  const auto have = [&] {
    const auto* text = engine::GameObject::Find(row + "/_txt_Hook_Have")->GetComponent<engine::ui::Text>();
    return text->text();
  };
  EXPECT_EQ(have(), "3");
  ASSERT_TRUE(HubFree());
  ASSERT_TRUE(Tap(row + "/_ifc_Hook/btn_Plus"));
  ASSERT_TRUE(Tap(row + "/_btn_Buy"));
  ASSERT_TRUE(ConfirmCost());
  ASSERT_TRUE(RunUntil([&] { return player.items.at(devserver::kSyntheticCommonTool).count == 5; }));
  EXPECT_EQ(player.GetQelCnt(), 77 - 2 * devserver::kSyntheticCommonToolPrice);
  EXPECT_EQ(have(), "5");
  auto buys = server().world.Calls("Shop_TradeReq");
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0].request.at("item_id").get<std::uint32_t>(), devserver::kSyntheticCommonTool);
  EXPECT_EQ(buys[0].request.at("trade_type").get<int>(), 2);
  EXPECT_EQ(buys[0].request.at("count").get<int>(), 2);

  ASSERT_TRUE(HubFree());
  for (int purchase = 0; purchase < 2; ++purchase) {
    ASSERT_TRUE(Tap(row + "/_btn_Buy")) << purchase;
    ASSERT_TRUE(ConfirmCost()) << purchase;
  }
  EXPECT_EQ(OpenBoxText(), "");
  ASSERT_TRUE(RunUntil([&] {
    return server().world.Calls("Shop_TradeReq").size() == 2u && !net::NetProtocolMgr::Instance().Mute;
  }));
  RunFor(25);
  buys = server().world.Calls("Shop_TradeReq");
  ASSERT_EQ(buys.size(), 2u);
  const std::int64_t second = buys[1].request.at("count").get<std::int64_t>();
  EXPECT_EQ(player.items.at(devserver::kSyntheticCommonTool).count, 5 + second);
  EXPECT_EQ(player.GetQelCnt(), 77 - (2 + second) * devserver::kSyntheticCommonToolPrice);
  EXPECT_EQ(have(), std::to_string(5 + second));
  EXPECT_EQ(OpenBoxText(), "");
}

TEST_F(FishSyntheticRoadTest, AMintRecordsOneTurnUploadsTheSignedClipAndSendsItsNumber) {
  ASSERT_TRUE(InWorld());
  ASSERT_TRUE(ProSynthesis());
  ASSERT_TRUE(OpenShop());
  UploadTo(server().upload.url());
  const Shared::SyntheticFish_Data fish = PlayerData::Instance().syntheticFish_Datas[0];
  ASSERT_TRUE(StartMint());
  View* view = View3D();
  EXPECT_FALSE(view->_obj_UI->activeSelf()) << "the clip shows only the figure";
  ASSERT_TRUE(RunUntil([&] { return view->phase() == Phase::Record_2Phase; }));
  ASSERT_NE(Recorder(), nullptr);
  EXPECT_TRUE(Recorder()->IsRecording());
  ASSERT_TRUE(RunUntil([&] { return Choice() != nullptr; }));
  EXPECT_NEAR(view->recordedTurn(), 360.0f, 36.0f * 0.02f + 0.01f) << "one full turn";
  EXPECT_FALSE(Recorder()->IsRecording());
  const std::string clip = Recorder()->state().file;
  ASSERT_TRUE(std::filesystem::exists(clip));

  ASSERT_TRUE(ChooseUpload());
  ASSERT_TRUE(RunUntil([&] { return !server().world.Calls("Fish_Synthetic_NftReq").empty(); }));
  const auto stored = server().upload.Stored();
  ASSERT_EQ(stored.size(), 1u) << "the service verified the signature and kept the clip";
  const auto mint = server().world.Calls("Fish_Synthetic_NftReq")[0].request;
  EXPECT_EQ(mint["upload_file_seq"], stored[0].upload_file_seq);
  EXPECT_EQ(mint["fish_id"], fish.fish_id);
  ASSERT_TRUE(RunUntil([&] { return PlayerData::Instance().syntheticFish_Datas.empty(); }));
  EXPECT_TRUE(server().synthetic.Owned(usn).empty());
  EXPECT_EQ(PlayerData::Instance().GetQelCnt(), 77 - 35 - devserver::SyntheticAnswers::kNftPrice);
  RunFor(2);
  EXPECT_FALSE(std::filesystem::exists(clip)) << "the clip is gone once minted";
  EXPECT_NE(Open<Ui::Common::PopCommonBig>(Ui_Type::UI_Pop_Big), nullptr) << "the player is told";
  EXPECT_TRUE(Idle(*view));
}

TEST_F(FishSyntheticRoadTest, NoUploadAddressIsRefusedWithoutSendingAnything) {
  ASSERT_TRUE(InWorld());
  ASSERT_TRUE(ProSynthesis());
  ASSERT_TRUE(OpenShop());
  UploadTo("");
  ASSERT_TRUE(StartMint());
  ASSERT_TRUE(RunUntil([&] { return Choice() != nullptr; }));
  ASSERT_TRUE(ChooseUpload());
  View* view = View3D();
  ASSERT_TRUE(RunUntil([&] { return view->phase() == Phase::None && Choice() != nullptr; }))
      << "the re-upload pop-up, at once";
  EXPECT_TRUE(server().upload.Stored().empty());
  ASSERT_TRUE(ChooseNoUpload());
  EXPECT_TRUE(Idle(*view));
  EXPECT_TRUE(server().world.Calls("Fish_Synthetic_NftReq").empty());
  EXPECT_EQ(PlayerData::Instance().syntheticFish_Datas.size(), 1u);
}

// A service that answers 503 or not at all.
class FailingUploadTest : public FishSyntheticRoadTest {
 protected:
  FailingUploadTest() {
    service.Route("POST", "/upload", [this](const devserver::HttpRequest&) {
      std::unique_lock lock(mutex);
      if (hang) released.wait(lock, [&] { return !hang; });
      return devserver::HttpReply{503, "text/plain", "busy"};
    });
    service.Start();
  }
  ~FailingUploadTest() override {
    {
      const std::lock_guard lock(mutex);
      hang = false;
    }
    released.notify_all();
    service.Stop();
  }

  std::mutex mutex;
  std::condition_variable released;
  bool hang = false;
  devserver::HttpServer service;
};

TEST_F(FailingUploadTest, EveryInjectedFailureEndsWithThePlayerToldAndNothingHalfDone) {
  ASSERT_TRUE(InWorld());
  ASSERT_TRUE(ProSynthesis());
  ASSERT_TRUE(OpenShop());
  UploadTo(service.url() + "/upload");
  View* view = View3D();
  // The warning shown, which the player then confirms.
  const auto told = [&](const char* key) {
    if (OpenBoxText() != Text(key)) return false;
    return Tap("uiParentPopup/Ui_PopupLayerBack/btnSingle");
  };

  {
    SCOPED_TRACE("prepare fails");
    ASSERT_TRUE(StartMint());
    Recorder()->FailNext("no encoder");
    ASSERT_TRUE(RunUntil([&] { return told("UI_load_recording_kit_fail_text"); }));
    EXPECT_TRUE(Idle(*view));
  }
  {
    SCOPED_TRACE("stop fails");
    ASSERT_TRUE(StartMint());
    ASSERT_TRUE(RunUntil([&] { return view->phase() == Phase::Record_3Phase; }));
    Recorder()->FailNext("encoder lost");
    ASSERT_TRUE(RunUntil([&] { return told("UI_FishNFT_recording_fail_retry"); }));
    EXPECT_EQ(Choice(), nullptr);
    EXPECT_EQ(view->phase(), Phase::None);
    EXPECT_TRUE(view->_obj_UI->activeSelf());
  }
  {
    SCOPED_TRACE("lost focus");
    ASSERT_TRUE(StartMint());
    ASSERT_TRUE(RunUntil([&] { return view->phase() == Phase::Record_2Phase; }));
    engine_.SetApplicationFocus(false);
    EXPECT_EQ(view->phase(), Phase::None);
    EXPECT_TRUE(view->interrupted());
    RunFor(5);
    engine_.SetApplicationFocus(true);
    ASSERT_TRUE(RunUntil([&] { return told("UI_FishNFT_popup_notice_recording_error"); }));
    EXPECT_FALSE(view->interrupted());
    EXPECT_TRUE(Idle(*view));
  }
  {
    SCOPED_TRACE("the service answers 503");
    ASSERT_TRUE(StartMint());
    ASSERT_TRUE(RunUntil([&] { return Choice() != nullptr; }));
    ASSERT_TRUE(ChooseUpload());
    ASSERT_TRUE(RunUntil([&] { return Choice() != nullptr && view->phase() == Phase::None; }))
        << "the re-upload pop-up";
    EXPECT_FALSE(view->_obj_wait_ui->activeSelf());
    ASSERT_TRUE(ChooseNoUpload());
    EXPECT_TRUE(Idle(*view));
  }
  {
    SCOPED_TRACE("no answer within 30 s");
    {
      const std::lock_guard lock(mutex);
      hang = true;
    }
    ASSERT_TRUE(StartMint());
    ASSERT_TRUE(RunUntil([&] { return Choice() != nullptr; }));
    ASSERT_TRUE(ChooseUpload());
    ASSERT_TRUE(RunUntil([&] { return view->phase() == Phase::Upload_Wait; }));
    ASSERT_TRUE(RunUntil([&] { return told("UI_FishCompose_upload_fail"); }));
    EXPECT_TRUE(Idle(*view));
    {
      const std::lock_guard lock(mutex);
      hang = false;
    }
    released.notify_all();
    RunFor(20);
    EXPECT_EQ(view->phase(), Phase::None) << "a late answer changes nothing";
  }
  EXPECT_TRUE(server().world.Calls("Fish_Synthetic_NftReq").empty());
  EXPECT_EQ(PlayerData::Instance().syntheticFish_Datas.size(), 1u) << "the fish stays";
}

}  // namespace
}  // namespace zarvo::vrell::testing
