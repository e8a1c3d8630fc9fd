#include "src/devpanel/test.h"

#include <algorithm>
#include <charconv>
#include <any>
#include <string>
#include <utility>

#include "platform/device/services.h"
#include "platform/device/user_reporting_client.h"
#include "platform/engine/application.h"
#include "platform/engine/random.h"
#include "platform/engine/screen_capture.h"
#include "platform/engine/quality_settings.h"
#include "platform/prefs/player_prefs.h"
#include "src/core/command_mgr.h"
#include "src/core/game_state_base.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/data/avatar_level_table_base.h"
#include "src/data/client_table.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/login/game_state_lobby.h"
#include "src/login/login_layout.h"
#include "src/net/http_client.h"
#include "src/net/messages/economy_messages.h"
#include "src/net/messages/fishing_messages.h"
#include "src/net/messages/quest_messages.h"
#include "src/net/messages/session_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/net/network_info.h"
#include "src/net/network_ui.h"
#include "src/ui/ui_base.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_type.h"
#include "src/ui/widget_builder.h"
#include "src/town/game_town.h"
#include "src/webview/web_view_ctr.h"
#include "src/webview/web_view_ui_mgr.h"
#include "src/world/game_state_world.h"
#include "src/world/game_world.h"

namespace zarvo::vrell::Network {

namespace {

constexpr const char* kWebLinkPopKey = "Key_WebPop";

void Open(Common::Ui_Type type) {
  if (Ui::UiRoot::inst) Ui::UiRoot::inst->OpenUi(type);
}

}  // namespace

namespace {

struct Action {
  const char* button;
  void (Test::*call)();
};
constexpr Action kActions[] = {
    {"btnOnClickTest", &Test::OnClickTest},
    {"btnConnectQuest", &Test::ConnectQuest},
    {"btnTestConnectNFT", &Test::TestConnectNFT},
    {"btnShowPass", &Test::ShowPass},
    {"btnShowBrightwake", &Test::ShowBrightwake},
    {"btnShowWebview", &Test::ShowWebview},
    {"btnTestWebviewDownLoad", &Test::TestWebviewDownLoad},
    {"btnShowNFT", &Test::ShowNFT},
    {"btnOnClickExpUpDate", &Test::OnClickExpUpDate},
    {"btnTEstTotalSc", &Test::TEstTotalSc},
    {"btnResetData", &Test::ResetData},
    {"btnGetLog", &Test::GetLog},
    {"btnChangeDay", &Test::ChangeDay},
    {"btnOnClickYuoTube", &Test::OnClickYuoTube},
    {"btnOnClickWorldWeb", &Test::OnClickWorldWeb},
    {"btnOnClickTestVqQuest", &Test::OnClickTestVqQuest},
    {"btnOnClickCloseTest", &Test::OnClickCloseTest},
    {"btnTestTownNoti", &Test::TestTownNoti},
    {"btnShowTownMap", &Test::ShowTownMap},
    {"btnShowGetIDCard", &Test::ShowGetIDCard},
    {"btnTestBike", &Test::TestBike},
    {"btnTestBikeScore", &Test::TestBikeScore},
    {"btnTestCharacterSelect", &Test::TestCharacterSelect},
    {"btnOnClickFileUpload", &Test::OnClickFileUpload},
    {"btnOnClickPortalTrade", &Test::OnClickPortalTrade},
    {"btnOnClickPConnect", &Test::OnClickPConnect},
    {"btnOnClickPClose", &Test::OnClickPClose},
    {"btnOnClickPlusQ", &Test::OnClickPlusQ},
    {"btnOnClickMinuQ", &Test::OnClickMinuQ},
    {"btnInitObejctView", &Test::InitObejctView},
    {"btnEndAction", &Test::EndAction},
    {"btnOnClickUserReporting", &Test::OnClickUserReporting},
    {"btnDummyHome", &Test::DummyHome},
    {"btnTestCastClass", &Test::TestCastClass},
};

// The typed number; 0 when the field holds none.
std::int64_t NumberOf(const engine::Handle<engine::ui::InputField>& input) {
  std::int64_t value = 0;
  if (!input) return value;
  const std::string text = input->text();
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

Test& Test::Build(engine::GameObject& root) {
  using Ui::WidgetBuilder;
  auto& test = root.AddComponent<Test>();
  const engine::Handle<Test> self(&test);
  // The panel covers the screen it opens over; its controls stand in a grid
  // from the top, below a cut-out and the close and quality row.
  if (root.GetComponent<engine::ui::Image>() == nullptr) root.AddComponent<engine::ui::Image>();
  int cells = 0;
  const auto place = [&cells](engine::GameObject& control) {
    constexpr float kTop = 320;
    GameManager::LoginLayout::Cell(control, cells++, kTop);
  };
  const auto button = [&](const char* name) -> engine::ui::Button& {
    engine::ui::Button& made = WidgetBuilder::Button(root, name);
    place(made.gameObject());
    return made;
  };
  for (const Action& action : kActions) {
    button(action.button).onClick.Add([self, call = action.call] {
      if (self) (self.get()->*call)();
    });
  }
  test.inputNumber = &WidgetBuilder::Input(root, "inputNumber");
  place(test.inputNumber->gameObject());
  button("btnTestQuestManAccepptReq").onClick.Add([self] {
    if (self) self->TestQuestManAccepptReq(static_cast<std::int32_t>(NumberOf(self->inputNumber)));
  });
  button("btnOnclickSoldItem").onClick.Add([self] {
    if (self) self->onclickSoldItem(NumberOf(self->inputNumber));
  });
  test.txtQuality = &WidgetBuilder::Text(root, "txtQuality");
  WidgetBuilder::Place(test.txtQuality->gameObject(), Ui::Anchor::TopLeft, {40, -160}, {300, 120});
  engine::ui::Button& close = WidgetBuilder::Button(root, "btnClose");
  WidgetBuilder::Place(close.gameObject(), Ui::Anchor::TopRight, {-40, -160}, {140, 120});
  close.onClick.Add([self] {
    if (self) self->gameObject().SetActive(false);
  });
  return test;
}

void Test::ShowNFT() { Common::WebViewCtr::Instance().TestView(); }

void Test::OnClickTest() {
  net::NetProtocolMgr::Instance().Send<Shared::Event_RewardReq, Shared::Event_RewardAck>(Shared::Event_RewardReq());
}

void Test::ConnectQuest() {
  net::NetProtocolMgr::Instance().Send<Shared::Quest_InfoReq, Shared::Quest_InfoAck>(Shared::Quest_InfoReq());
}

void Test::TestQuestManAccepptReq(std::int32_t qman_no) {
  Shared::QuestMan_AcceptReq req;
  req.qman_no = qman_no;
  net::NetProtocolMgr::Instance().Send<Shared::QuestMan_AcceptReq, Shared::QuestMan_AcceptAck>(std::move(req));
}

void Test::TestConnectNFT() {
  if (!HttpClient::client) return;
  HttpClient::client->Post<Shared::Nft_IDCard_MakeReq, Shared::Nft_IDCard_MakeAck>(
      Shared::Nft_IDCard_MakeReq(),
      [](const std::string&, Shared::Nft_IDCard_MakeAck& ack, Shared::HttpActionResult&) {
        NetworkUi::Current().ShowSingleWarringPop("NFT", ack.state.value_or(""));
        Player::PlayerData::Instance().IDCardKeyWorld = ack.keyword.value_or("");
      });
}

void Test::TestWebviewDownLoad() { engine::Application::OpenURL(nft_view_address + nft_view_card); }

void Test::onclickSoldItem(std::int64_t building_id) {
  brenn::system::CommandInfo command;
  command.command_type = brenn::system::CMD_BUILDING_ENTER;
  command.param_2 = building_id;
  brenn::system::CommandMgr::Instance().Invoke(command);
}

void Test::ResetData() { prefs::PlayerPrefs::SetInt(kWebLinkPopKey, 0); }

void Test::OnClickExpUpDate() {
  auto& player = Player::PlayerData::Instance();
  const Shared::AvatarData* avatar = player.GetMyAvatar();
  if (!avatar) return;
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  const auto table = registry ? registry->Get<Table::AvatarLevelTable>() : nullptr;
  const Shared::avatar_level_spec* next = table ? table->TryGet(avatar->level + 1) : nullptr;
  if (!next) return;  // the last level
  exp += 10;
  std::uint8_t level = avatar->level;
  if (exp > next->exp) {
    exp -= next->exp;
    ++level;
  }
  player.UpDateExp(level, exp);
}

void Test::GetLog() { Table::TableMgr::Instance().SetBundleData(true); }

void Test::ShowTownMap() { Open(Common::Ui_Type::Ui_Town_Select_Map); }
void Test::ShowGetIDCard() { Open(Common::Ui_Type::Ui_PopGetCard); }
void Test::TestBike() { Open(Common::Ui_Type::Ui_BikeGameReady); }
void Test::TestBikeScore() { Open(Common::Ui_Type::Ui_BikeGameScore); }

void Test::OnClickPClose() { NetworkInfo::Instance().CloseGameServer(); }

void Test::ShowPass() {
  net::NetProtocolMgr::Instance().Send(Shared::Auth_InfoNotiReq());
  Common::WebViewCtr::Instance().ShowWebview(Common::WebviewKind::WebViewKind_Pass);
}

void Test::ShowBrightwake() {
  net::NetProtocolMgr::Instance().Send(Shared::Auth_InfoNotiReq());
  Common::WebViewCtr::Instance().ShowWebview(Common::WebviewKind::WebViewKind_Brightwake);
}

void Test::ShowWebview() { Common::WebViewCtr::Instance().ShowWebview(Common::WebviewKind::WebViewKind_Pass); }

void Test::OnClickTestVqQuest() {
  if (Common::WebViewUiMgr* bridge = GameManager::GameStateBase::GetWebviewMgr()) bridge->ShowVqAllBankQuestWeb(1, 128);
}

namespace {

GameManager::GameStateLobby* Lobby() {
  if (!GameManager::GameStateMgr::Exists()) return nullptr;
  return dynamic_cast<GameManager::GameStateLobby*>(
      GameManager::GameStateMgr::Instance().GetState(GameManager::STATE_LOBBY));
}

GameManager::GameStateWorld* WorldState() {
  if (!GameManager::GameStateMgr::Exists()) return nullptr;
  return dynamic_cast<GameManager::GameStateWorld*>(
      GameManager::GameStateMgr::Instance().GetState(GameManager::STATE_WORLD));
}

}  // namespace

void Test::TEstTotalSc() {
  Player::PlayerData::Instance().DummyAddGauge();
  if (auto* world = WorldState()) world->ChangeTank();
}

void Test::ChangeDay() {
  if (auto* world = WorldState()) world->DummyChangeSkyBox();
}

void Test::OnClickYuoTube() {
  if (World::Game_World::_inst) World::Game_World::_inst->ShowYouTubeAd(nullptr);
}

void Test::OnClickWorldWeb() {
  if (auto* world = WorldState()) world->OnShowWorldWebview();
}

void Test::OnClickCloseTest() {
  if (Ui::Game_Town::inst) Ui::Game_Town::inst->CloseTown();
}

void Test::TestTownNoti() {
  auto& datas = Data::GameDatas::Instance();
  const auto area = static_cast<std::uint16_t>(datas.GetSelectTown());
  const auto x = static_cast<std::uint16_t>(engine::Random::Range(30, 60));
  const auto y = static_cast<std::uint16_t>(engine::Random::Range(10, 30));
  datas.SetAddSoldTown(Shared::Town_Data(x, y, area, 1, "Test"));
  Open(Common::Ui_Type::Ui_Town);
  if (Ui::Game_Town::inst) Ui::Game_Town::inst->RefreshTileMap(area);
}

void Test::OnClickFileUpload() {
  if (recMgr) recMgr->DummyLocalFileUpload();
}

void Test::OnClickUserReporting() {
  device::Services::Get<device::UserReportingClient>().TakeScreenshot(
      1280, 720, [](const device::UserReportScreenshot&) { engine::ScreenCapture::CaptureScreenshot("shot"); });
}

void Test::OnClickPortalTrade() {
  if (auto* lobby = Lobby()) lobby->OnPortalShopWebCallBack(Shared::eTradeType::PORTAL_PAY, 4000, 1);
}

void Test::OnClickPConnect() {
  if (auto* lobby = Lobby()) lobby->TestConnectP();
}

void Test::TestCharacterSelect() {
  if (!Ui::UiRoot::inst) return;
  engine::GameObject* room = system::HierarchyMgr::Instance().common_popuproom();
  if (Ui::UiBase* selection =
          Ui::UiRoot::inst->UiOpen(Common::Ui_Type::Ui_CharacterSelect, room ? &room->transform() : nullptr)) {
    selection->SetDataValue(std::any(false));
    selection->OpenUi();
  }
}

void Test::OnClickPlusQ() { SetQuality(GameManager::GameStateBase::GetQuality() + 1); }
void Test::OnClickMinuQ() { SetQuality(GameManager::GameStateBase::GetQuality() - 1); }

void Test::SetQuality(int level) {
  const int last = static_cast<int>(engine::QualitySettings::names().size()) - 1;
  level = std::clamp(level, 0, std::max(last, 0));
  GameManager::GameStateBase::SetQuality(level);
  if (txtQuality) txtQuality->set_text(std::to_string(level));
}

void Test::InitObejctView() {
  if (!_ani) return;
  _ani->ResetTrigger("action");
  _ani->Play("Idle", 0, 0.0f);
}

void Test::EndAction() {
  if (_ani) _ani->SetTrigger("action");
}

}  // namespace zarvo::vrell::Network
