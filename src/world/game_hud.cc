#include "src/world/game_hud.h"

#include "src/world/friend_screens.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "platform/prefs/player_prefs.h"
#include "platform/ui/mask.h"
#include "src/analytics/ad_brix_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/game_set_mgr.h"
#include "src/data/player_data.h"
#include "src/net/http_client.h"
#include "src/net/messages/economy_messages.h"
#include "src/net/messages/social_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/pop_cost.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/webview/web_view_ctr.h"
#include "src/world/game_state_world.h"
#include "src/world/town_screens.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_actor_mgr.h"

namespace zarvo::vrell::Ui {

namespace {

using brenn::system::CommandInfo;
using brenn::system::CommandMgr;
using Player::PlayerData;
using World::ActorAni;
using zarvo::vrell::Common::E_Ui_Root;

constexpr const char* kCameraSetKey = "PlayerPrefs_CameraSet";
constexpr float kEnergyAlarmShare = 0.1f;

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

// The command-bus registration key of the HUD's listener.
const void* ListenerKey() {
  static const char key = 0;
  return &key;
}

// A button whose press is one operation of the HUD.
struct Action {
  const char* button;
  void (Game_Hud::*call)();
};
constexpr Action kFaces[] = {
    {"btn_Face_Nor", &Game_Hud::OnClickFace_Nor},
    {"btn_Face_Smile", &Game_Hud::OnClickFace_Smile},
    {"btn_Face_Sheers", &Game_Hud::OnClickFace_Sheers},
    {"btn_Face_Angle", &Game_Hud::OnClickFace_Angle},
    {"btn_Face_Embarrassed", &Game_Hud::OnClickFace_Embarrassed},
    {"btn_Face_Sad", &Game_Hud::OnClickFace_Sad},
    {"btn_Face_Sulk", &Game_Hud::OnClickFace_Sulk},
    {"btn_Face_Surprise", &Game_Hud::OnClickFace_Surprise},
    {"btn_Face_Suspicion", &Game_Hud::OnClickFace_Suspicion},
};
constexpr Action kAnimations[] = {
    {"btn_AniDance1", &Game_Hud::OnClickAniDance1},
    {"btn_AniDance2", &Game_Hud::OnClickAniDance2},
    {"btn_AniDance3", &Game_Hud::OnClickAniDance3},
    {"btn_Ani_Hi", &Game_Hud::OnClickAni_Hi},
    {"btn_Ani_Nod", &Game_Hud::OnClickAni_Nod},
    {"btn_Ani_Smile", &Game_Hud::OnClickAni_Smile},
    {"btn_Ani_Cheers", &Game_Hud::OnClickAni_Cheers},
    {"btn_Ani_Angry", &Game_Hud::OnClickAni_Angry},
    {"btn_Ani_Tears", &Game_Hud::OnClickAni_Tears},
    {"btn_Ani_Sulk", &Game_Hud::OnClickAni_Sulk},
    {"btn_Ani_Embarrassed", &Game_Hud::OnClickAni_Embarrassed},
    {"btn_Ani_Surprise", &Game_Hud::OnClickAni_Surprise},
};


// The other buttons whose press is one operation of the HUD.
constexpr Action kActions[] = {
    {"btn_OnOffEmotion", &Game_Hud::OnClickOnOffEmotion},
    {"btn_OnOffAnimation", &Game_Hud::OnClickOnOffAnimation},
    {"btn_SelectTown", &Game_Hud::ShowSelectTown},
    {"btn_QuestViewOn", &Game_Hud::OnClickQuestViewOn},
    {"btn_ExchangeViewOn", &Game_Hud::OnClickExchangeViewOn},
    {"btn_InventoryViewOn", &Game_Hud::OnClickInventoryViewOn},
    {"btn_MailBox", &Game_Hud::OnClickMailBox},
    {"btn_Guide", &Game_Hud::OnClickGuideBtn},
    {"btn_Friend", &Game_Hud::OnClickFirendButton},
    {"btn_FriendChat", &Game_Hud::OnClickFirendChatButton},
    {"btn_Trade", &Game_Hud::OnClickTradeButton},
    {"btn_PhotoMode", &Game_Hud::OnClickPhotoMode},
    {"btn_ProfileInfo", &Game_Hud::ShowProfileInfo},
    {"btn_Setting", &Game_Hud::ShowSetting},
    // In the lower row, so its panel hangs below it with nothing under it.
    {"btn_Emoticon", &Game_Hud::OnClickEmoticonBtn},
    {"btn_Cafe", &Game_Hud::OnClickCafe},
    {"btn_TownInfo", &Game_Hud::ConnectTownInfo},
    {"btn_NFT_IDCard_Make", &Game_Hud::ConnectNFT_IDCard_MakeReq},
    {"btn_ChattingOn", &Game_Hud::OnClickChattingOn},
    {"btn_MoneyShop", &Game_Hud::OnClickMoneyShop},
    {"btn_SettingViewOn", &Game_Hud::OnClickSettingViewOn},
    {"btn_QuizViewOn", &Game_Hud::OnClickQuizViewOn},
    {"btn_FriendsViewOn", &Game_Hud::OnClickFriendsViewOn},
    {"btn_Action", &Game_Hud::OnclickAction},
};

void Bind(engine::ui::Button& button, engine::Handle<Game_Hud> self, void (Game_Hud::*call)()) {
  button.onClick.Clear();
  button.onClick.Add([self, call] {
    if (self) (self.get()->*call)();
  });
}

engine::ui::RectTransform* RectOf(engine::GameObject& object) {
  return static_cast<engine::ui::RectTransform*>(&object.transform());
}

// The HUD leaves the middle of the screen, where the avatar stands, to the
// ground, so a tap a few steps from the avatar walks there. The world is
// played with the phone held sideways; every control is anchored to an edge
// or a corner of the screen, so each keeps its place on any width: the
// operations in two rows along the top, the profile, the energy and the
// quests down the left, the map and the camera down the right, the chat in
// the bottom left corner and the emotes in the bottom right. The side
// controls keep clear of a display cut-out at either side.
constexpr float kInset = 130;   // from the left and the right edge
constexpr float kMargin = 20;   // from the top and the bottom edge
constexpr float kCell = 90;     // from one control of a row to the next
constexpr float kControl = 80;  // a row's control is a square this wide
constexpr int kRowLength = 12;
constexpr std::size_t kEmoteColumns = 7;

// A button of the rows along the top, the index-th, the upper row first.
engine::ui::Button& RowButton(engine::GameObject& parent, const char* name, std::size_t index) {
  engine::ui::Button& button = WidgetBuilder::Button(parent, name);
  const auto column = static_cast<float>(index % kRowLength);
  const auto row = static_cast<float>(index / kRowLength);
  WidgetBuilder::Place(button.gameObject(), Anchor::Top,
                       {(column - (kRowLength - 1) / 2.0f) * kCell, -(kMargin + row * kCell)}, {kControl, kControl});
  return button;
}

// The index-th button of an emote layer, in the layer's grid in the bottom
// right corner, filled row by row from the top; a layer's buttons stand
// where they belong the moment it opens.
engine::ui::Button& CellButton(engine::GameObject& parent, const char* name, std::size_t index) {
  engine::ui::Button& button = WidgetBuilder::Button(parent, name);
  const auto column = static_cast<float>(index % kEmoteColumns);
  const auto row = static_cast<float>(index / kEmoteColumns);
  WidgetBuilder::Place(button.gameObject(), Anchor::TopLeft, {column * kCell, -row * kCell}, {kControl, kControl});
  return button;
}

// A hidden marker object, shown by the HUD's rules.
engine::GameObject& HiddenPanel(engine::GameObject& parent, const char* name) {
  engine::GameObject& panel = WidgetBuilder::Panel(parent, name);
  panel.SetActive(false);
  return panel;
}

// A red dot: a red picture in the top right corner of its button, hidden
// until the HUD's rule shows it. It only decorates: the button keeps the touch.
constexpr float kDot = 26;
constexpr float kDotInset = 4;
engine::GameObject& RedDot(engine::GameObject& root, const char* button, const char* name) {
  engine::GameObject& under = root.transform().Find(button)->gameObject();
  engine::ui::Image& dot = WidgetBuilder::Decoration(under, name);
  dot.set_color(engine::Color(0.9f, 0.1f, 0.1f));
  WidgetBuilder::Place(dot.gameObject(), Anchor::TopRight, {-kDotInset, -kDotInset}, {kDot, kDot});
  dot.gameObject().SetActive(false);
  return dot.gameObject();
}

// The emoticon panel: drawn below its button in the lower row, its left
// edge under the button's, clear of the quests on the left and of the
// middle of the screen; its back takes the touches inside it.
constexpr engine::Vector2 kEmoticonPanel{360, 240};
engine::GameObject& EmoticonPanel(engine::GameObject& root, const char* button) {
  const auto& placed = WidgetBuilder::Rect(root.transform().Find(button)->gameObject());
  engine::GameObject& panel = HiddenPanel(root, "_obj_Emoticon");
  panel.AddComponent<engine::ui::Image>().set_color(engine::Color(0, 0, 0, 0.6f));
  const engine::Vector2 at = placed.anchoredPosition();
  WidgetBuilder::Place(panel, Anchor::Top,
                       {at.x - kControl / 2 + kEmoticonPanel.x / 2, at.y - kControl - (kCell - kControl)},
                       kEmoticonPanel);
  return panel;
}

// A world chat line from the player, stamped with where the own avatar
// stands; without an avatar there is no position to send, so nothing goes.
void SendChat(const std::string& msg) {
  if (!GameManager::WorldActorMgr::Exists()) return;
  const World::WorldActorClient* actor = GameManager::WorldActorMgr::Instance().world_user_actor;
  if (actor == nullptr) return;
  const PlayerData& player = PlayerData::Instance();
  const Shared::Vector3& at = actor->curr_pos;
  net::NetProtocolMgr::Instance().ChatSend(Shared::Chat_MsgReq(player.id, player.nick, msg, at.x, at.y, at.z));
}

void RaiseAnimation(ActorAni ani) {
  CommandInfo command;
  command.command_type = brenn::system::CMD_ANIMATION_PLAY;
  command.param_1 = static_cast<std::int64_t>(ani);
  command.param_2 = -1;
  CommandMgr::Instance().Invoke(command);
}

engine::DateTime UtcNowOf() { return engine::Engine::Current().clock().UtcNow(); }

// The gauge's fill; a maximum of 0 (no stats yet) is an empty gauge, not NaN.
float EnergyShare(float now, float max) { return max > 0 ? now / max : 0.0f; }

}  // namespace

void Game_Hud::Build(engine::GameObject& root) {
  auto& hud = root.AddComponent<Game_Hud>();
  const engine::Handle<Game_Hud> self(&hud);
  using WB = WidgetBuilder;

  // The left column: the profile, the energy, the purses' and the event
  // quest's buttons, the quests; the chat in the corner below.
  hud._Gamem_Hud_Profile = &Game_Hud_Profile::Build(root);
  WB::Place(hud._Gamem_Hud_Profile->gameObject(), Anchor::TopLeft, {kInset, -kMargin}, Game_Hud_Profile::kSize);
  hud._chatLayer = &Game_Hud_ChatLayer::Build(root);
  WB::Place(hud._chatLayer->gameObject(), Anchor::BottomLeft, {kInset, kMargin}, Game_Hud_ChatLayer::kSize);

  constexpr float kEnergyTop = -(kMargin + Game_Hud_Profile::kSize.y + 15);
  hud._imgPowEnergy = &WB::Decoration(root, "_imgPowEnergy");
  WB::Place(hud._imgPowEnergy->gameObject(), Anchor::TopLeft, {kInset, kEnergyTop - 22}, {190, 36});
  hud._imgPowEnergy->set_fillMethod(engine::ui::Image::FillMethod::Horizontal);
  hud._txtPowEnergy = &WB::Text(root, "_txtPowEnergy");
  WB::Place(hud._txtPowEnergy->gameObject(), Anchor::TopLeft, {kInset, kEnergyTop - 22}, {190, 36});
  hud._btnPowerEnergyShot = &WB::Button(root, "_btnPowerEnergyShot");
  WB::Place(hud._btnPowerEnergyShot->gameObject(), Anchor::TopLeft, {kInset + 200, kEnergyTop}, {kControl, kControl});
  hud.game_Hud_Energy = &root.AddComponent<Common::Game_Hud_Energy>();

  constexpr float kButtonsTop = kEnergyTop - kCell;
  engine::ui::Button& goodsButton = WB::Button(root, "_img_GoodsButton");
  WB::Place(goodsButton.gameObject(), Anchor::TopLeft, {kInset, kButtonsTop}, {kControl, kControl});
  hud._img_GoodsButton = goodsButton.GetComponent<engine::ui::Image>();
  Bind(goodsButton, self, &Game_Hud::OnClickGoodsButton);
  hud._btnIDCardEvent = &WB::Button(root, "_btnIDCardEvent");
  WB::Place(hud._btnIDCardEvent->gameObject(), Anchor::TopLeft, {kInset + kCell, kButtonsTop}, {kControl, kControl});
  hud._btnIDCardEvent->onClick.Add([self] {
    if (self) self->OnClickIDCardEvent();
  });

  engine::GameObject& quests = WB::Panel(root, "obj_HUDQuests");
  WB::Place(quests, Anchor::TopLeft, {kInset, kButtonsTop - kCell - 10}, {HUDQuestItem::kSize.x, 0});
  WB::Rows(quests, ListAxis::Vertical, 6);
  for (int row = 0; row < kHUDQuestRows; ++row) {
    hud.HUDQuests.emplace_back(&HUDQuestItem::Build(quests, "HUDQuestItem_" + std::to_string(row)));
  }

  // The right column: the mini-map, the camera's switch and zoom, the
  // contest's button.
  constexpr float kMapSize = 260;
  engine::GameObject& frame = WB::Panel(root, "obj_MiniMapFrame");
  WB::Place(frame, Anchor::TopRight, {-kInset, -kMargin}, {kMapSize, kMapSize});
  frame.AddComponent<engine::ui::RectMask2D>();  // the map moves under the frame
  hud._miniMap = RectOf(WB::Decoration(frame, "_miniMap").gameObject());
  hud._miniMap->set_sizeDelta({kMapSize * 4, kMapSize * 4});
  hud._miniMark = RectOf(WB::Decoration(frame, "_miniMark").gameObject());
  hud._miniMark->set_sizeDelta({40, 40});
  hud._btnMiniMap = &WB::Button(frame, "_btnMiniMap");
  WB::Stretch(hud._btnMiniMap->gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  // Clear to see through: the map shows, the button takes the touch.
  hud._btnMiniMap->GetComponent<engine::ui::Image>()->set_color(engine::Color::clear());

  constexpr float kCameraTop = -(kMargin + kMapSize + 20);
  engine::GameObject& zoom = WB::Panel(root, "zoom_Toggle");
  WB::Place(zoom, Anchor::TopRight, {-kInset, kCameraTop}, {kControl, kControl});
  zoom.AddComponent<engine::ui::Image>();
  hud.zoom_Toggle = &zoom.AddComponent<engine::ui::Toggle>();
  hud.zoom_Toggle->onValueChanged.Add([self](bool on) {
    if (self) self->OnClickCamera(on);
  });
  engine::ui::Button& fish = WB::Button(root, "_obj_FishButton");
  WB::Place(fish.gameObject(), Anchor::TopRight, {-kInset - kCell, kCameraTop}, {kControl, kControl});
  fish.gameObject().SetActive(false);
  hud._obj_FishButton = &fish.gameObject();
  Bind(fish, self, &Game_Hud::OnClickFishTournament);
  engine::GameObject& slider = WB::Panel(root, "_sliderZoom");
  WB::Place(slider, Anchor::TopRight, {-kInset, kCameraTop - kCell - 10}, {kMapSize, 60});
  // Its track: what a finger presses and drags.
  slider.AddComponent<engine::ui::Image>();
  hud._sliderZoom = &slider.AddComponent<engine::ui::Slider>();
  hud._sliderZoom->onValueChanged.Add([self](float) {
    if (self) self->ChangeZoomSlide();
  });

  // The emote layers open one at a time, in a grid in the bottom right corner.
  // The animations' layer has the random dance after its own buttons.
  const auto emotes = [&](const char* name, std::span<const Action> buttons, std::size_t count) -> engine::GameObject& {
    engine::GameObject& panel = HiddenPanel(root, name);
    const std::size_t rows = (count + kEmoteColumns - 1) / kEmoteColumns;
    WB::Place(panel, Anchor::BottomRight, {-kInset, kMargin},
              {kEmoteColumns * kCell - (kCell - kControl), static_cast<float>(rows) * kCell - (kCell - kControl)});
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      Bind(CellButton(panel, buttons[i].button, i), self, buttons[i].call);
    }
    return panel;
  };
  hud._objFaceEmotionsLayer = &emotes("_objFaceEmotionsLayer", kFaces, std::size(kFaces));
  hud._objAnimationLayer = &emotes("_objAnimationLayer", kAnimations, std::size(kAnimations) + 1);
  Bind(CellButton(*hud._objAnimationLayer, "btn_RandomDance", std::size(kAnimations)), self,
       &Game_Hud::OnClickRandomDance);

  for (std::size_t i = 0; i < std::size(kActions); ++i) {
    Bind(RowButton(root, kActions[i].button, i), self, kActions[i].call);
  }
  hud._obj_Quest_Reddot = &RedDot(root, "btn_QuestViewOn", "_obj_Quest_Reddot");
  hud._obj_MailBox_Reddot = &RedDot(root, "btn_MailBox", "_obj_MailBox_Reddot");
  hud._obj_FriendChat_Reddot = &RedDot(root, "btn_FriendChat", "_obj_FriendChat_Reddot");
  hud._obj_Friend_Reddot = &RedDot(root, "btn_Friend", "_obj_Friend_Reddot");
  hud._obj_Emoticon = &EmoticonPanel(root, "btn_Emoticon");

  // Over every other control while shown: the purses, closed by a touch
  // anywhere around them, and the full map with its own way back.
  engine::GameObject& goodsPopup = HiddenPanel(root, "_obj_GoodsPopup");
  WB::Stretch(goodsPopup, Anchor::BottomLeft, Anchor::TopRight);
  hud._obj_GoodsPopup = &goodsPopup;
  engine::ui::Button& goodsBack = WB::Button(goodsPopup, "btn_GoodsBg");
  WB::Stretch(goodsBack.gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  goodsBack.GetComponent<engine::ui::Image>()->set_color(engine::Color::clear());
  Bind(goodsBack, self, &Game_Hud::OnClickGoodsBgButton);
  hud._goods_Layer = &Game_Hud_Goods::Build(goodsPopup);
  WB::Place(hud._goods_Layer->gameObject(), Anchor::TopLeft, {kInset + kCell, kButtonsTop}, Game_Hud_Goods::kSize);

  engine::GameObject& fullMap = HiddenPanel(root, "_objFullMap");
  WB::Stretch(fullMap, Anchor::BottomLeft, Anchor::TopRight);
  fullMap.AddComponent<engine::ui::Image>();  // the map's back takes every touch behind it
  hud._objFullMap = &fullMap;
  if (World::TownScreens::buildFullMap) World::TownScreens::buildFullMap(fullMap);
  hud._mapMark = RectOf(WB::Decoration(fullMap, "_mapMark").gameObject());
  hud._mapMark->set_sizeDelta({40, 40});
  hud._btnMiniMapBack = &WB::Button(fullMap, "_btnMiniMapBack");
  WB::Place(hud._btnMiniMapBack->gameObject(), Anchor::TopRight, {-kInset, -kMargin}, {90, 90});
}

void Game_Hud::Awake() {
  if (!inst) inst = this;
}

void Game_Hud::OnDestroy() {
  CommandMgr::Instance().RemoveListener(this, ListenerKey());
  if (inst == this) inst.reset();
}

void Game_Hud::SetInit() {
  UiBase::SetInit();
  auto& bus = CommandMgr::Instance();
  bus.RemoveListener(this, ListenerKey());
  bus.AddListener({this, ListenerKey(), [self = engine::Handle<Game_Hud>(this)](const CommandInfo& cmd) {
                     if (self) self->CommandEventCallBack(cmd);
                   }});
  _imgPowEnergy->set_fillAmount(1);
  _chatLayer->Setint(SendChat);
  const engine::Handle<Game_Hud> self(this);
  Bind(*_btnMiniMap, self, &Game_Hud::ShowFullMap);
  Bind(*_btnMiniMapBack, self, &Game_Hud::CloseFullMap);
  Bind(*_btnPowerEnergyShot, self, &Game_Hud::OpenEnergyChargePopup);
  // A reopened HUD starts without the rows of its last opening; the quest-men fill them again.
  for (const engine::Handle<HUDQuestItem>& row : HUDQuests) {
    if (row) row->SetObjActive(false);
  }

  PlayerData& player = PlayerData::Instance();
  player.allow_Zoom_View = prefs::PlayerPrefs::GetInt(kCameraSetKey, 1) == 1;
  zoom_Toggle->SetIsOnWithoutNotify(player.allow_Zoom_View);
  SetMailBoxReddot();
  // Both event kinds write the one button, so the contest decides.
  for (const auto type : {Shared::eEventType::WinterFishing, Shared::eEventType::FishingContest}) {
    _obj_FishButton->SetActive(player.GetEventPeriod(type));
  }
}

void Game_Hud::BackEvent() {
  for (const engine::Handle<UiBase>* screen : {&_UI_Inventory, &_UI_QuestMain, &_UI_Situation}) {
    if (*screen && (*screen)->gameObject().activeInHierarchy()) {
      (*screen)->BackEvent();
      return;
    }
  }
  if (_objFullMap->activeSelf()) {
    CloseFullMap();
  } else if (_uiRoot) {
    _uiRoot->ShowExitPop();
  }
}

void Game_Hud::ClearUi() { CommandMgr::Instance().RemoveListener(this, ListenerKey()); }

void Game_Hud::SendChatMessage(const Chat_Msg& msg) {
  Game_Hud_ChatLayer::AddChatData(msg);
  _chatLayer->DrawChatUI(msg);
}

void Game_Hud::SetHUDQuest(const Shared::quest_spec& quest, const Shared::QuestMan_Data& qman) {
  for (const engine::Handle<HUDQuestItem>& row : HUDQuests) {
    if (!row) continue;
    if (!row->IsShown()) {
      row->SetObjActive(true);
      row->SetItem(quest, qman);
      return;
    }
    if (row->current_Quest_Man && row->current_Quest_Man->qman_no == qman.qman_no) {
      row->SetItem(quest, qman);
      return;
    }
  }
}

void Game_Hud::RemoveHUDQuest(const Shared::QuestMan_Data& qman) {
  for (const engine::Handle<HUDQuestItem>& row : HUDQuests) {
    if (row && row->IsShown() && row->current_Quest_Man && row->current_Quest_Man->qman_no == qman.qman_no) {
      row->RemoveItem();
      return;
    }
  }
}

void Game_Hud::SetMailBoxReddot() {
  const auto& mail = PlayerData::Instance().mail_info;
  _obj_MailBox_Reddot->SetActive(mail && mail->is_new_mail != 0);
}

void Game_Hud::SetEventQuestState() {
  if (!PlayerData::Instance()._myIDCard) return;
  _btnIDCardEvent->gameObject().SetActive(false);
  _Gamem_Hud_Profile->SetLvBackSprite();
}

void Game_Hud::CommandEventCallBack(const CommandInfo& cmd) {
  if (cmd.command_type != brenn::system::CMD_ENERGY_UPDATE) return;
  if (cmd.param_1 == 0) {
    _fNowEnergy = cmd.param_3;
  } else if (cmd.param_1 == 1) {
    _fMaxEnergy = cmd.param_4;
    _fNowEnergy = cmd.param_3;
  }
  if (_uiRoot) {
    const bool inField = PlayerData::Instance().actor_stat.room_type == Shared::eRoomtype::Field;
    if (EnergyShare(_fNowEnergy, _fMaxEnergy) <= kEnergyAlarmShare && inField) {
      _uiRoot->OnWarringToast(TextOf("Toastmessage_Energyalarm"));
    } else {
      _uiRoot->OffWarringToast();
    }
  }
  SetEnergy(_fNowEnergy, _fMaxEnergy);
}

void Game_Hud::SetEnergy(float now, float max) {
  if (now < 0) now = 0;
  _imgPowEnergy->set_fillAmount(EnergyShare(now, max));
  _txtPowEnergy->set_text(Util::StringFormat::Format("{0} / {1}", static_cast<std::int64_t>(std::ceil(now)),
                                                     static_cast<std::int64_t>(std::ceil(max))));
}

void Game_Hud::PlayEmote(ActorAni ani) { RaiseAnimation(ani); }

void Game_Hud::OnClickRandomDance() {
  constexpr int kFirst = static_cast<int>(ActorAni::DANCE1);
  constexpr int kLast = static_cast<int>(ActorAni::DANCE3);
  RaiseAnimation(static_cast<ActorAni>(_random_Dance.Range(kFirst, kLast + 1)));
}

void Game_Hud::OnClickOnOffEmotion() {
  const bool open = !_objFaceEmotionsLayer->activeSelf();
  _objFaceEmotionsLayer->SetActive(open);
  if (open) _objAnimationLayer->SetActive(false);
}

void Game_Hud::OnClickOnOffAnimation() {
  const bool open = !_objAnimationLayer->activeSelf();
  _objAnimationLayer->SetActive(open);
  if (open) _objFaceEmotionsLayer->SetActive(false);
}

void Game_Hud::OnClickEmoticonBtn() { _obj_Emoticon->SetActive(!_obj_Emoticon->activeSelf()); }

void Game_Hud::OpenRemembered(engine::Handle<UiBase>& screen, Ui_Type type, bool popupLayer) {
  PlaySoundButtonClick();
  if (!screen && _uiRoot) {
    screen = popupLayer ? _uiRoot->UiOpen(type, _uiRoot->GetParent(E_Ui_Root::E_Ui_Root_Popup))
                        : _uiRoot->GetOpenUi(type);
  }
  if (screen) screen->OpenUi();
}

void Game_Hud::OpenScreen(Ui_Type type) {
  if (_uiRoot) _uiRoot->GetOpenUi(type);
}

void Game_Hud::OnClickQuestViewOn() { OpenRemembered(_UI_QuestMain, Ui_Type::Ui_QuestMain, true); }

void Game_Hud::OnClickIDCardEvent() {
  PlaySoundButtonClick();
  if (_uiRoot) _uiRoot->UiOpen(Ui_Type::Ui_Event_Quest, _uiRoot->GetParent(E_Ui_Root::E_Ui_Root_Popup));
}

void Game_Hud::OnClickExchangeViewOn() { OpenRemembered(_UI_Situation, Ui_Type::Ui_Quest_Situation, false); }

void Game_Hud::OnClickInventoryViewOn() { OpenRemembered(_UI_Inventory, Ui_Type::Ui_Inven, false); }

void Game_Hud::OnClickMailBox() {
  PlaySoundButtonClick();
  OpenScreen(Ui_Type::Ui_MailBox);
}

void Game_Hud::OnClickGuideBtn() {
  PlaySoundButtonClick();
  OpenScreen(Ui_Type::UI_Guide);
}

// The friend screens are built above the world; without them the buttons do nothing.
void Game_Hud::OnClickFirendButton() {
  if (!World::FriendScreens::openFriendUI) return;
  PlaySoundButtonClick();
  World::FriendScreens::openFriendUI({});
  GameManager::AdBrixManager::Instance().SendFriendClickHUD();
}

void Game_Hud::OnClickFirendChatButton() {
  if (!World::FriendScreens::openFriendChat) return;
  PlaySoundButtonClick();
  World::FriendScreens::openFriendChat(-1);
  PlayerData::Instance().UpdateFriendChatReddot();
  GameManager::AdBrixManager::Instance().SendFriendClickHUDChat();
}

void Game_Hud::OnClickTradeButton() {
  PlaySoundButtonClick();
  OpenScreen(Ui_Type::UI_Trade);
}

void Game_Hud::OpenEnergyChargePopup() {
  if (!_uiRoot) return;
  auto* cost = _uiRoot->GetOpenUi<Common::PopCost>(Ui_Type::UI_PopCost);
  if (cost == nullptr) return;
  const engine::Handle<Common::Game_Hud_Energy> energy = game_Hud_Energy;
  cost->SetData(Common::PopCostData(
      Shared::GoodsData(PlayerData::kRocks, Common::Game_Hud_Energy::GetEnergeChargeItemPrice(), UtcNowOf()),
      "Popup_Energy_Message_1", "Popup_Energy_Title", "Popup_Energy_Complete_Button_Ok",
      [energy] {
        if (energy) energy->ConfirmEnergeCharge();
      },
      false));
}

void Game_Hud::OnClickFishTournament() {
  if (!PlayerData::Instance().GetEventPeriod(Shared::eEventType::FishingContest)) {
    if (_uiRoot) _uiRoot->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("popup_not_winter_fish_period"));
    return;
  }
  PlaySoundButtonClick();
  if (_uiRoot) _uiRoot->OpenUi(Ui_Type::UI_FishTournament);
}

void Game_Hud::OnClickPhotoMode() {
  if (_uiRoot) _uiRoot->UiOpen(Ui_Type::UI_PhotoMode);
}

void Game_Hud::ShowProfileInfo() { OpenScreen(Ui_Type::Ui_Popup_Option_New); }

void Game_Hud::ShowSetting() { OpenScreen(Ui_Type::Ui_Popup_Setting); }

void Game_Hud::ShowSelectTown() { OpenScreen(Ui_Type::Ui_Town_Select_Map); }

// The community page is a setting of the build.
void Game_Hud::OnClickCafe() {
  const Data::GameSetMgr* settings = Data::GameSetMgr::Instance();
  zarvo::vrell::Common::WebViewCtr::Instance().ShowWebviewUrl(settings ? settings->cafeUrl
                                                                       : std::string(Data::GameSetMgr::kDefaultCafeUrl));
}

void Game_Hud::ConnectTownInfo() {
  CommandInfo command;
  command.command_type = brenn::system::CMD_GO_HOME;
  CommandMgr::Instance().Invoke(command);
}

void Game_Hud::ConnectNFT_IDCard_MakeReq() {
  if (!Network::HttpClient::client) return;
  Shared::Nft_IDCard_MakeReq req;
  req.usn = PlayerData::Instance().id;
  Network::HttpClient::client->Post<Shared::Nft_IDCard_MakeReq, Shared::Nft_IDCard_MakeAck>(
      std::move(req), [](const std::string&, Shared::Nft_IDCard_MakeAck& ack, Shared::HttpActionResult&) {
        if (ack.error != Shared::eError::None) return;
        PlayerData& player = PlayerData::Instance();
        if (player._myIDCard) {
          const std::string state = ack.state.value_or("");
          player._myIDCard->nft_state = state.empty() ? "01" : state;
        }
        player.IDCardKeyWorld = ack.keyword.value_or("");
      });
}

void Game_Hud::OnClickCamera(bool on) {
  PlaySoundButtonClick();
  if (_uiRoot) _uiRoot->ShowToast(TextOf(on ? "camera_manual_set" : "camera_auto_set"));
  prefs::PlayerPrefs::SetInt(kCameraSetKey, on ? 1 : 0);
  prefs::PlayerPrefs::Save();
  PlayerData::Instance().allow_Zoom_View = on;
  if (World::CameraControl* camera = GameManager::GameStateWorld::WorldCamera()) camera->OnControllerAutoOnOff(!on);
}

void Game_Hud::ChangeZoomSlide() {
  if (World::CameraControl* camera = GameManager::GameStateWorld::WorldCamera()) camera->MoveZoom(_sliderZoom->value());
}

void Game_Hud::OnClickGoodsButton() {
  _obj_GoodsPopup->SetActive(true);
  _goods_Layer->SetDatas();
  _img_GoodsButton->set_sprite(_spr_GoodsUp);
}

void Game_Hud::OnClickGoodsBgButton() {
  _img_GoodsButton->set_sprite(_spr_GoodsDown);
  _obj_GoodsPopup->SetActive(false);
}

void Game_Hud::Update() {
  if (!GameManager::WorldActorMgr::Exists()) return;
  const World::WorldActorClient* actor = GameManager::WorldActorMgr::Instance().world_user_actor;
  if (actor == nullptr || !actor->actor_form) return;
  const engine::Vector2 under(-actor->curr_pos.x, -actor->curr_pos.z);
  if (_objFullMap->activeSelf()) {
    _mapMark->set_anchoredPosition(under);
    return;
  }
  _miniMap->set_anchoredPosition(under);
  const float yaw = actor->actor_form->transform().eulerAngles().y;
  _miniMark->set_localEulerAngles({0, 0, -(180 - yaw)});
}

}  // namespace zarvo::vrell::Ui
