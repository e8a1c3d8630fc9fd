/*
 * Runs a visit to a fishing hole, from the choice of a hook through the timed ring game to the
 * fish shown one by one. InitData takes the server's entry reply, and SetPhaseActivation moves
 * between the choice, the game and the result, showing one layer at a time. A start request leads
 * to OnStartAck, which places the fish and starts the cursor; rings are judged here and hits sent,
 * while the catch comes separately through SetResultData. Tweens, delayed calls and the stay
 * number are shared state that CloseLayer must settle, so nothing from one visit acts on the next.
 */
#include "src/fishing/ui_fishing_hole.h"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/collider_2d.h"
#include "platform/engine/engine.h"
#include "platform/engine/material.h"
#include "platform/engine/rigidbody.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/tween/ease.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/value_tweener.h"
#include "src/analytics/ad_brix_manager.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/sound_manager.h"
#include "src/core/string_format.h"
#include "src/data/client_table.h"
#include "src/data/config_data.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/fishing/fish_collider_check.h"
#include "src/fishing/fishing_layout.h"
#include "src/fishing/fishing_sender.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/broadcast_manager.h"
#include "src/ui/e_ui_popup_kind.h"
#include "src/ui/pop_effect.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/world/game_state_world.h"

namespace zarvo::vrell::Ui::Common {

namespace {

using Player::PlayerData;
using Phase = UIFishingHole::FishingHolePhase;

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }
engine::DateTime UtcNow() { return engine::Engine::Current().clock().UtcNow(); }

// Null when the registry or the table is absent, so each caller brings its own fallback. The row
// belongs to the table and is not to be freed.
const Shared::config_spec* Config() {
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  const auto table = registry ? registry->Get<Table::ConfigTable>() : nullptr;
  return table ? table->Spec() : nullptr;
}

const Shared::item_spec* ItemRow(std::uint32_t id) {
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  const auto table = registry ? registry->Get<Table::ItemTable>() : nullptr;
  return table ? table->TryGet(id) : nullptr;
}

void SetText(const engine::Handle<engine::ui::Text>& text, std::string value) {
  if (text) text->set_text(std::move(value));
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

// Both ends of the block belong to it. Without config data the season counts as open.
bool InClosedSeason() {
  const auto& config = Table::TableMgr::Instance().configData;
  const engine::DateTime now = UtcNow();
  return config && config->timeWinterFishingBlockStart <= now && now <= config->timeWinterFishingBlockEnd;
}

void PlayEffect(const char* name) {
  GameManager::SoundManager::Instance().PlayOneShot(zarvo::vrell::Common::SoundType_Effect, name, 1);
}

engine::GameObject* WorldCameraObject() {
  World::CameraControl* camera = GameManager::GameStateWorld::WorldCamera();
  return camera ? camera->cameraObject() : nullptr;
}

void SetWorldCamera(bool on) {
  if (engine::GameObject* camera = WorldCameraObject()) camera->SetActive(on);
}

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, bool active = true) {
  engine::GameObject& object = WidgetBuilder::Panel(parent, name);
  object.SetActive(active);
  return object;
}

// A part of the screen that fills it, shown by the phase.
engine::GameObject& Layer(engine::GameObject& parent, const std::string& name, bool active = true) {
  engine::GameObject& object = WidgetBuilder::FullPanel(parent, name);
  object.SetActive(active);
  return object;
}

}  // namespace

void UIFishingHole::Build(engine::GameObject& root) {
  using namespace FishingLayout;
  // The hole hides the HUD and stands over the world: its back takes every
  // touch that none of its controls takes.
  FillScreen(root, true);
  // The component is added before the widgets, as the controls and the fish need a handle to it
  // while they are built.
  auto& hole = root.AddComponent<UIFishingHole>();
  const engine::Handle<UIFishingHole> self(&hole);
  hole._txt_Title = &WidgetBuilder::Text(root, "_txt_Title");
  WidgetBuilder::Place(hole._txt_Title->gameObject(), Anchor::Top, {0, -kEnd}, {800, 90});
  hole._obj_Light = &Child(root, "_obj_Light");
  hole._fishingHole_3D = &Child(root, "FishingHole_3D").AddComponent<FishingHole_3D>();
  engine::GameObject& view = hole._fishingHole_3D->gameObject();
  for (int i = 1; i <= 3; ++i) {
    hole._fishingHole_3D->_obj_Bg.emplace_back(&Child(view, "Bg_" + std::to_string(i), false));
    hole._fishingHole_3D->_obj_Water.emplace_back(&Child(view, "Water_" + std::to_string(i), false));
    engine::GameObject& wave = Child(view, "Wave_" + std::to_string(i));
    auto& renderer = wave.AddComponent<engine::MeshRenderer>();
    // Each wave gets a material object of its own, so a change made to one wave's material does
    // not show on the other two.
    renderer.set_sharedMaterial(std::make_shared<engine::Material>("Wave_" + std::to_string(i)));
    hole._fishingHole_3D->_MR_Wave.emplace_back(&renderer);
    // Speed and height grow with the number: 0.5, 1.0 and 1.5 for the speed, 0.2, 0.4 and 0.6 for
    // the height. Both lists run parallel to _MR_Wave.
    hole._fishingHole_3D->_wave_Speed.push_back(0.5f * static_cast<float>(i));
    hole._fishingHole_3D->_wave_Hight.push_back(0.2f * static_cast<float>(i));
  }
  hole._fishingHole_3D->_obj_Ice_Bg = &Child(view, "Ice_Bg", false);

  // The hook choice: the fish point and the games of the day in the top left
  // corner, the count-down under the title, a card for each hook side by
  // side with its button at its foot, the way out in the top right corner.
  engine::GameObject& choice = Layer(root, "_obj_FishingHole");
  hole._obj_FishingHole = &choice;
  const auto text = [&](const char* name, engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size) {
    engine::ui::Text& label = WidgetBuilder::Text(choice, name);
    WidgetBuilder::Place(label.gameObject(), anchor, at, size);
    return &label;
  };
  hole._txt_Fish_Stat = text("_txt_Fish_Stat", Anchor::TopLeft, {kSide, -kEnd}, {520, 60});
  hole._txt_Rejection_Count = text("_txt_Rejection_Count", Anchor::Top, {0, -(kEnd + 100)}, {200, 80});
  hole._txt_remain_Fishing = text("_txt_remain_Fishing", Anchor::TopLeft, {kSide, -(kEnd + 70)}, {520, 60});
  // Lays out one hook's card around the centre x and stores its widgets through the handle
  // references. With x at -340 the title, 560 wide, spans -620 to -60 and that of the other card
  // 60 to 620, so the two stay 120 apart.
  const auto card = [&](const std::string& hook, float x, engine::Handle<engine::ui::Image>& icon,
                        engine::Handle<engine::ui::Text>& title, engine::Handle<engine::ui::Text>& desc,
                        engine::Handle<engine::ui::Text>& have, engine::Handle<engine::ui::Text>& use) {
    icon = &WidgetBuilder::Decoration(choice, "_img_" + hook + "_Icon");
    WidgetBuilder::Place(icon->gameObject(), Anchor::Centre, {x, 180}, {200, 200});
    title = text(("_txt_" + hook + "_Title").c_str(), Anchor::Centre, {x, 40}, {560, 60});
    desc = text(("_txt_" + hook + "_Desc").c_str(), Anchor::Centre, {x, -40}, {560, 90});
    have = text(("_txt_" + hook + "_Have").c_str(), Anchor::Centre, {x - 140, -130}, {260, 60});
    use = text(("_txt_" + hook + "_Use").c_str(), Anchor::Centre, {x + 140, -130}, {260, 60});
  };
  constexpr float kCard = 340;
  card("CommonHook", -kCard, hole._img_CommonHook_Icon, hole._txt_CommonHook_Title, hole._txt_CommonHook_Desc,
       hole._txt_CommonHook_Have, hole._txt_CommonHook_Use);
  card("GoldHook", kCard, hole._img_GoldHook_Icon, hole._txt_GoldHook_Title, hole._txt_GoldHook_Desc,
       hole._txt_GoldHook_Have, hole._txt_GoldHook_Use);
  engine::ui::Button& common = WidgetBuilder::Button(choice, "_btn_CommonHook");
  WidgetBuilder::Place(common.gameObject(), Anchor::Centre, {-kCard, -260}, kWide);
  common.onClick.Add([self] {
    if (self) self->OnClickFishingStartButton(0);
  });
  engine::ui::Button& gold = WidgetBuilder::Button(choice, "_btn_GoldHook");
  WidgetBuilder::Place(gold.gameObject(), Anchor::Centre, {kCard, -260}, kWide);
  gold.onClick.Add([self] {
    if (self) self->OnClickFishingStartButton(1);
  });
  engine::ui::Button& close = WidgetBuilder::Button(choice, "_btn_Close");
  TopRight(close.gameObject());
  close.onClick.Add([self] {
    if (self) self->OnClickForceQuit();
  });

  // The game: the fish line along the top, the cursor running it from its
  // left end; the catch count in the top left corner; the ring in the
  // middle, its target the size of the ring at its start; the wait panel,
  // tapped anywhere.
  engine::GameObject& game = Layer(root, "_obj_Fishing", false);
  hole._obj_Fishing = &game;
  engine::GameObject& line = Child(game, "FishLine");
  WidgetBuilder::Place(line, Anchor::Top, {0, -(kEnd + 120)}, {1300, 80});
  // Both anchors sit at the left end of the line, so a mark's anchored x is its distance from
  // there. The cursor and the fish share this origin; otherwise the cursor would meet a fish at
  // the wrong moment.
  const auto onTheLine = [](engine::GameObject& mark, engine::Vector2 size) {
    engine::ui::RectTransform& rect = WidgetBuilder::Rect(mark);
    rect.set_anchorMin(Anchor::Left);
    rect.set_anchorMax(Anchor::Left);
    rect.set_sizeDelta(size);
  };
  engine::GameObject& cursor = Child(line, "_rect_Cursor");
  onTheLine(cursor, {8, 80});
  hole._rect_Cursor = cursor.GetComponent<engine::ui::RectTransform>();
  auto& cursorTrigger = cursor.AddComponent<engine::BoxCollider2D>();
  cursorTrigger.set_isTrigger(true);
  cursorTrigger.set_size({4, 40});
  // The cursor carries the body and the fish only triggers, so a meeting of the two has one moving
  // body in it.
  cursor.AddComponent<engine::Rigidbody2D>();
  for (int i = 0; i < kFishImages; ++i) {
    engine::GameObject& fish = Child(line, "Fish_" + std::to_string(i + 1), false);
    onTheLine(fish, {40, 40});
    hole._List_Fishs.emplace_back(fish.GetComponent<engine::ui::RectTransform>());
    auto& trigger = fish.AddComponent<engine::BoxCollider2D>();
    trigger.set_isTrigger(true);
    trigger.set_size({40, 40});
    auto& check = fish.AddComponent<FishColliderCheck>();
    check.uIFishing = self;
    // Counted from 0, the same index as in _List_Fishs and in the lists of success and fail marks
    // filled beside it. The server's fish numbers count from 1.
    check._Fish_Num = i;
    hole._List_Suc_Fishs.emplace_back(&Child(fish, "Suc", false));
    hole._List_Fail_Fishs.emplace_back(&Child(fish, "Fail", false));
  }
  hole._txt_SuccessCnt = &WidgetBuilder::Text(game, "_txt_SuccessCnt");
  WidgetBuilder::Place(hole._txt_SuccessCnt->gameObject(), Anchor::TopLeft, {kSide, -kEnd}, {200, 100});
  hole._obj_Success = &Child(game, "_obj_Success");
  WidgetBuilder::Place(*hole._obj_Success, Anchor::TopLeft, {kSide + 220, -kEnd}, {100, 100});
  hole._obj_Goal = &Child(game, "_obj_Goal");
  WidgetBuilder::Place(*hole._obj_Goal, Anchor::TopLeft, {kSide + 340, -kEnd}, {100, 100});
  hole._ani = &game.AddComponent<engine::Animator>();
  engine::GameObject& ring = Child(game, "_obj_RingPanel", false);
  WidgetBuilder::Place(ring, Anchor::Centre, {0, -80}, {520, 520});
  hole._obj_RingPanel = &ring;
  hole._btn_Hit = &WidgetBuilder::Button(ring, "_btn_Hit");
  WidgetBuilder::Stretch(hole._btn_Hit->gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  hole._btn_Hit->onClick.Add([self] {
    if (self) self->OnClickRing();
  });
  // The ring shrinks over the target; only the target takes the tap.
  engine::GameObject& ringImage = Child(ring, "_trans_Ring");
  // At scale 1 the ring is 160 wide. StartRingTween begins at scale 3, that is 480, which still
  // fits the panel of 520.
  WidgetBuilder::Rect(ringImage).set_sizeDelta({160, 160});
  hole._trans_Ring = &ringImage.transform();
  hole._img_image_01 = &WidgetBuilder::Decoration(ringImage, "_img_image_01");
  hole._img_image_02 = &WidgetBuilder::Decoration(ringImage, "_img_image_02");
  hole._obj_Hit = &Child(ring, "_obj_Hit", false);
  hole._obj_Ready = &Child(ring, "_obj_Ready");
  engine::GameObject& wait = Layer(game, "_obj_WaitPanel", false);
  hole._obj_WaitPanel = &wait;
  hole._btn_WaitPanel = &WidgetBuilder::Button(wait, "_btn_WaitPanel");
  WidgetBuilder::Stretch(hole._btn_WaitPanel->gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  hole._btn_WaitPanel->onClick.Add([self] {
    if (self) self->OnClickWaitButton();
  });

  // The result over its grade's picture, which takes every touch behind it;
  // the finish at the foot.
  engine::GameObject& result = Layer(root, "_obj_ResultPanel", false);
  hole._obj_ResultPanel = &result;
  hole._img_Result_Bg = &WidgetBuilder::Backdrop(result, "_img_Result_Bg");
  hole._txt_Result_Suc_Cnt = &WidgetBuilder::Text(result, "_txt_Result_Suc_Cnt");
  WidgetBuilder::Place(hole._txt_Result_Suc_Cnt->gameObject(), Anchor::Centre, {0, 100}, {400, 120});
  hole._obj_Fish_Suc = &Child(result, "_obj_Fish_Suc", false);
  hole._obj_Fish_Fail = &Child(result, "_obj_Fish_Fail", false);
  hole._obj_Finish = &Child(result, "_obj_Finish");
  engine::ui::Button& finish = WidgetBuilder::Button(result, "_btn_Finish");
  WidgetBuilder::Place(finish.gameObject(), Anchor::Bottom, {0, kEnd + 40}, kWide);
  finish.onClick.Add([self] {
    if (self) self->OnClickFinishButton();
  });
  for (int i = 1; i <= 3; ++i) {
    // The names count from 1 but the list from 0: the first picture is entry 0, which SetFishData
    // reaches by taking 1 off the grade's BG.
    hole._spr_Grade.push_back(
        std::make_shared<engine::Sprite>("img_fish_result_bg_" + std::to_string(i), nullptr, engine::Rect()));
  }

  // The way out when the catch does not come, where the close was.
  engine::GameObject& exit = Layer(root, "_obj_ExitButton", false);
  hole._obj_ExitButton = &exit;
  engine::ui::Button& leave = WidgetBuilder::Button(exit, "_btn_Exit");
  TopRight(leave.gameObject());
  leave.onClick.Add([self] {
    if (self) self->OnClickCloseButtonWithReq();
  });
}

// The main HUD and the speech balloons go and come back together. SetInit hides them and
// CloseLayer shows them, so a way out that skipped CloseLayer would leave the world without both.
void UIFishingHole::ShowHud(bool show) {
  if (!_uiRoot) return;
  if (UiBase* hud = _uiRoot->UiGet(zarvo::vrell::Common::Ui_Type::Ui_MainHud)) hud->gameObject().SetActive(show);
  if (engine::GameObject* balloons = _uiRoot->uiTalkBokPool()) balloons->SetActive(show);
}

void UIFishingHole::SetInit() {
  UiBase::SetInit();
  ShowHud(false);
  BroadcastManager::Instance().HideBroadcastUI();
  ResetAll();
  // ResetAll does not cancel the result timer, so it is done here and in CloseLayer. The exchange
  // clears the stored id along with the cancel, and 0 means that no timer is pending.
  if (_wait_Invoke != 0) CancelInvoke(std::exchange(_wait_Invoke, 0));
}

// Opens the hole named by the server's reply. Without a reply, or with a building that is none of
// the four holes, the server is told of the exit and the screen closes.
void UIFishingHole::InitData(const Shared::Fishing_EnterAck* ack) {
  if (ack == nullptr) {
    ReqExit();
    CloseLayer();
    return;
  }
  // Stored before the building is judged, so that the exit request for an unknown one carries the
  // ids of this entry.
  _obj_id = ack->obj_id;
  _building_id = ack->building_id;
  const char* title = _building_id == _hole_East   ? "east_fishhole"
                      : _building_id == _hole_West ? "west_fishhole"
                      : _building_id == _hole_Cat  ? "cat_fishhole"
                      : _building_id == _hole_Ice  ? "ice_fishhole"
                                                   : nullptr;
  if (title == nullptr) {
    ReqExit();
    CloseLayer();
    return;
  }
  SetText(_txt_Title, TextOf(title));
  SetConfigData();
  SetPhaseActivation(Phase::UI_Hole);
  gameObject().SetActive(true);
}

void UIFishingHole::ReqExit() { Fishing::FishingSender::Instance().Send(Shared::Fishing_ExitReq(_obj_id, _building_id)); }

// A missing config and a play time of 0 both fall back to the built-in duration; a zero would
// leave the cursor no time to travel.
void UIFishingHole::SetConfigData() {
  const Shared::config_spec* config = Config();
  _fishing_Flow_Second = config && config->fishing_play_time != 0 ? config->fishing_play_time : _f_Flow_Second;
}

// Exactly the layer of the given phase is active afterwards; Phase::None would show none of the
// three. The choice and the game also get their setup here, while for the result only the layer
// changes.
void UIFishingHole::SetPhaseActivation(Phase phase) {
  _cur_Phase = phase;
  SetActive(_obj_FishingHole, phase == Phase::UI_Hole);
  SetActive(_obj_Fishing, phase == Phase::UI_Fishing);
  SetActive(_obj_ResultPanel, phase == Phase::UI_Result);
  switch (phase) {
    case Phase::UI_Hole: {
      // Daylight follows the local clock, unlike the UTC times sent to the server. The light is on
      // from 6:00 up to 17:59 and off from 18:00.
      const int hour = engine::Engine::Current().clock().Now().Hour();
      SetActive(_obj_Light, 6 <= hour && hour < 18);
      SetActive(_obj_RingPanel, false);
      _is_Received_Result = false;
      // Remembered before the game, so CheckFishGod can tell an achievement won during this visit
      // from one held before it.
      _is_Achieved_FishGod = PlayerData::Instance().GetFishGodAchievement();
      SetRemainData();
      SetHookData();
      SetRejection();
      break;
    }
    case Phase::UI_Fishing:
      // The world is not drawn by its camera during the game; StartResultWait turns it back on,
      // and CloseLayer does so for a game left early.
      SetWorldCamera(false);
      if (_uiRoot) _uiRoot->OffWarringToast();
      SetActive(_obj_WaitPanel, false);
      // Stays off until SetResultData has the catch, so a tap on the wait panel cannot open an
      // empty result.
      if (_btn_WaitPanel) _btn_WaitPanel->set_interactable(false);
      SetActive(_obj_ExitButton, false);
      StartFishing();
      break;
    default:
      break;
  }
}

void UIFishingHole::SetRemainData() {
  const Shared::config_spec* config = Config();
  SetText(_txt_remain_Fishing, Util::StringFormat::Format("{0} / {1}", PlayerData::Instance().GetTodayFishingCount(),
                                                          config ? config->fishing_max_cnt : 0));
}

// Adds up the avatar's own points, the whole part of the current fishing value and a bonus for the
// fishing god achievement. With 120 points and a current value of 7.9 the sum is 127 before the
// bonus. A missing avatar counts as 0.
std::int64_t UIFishingHole::GetFishStat() const {
  PlayerData& player = PlayerData::Instance();
  const Shared::AvatarData* avatar = player.GetMyAvatar();
  std::int64_t stat = avatar ? avatar->fishing_stat : 0;
  stat += static_cast<std::int64_t>(std::floor(player.actor_stat.curr_fishing));
  if (player.achievementData && player.achievementData->fishing_god == 1) stat += _fish_Achiev_Stat;
  return stat;
}

void UIFishingHole::SetHookData() {
  SetText(_txt_Fish_Stat, zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfIdWithArgs(
                              "fishhole_fishpoint", {std::to_string(GetFishStat())}));
  PlayerData& player = PlayerData::Instance();
  const auto fill = [&](std::uint32_t hook, const engine::Handle<engine::ui::Image>& icon,
                        const engine::Handle<engine::ui::Text>& title, const engine::Handle<engine::ui::Text>& desc,
                        const engine::Handle<engine::ui::Text>& have, const engine::Handle<engine::ui::Text>& use,
                        std::int32_t use_count) {
    if (icon && m_GameResourceMgr) icon->set_sprite(m_GameResourceMgr->GetItemIcon(hook));
    // A hook without a table row keeps the title and description it had; the counts below are set
    // regardless.
    if (const Shared::item_spec* row = ItemRow(hook)) {
      SetText(title, TextOf(row->string_id_name.value_or("")));
      SetText(desc, TextOf(row->string_id_desc.value_or("")));
    }
    // A hook the player has no entry for is shown as 0. The lookup uses find, so showing the card
    // adds no empty entry to the inventory.
    const auto held = player.items.find(hook);
    SetText(have, std::to_string(held == player.items.end() ? 0 : held->second.count));
    SetText(use, std::to_string(use_count));
  };
  fill(common_Hook_ID, _img_CommonHook_Icon, _txt_CommonHook_Title, _txt_CommonHook_Desc, _txt_CommonHook_Have,
       _txt_CommonHook_Use, _CommonHook_Use_Cnt);
  fill(gold_Hook_ID, _img_GoldHook_Icon, _txt_GoldHook_Title, _txt_GoldHook_Desc, _txt_GoldHook_Have,
       _txt_GoldHook_Use, _GoldHook_Use_Cnt);
}

void UIFishingHole::SetRejection() {
  const Shared::config_spec* config = Config();
  _rejection_count = config && config->fishing_start_time != 0 ? config->fishing_start_time : _rejection_Second;
  // A countdown still running is cancelled first. Two chains at once would lower the same counter
  // twice a second.
  StopRejection();
  RejectionStep();
}

// Shows the count, lowers it and calls itself again a second later. From 3 the label reads 3, 2, 1
// and 0 over three seconds; at 0 the chain ends with the quit toast and sets no new call.
void UIFishingHole::RejectionStep() {
  // The call that led here has already fired, so its id is dropped and StopRejection will not
  // cancel a spent one.
  _rejection_Invoke = 0;
  SetText(_txt_Rejection_Count, std::to_string(_rejection_count));
  if (_rejection_count > 0) {
    --_rejection_count;
    _rejection_Invoke = Invoke([this] { RejectionStep(); }, 1);
    return;
  }
  if (_uiRoot) _uiRoot->OnWarringToast(TextOf("toastmessage_fishhole_quit"));
}

void UIFishingHole::StopRejection() {
  if (_rejection_Invoke != 0) CancelInvoke(std::exchange(_rejection_Invoke, 0));
}

void UIFishingHole::OnClickFishingStartButton(int num) {
  const bool contestHole = _building_id == _hole_Cat || _building_id == _hole_Ice;
  // A contest hole is refused only when both hold: the contest is not running and the closed
  // season is on. A running contest opens it even within the season's block, and the other holes
  // skip this test.
  if (contestHole && !PlayerData::Instance().GetEventPeriod(Shared::eEventType::FishingContest) && InClosedSeason()) {
    if (_uiRoot) _uiRoot->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("popup_not_winter_fish"));
    return;
  }
  // Chosen before the question is put. The confirm handler carries no hook of its own;
  // ReqFishingStart reads this member when it runs.
  _cur_Hook_id = num != 0 ? gold_Hook_ID : common_Hook_ID;
  if (!_uiRoot) return;
  const engine::Handle<UIFishingHole> self(this);
  _uiRoot->ShowPopup(E_UI_Popup_Kind::E_Popup_Single_Button_Single_Action, TextOf("fishhole"),
                     TextOf("fishhole_request_go"), TextOf("Popup_Iayerback_Button_Confirm"), "", "",
                     [self] {
                       if (self) self->ReqFishingStart();
                     },
                     nullptr, 0, false);
}

void UIFishingHole::ReqFishingStart() {
  // ResetAll sets the hook to 0, so a confirm that comes after the hole was closed ends here
  // instead of sending a start without a hook.
  if (_cur_Hook_id == 0) {
    if (_uiRoot) _uiRoot->ShowSingleWarringPop(TextOf("fishhole"), TextOf("Toastmessage_wrong_hook"));
    CloseLayer();
    return;
  }
  PlayerData& player = PlayerData::Instance();
  const auto held = player.items.find(_cur_Hook_id);
  // No entry and an entry with a count of 0 are treated alike. The screen stays open, so the other
  // hook can still be chosen.
  if (held == player.items.end() || held->second.count <= 0) {
    if (_uiRoot) _uiRoot->ShowSingleWarringPop(TextOf("fishhole"), TextOf("fishstore_acquire"));
    return;
  }
  const engine::Handle<UIFishingHole> self(this);
  // The reply is read with the hook this start sent: one chosen while it
  // waits was never sent, the hub taking one start at a time.
  net::NetProtocolMgr::Instance().Send<Shared::Fishing_StartReq, Shared::Fishing_StartAck>(
      Shared::Fishing_StartReq(_obj_id, _building_id, UtcNow(), 0, _cur_Hook_id),
      [self, hook = _cur_Hook_id, stay = _stay](Shared::ActionResultBase& ack) {
        if (self) self->OnStartAck(ack, hook, stay);
      },
      [](Shared::eError) {});
}

// Takes the hook and the stay number as they were at sending. CloseLayer raises _stay, so a start
// sent in stay 4 and answered after closing compares 4 with 5 and counts as not open.
void UIFishingHole::OnStartAck(Shared::ActionResultBase& ack, std::uint32_t hook, std::uint32_t stay) {
  // The reply to a hole closed while its start waited changes nothing on the
  // screen or in the world: the player has left.
  const bool open = stay == _stay;
  if (open && _uiRoot && _uiRoot->IsErrorPopOn(ack.error)) return;
  // Ends an error that was not shown above, for instance one for a hole already closed, before any
  // hook is taken off.
  if (ack.error != Shared::eError::None) return;
  const auto* start = dynamic_cast<const Shared::Fishing_StartAck*>(&ack);
  if (start == nullptr) {
    if (open && _uiRoot) {
      _uiRoot->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("Toastmessage_wrong_fishhole_dataerror2"));
    }
    return;
  }
  // The server took its hook and counted the game, open or closed.
  PlayerData& player = PlayerData::Instance();
  // One hook is taken off the local count, matching the one this start used. This stands before
  // the test for an open hole, as the inventory must be right even when the player has left.
  if (auto held = player.items.find(hook); held != player.items.end()) --held->second.count;
  if (start->state_data) player.AddFishingCount(_building_id, *start->state_data);
  if (!open) return;
  // The game under way is that of the hook the server took.
  _cur_Hook_id = hook;
  // The fish are placed before the phase changes, because entering the fishing phase starts the
  // cursor at once.
  SetFishData(*start);
  SetPhaseActivation(Phase::UI_Fishing);
  StopRejection();
  GameManager::AdBrixManager::Instance().SendStartFishing(_building_id, _cur_Hook_id);
}

// The ring game.

void UIFishingHole::SetFishData(const Shared::Fishing_StartAck& ack) {
  // An absent list is taken as empty. The fish numbers are kept past this method, as SetResultData
  // passes them on with the hit rate.
  _fish_num_List = ack.fish_location.value_or(std::vector<std::uint8_t>{});
  _random_Pos_List = ack.fish_location_time.value_or(std::vector<float>{});
  // Images from the game before are hidden first, since the loop below only switches on those
  // named in this reply.
  for (auto& fish : _List_Fishs) {
    if (fish) fish->gameObject().SetActive(false);
  }
  // Numbers and positions are read in pairs, so the shorter list sets the end; five numbers with
  // four positions place four fish.
  for (std::size_t j = 0; j < _fish_num_List.size() && j < _random_Pos_List.size(); ++j) {
    const int v = _fish_num_List[j];
    // A fish number the line has no image for shows nothing.
    if (v == 0 || v > static_cast<int>(_List_Fishs.size()) || !_List_Fishs[v - 1]) continue;
    _List_Fishs[v - 1]->gameObject().SetActive(true);
    // The number counts from 1 and the image list from 0, so fish 3 is entry 2. The position is
    // scaled by 20 units: a value of 12.5 puts the fish 250 from the left end of the line.
    _List_Fishs[v - 1]->set_anchoredPosition({_random_Pos_List[j] * 20, 0});
  }
  const auto sprite = [this](std::size_t i) {
    return i < _spr_Grade.size() ? _spr_Grade[i] : std::shared_ptr<engine::Sprite>();
  };
  // The ice hole has one fixed look and the first result picture, so it needs no grade row and
  // returns before the lookup.
  if (_building_id == _hole_Ice) {
    if (_fishingHole_3D) _fishingHole_3D->SetIce();
    if (_img_Result_Bg) _img_Result_Bg->set_sprite(sprite(0));
    return;
  }
  const auto& grades = Table::TableMgr::Instance().fishhole_grade_table;
  const auto found = grades.find(ack.fishing_no);
  const FishHoleGradeTable* grade = found == grades.end() ? nullptr : &found->second;
  // A pattern without a grade row, or with numbers past the scene's parts,
  // keeps the hole's look as it was.
  if (grade == nullptr || !_fishingHole_3D || !_fishingHole_3D->SetGrade(*grade)) return;
  // BG counts from 1: a BG of 2 takes entry 1. A number past the pictures gives a null sprite
  // instead of reading beyond the list.
  if (_img_Result_Bg && grade->BG >= 1) _img_Result_Bg->set_sprite(sprite(static_cast<std::size_t>(grade->BG - 1)));
}

// Moves the cursor from where ResetAll left it, at x 0, to _v2_end over the play time. The end of
// that run, and not the last ring, is what leads to the wait for the catch.
void UIFishingHole::StartFishing() {
  GameManager::SoundManager::Instance().PlayBGM(zarvo::vrell::Common::SoundType_BGM, "fish_bgm");
  if (!_rect_Cursor) return;
  const engine::Handle<engine::ui::RectTransform> cursor = _rect_Cursor;
  _tween_Cursor =
      engine::tween::To<engine::Vector2>([cursor] { return cursor ? cursor->anchoredPosition() : engine::Vector2(); },
                                         [cursor](engine::Vector2 at) {
                                           if (cursor) cursor->set_anchoredPosition(at);
                                         },
                                         _v2_end, _fishing_Flow_Second);
  const engine::Handle<UIFishingHole> self(this);
  // Linear, so the distance covered is proportional to the time: after half the play time the
  // cursor stands halfway. Another ease would change when it reaches each fish.
  _tween_Cursor.SetEase(engine::tween::Ease::Linear).SetTarget(gameObject()).OnComplete([self] {
    if (self) self->StartResultWait();
  });
}

void UIFishingHole::StartResultWait() {
  SetWorldCamera(true);
  SetActive(_obj_WaitPanel, true);
  if (_wait_Invoke != 0) CancelInvoke(_wait_Invoke);
  // Gives the result five seconds before NotiError speaks up. An older timer is cancelled just
  // above, so that one at most is pending.
  _wait_Invoke = Invoke([this] { NotiError(); }, 5);
  ClearTween(_tween_Cursor);
}

// Does nothing if the catch came in time. Otherwise it reports the failure and shows the exit
// button. A result that still arrives while the hole is open makes the wait panel usable and hides
// that button again.
void UIFishingHole::NotiError() {
  _wait_Invoke = 0;
  if (_is_Received_Result || !_uiRoot) return;
  const engine::Handle<UIFishingHole> self(this);
  _uiRoot->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("Toastmessage_wrong_fishhole_dataerror1"), [self] {
    if (self) self->CloseLayer();
  });
  SetActive(_obj_ExitButton, true);
}

// Starts the ring for a fish, given by its index from 0. At most one ring runs at a time, and
// _running_Ring holds its fish, or nothing between rings.
void UIFishingHole::StartRingTween(int fish_num) {
  if (!_trans_Ring) return;
  // The ring of the fish before still runs: it ends as a run-out, reported
  // once, before the next one starts.
  if (_running_Ring) {
    // The tween is killed without completing, so its own handler does not run and the direct call
    // below is the single report.
    ClearTween(_tween_Ring);
    RingRunOut(*_running_Ring);
  }
  // Must follow the run-out above, which hides the panel, locks the button and sets _cur_Index
  // back to the earlier fish. Set any sooner, these values would be undone.
  SetActive(_obj_RingPanel, true);
  if (_btn_Hit) _btn_Hit->set_interactable(true);
  _cur_Index = fish_num;
  _running_Ring = fish_num;
  _trans_Ring->set_localScale({3, 3, 3});
  const float seconds = GetRandomFloat();
  const engine::Handle<UIFishingHole> self(this);
  _tween_Ring = engine::tween::Scale(*_trans_Ring, 1.0f, seconds);
  _tween_Ring.SetEase(engine::tween::Ease::Linear).SetTarget(gameObject()).OnComplete([self, fish_num] {
    if (self) self->RingRunOut(fish_num);
  });
}

// One draw, with equal chances, decides both the colour and the time returned, so the colour tells
// the player the pace: red goes with _f_Fast, white with _f_Normal and green with _f_Slow.
float UIFishingHole::GetRandomFloat() {
  const int r = std::uniform_int_distribution<int>(0, 2)(random);
  const engine::Color colour = r == 1 ? engine::Color::white() : r == 2 ? engine::Color::green() : engine::Color::red();
  if (_img_image_01) _img_image_01->set_color(colour);
  if (_img_image_02) _img_image_02->set_color(colour);
  return r == 1 ? _f_Normal : r == 2 ? _f_Slow : _f_Fast;
}

// Ends a ring that was not tapped in time, called by the ring's own tween or by StartRingTween
// when the next fish comes first.
void UIFishingHole::RingRunOut(int fish_num) {
  _running_Ring.reset();
  if (_trans_Ring) _trans_Ring->set_localScale({3, 3, 3});
  if (_btn_Hit) _btn_Hit->set_interactable(false);
  ClearTween(_tween_Ring);
  // A hidden panel means that there is no ring on show to lose, so nothing is sent and no mark is
  // set.
  if (!_obj_RingPanel || !_obj_RingPanel->activeSelf()) return;
  // SendFishingPlay takes the fish from _cur_Index, so it is set to the fish of this ring before
  // the miss is sent.
  _cur_Index = fish_num;
  SendFishingPlay(false);
  SetActive(_obj_RingPanel, false);
  if (fish_num >= 0 && static_cast<std::size_t>(fish_num) < _List_Fail_Fishs.size()) {
    SetActive(_List_Fail_Fishs[static_cast<std::size_t>(fish_num)], true);
  }
  PlayEffect("fish_fail");
  // The id is kept so that ResetAll can cancel the call; otherwise it could touch the counter and
  // the water after the hole was left.
  _reset_Invokes.push_back(Invoke([this] { ResetRing(); }, 1));
}

void UIFishingHole::OnClickRing() {
  if (!_running_Ring || !_trans_Ring) return;
  // Cleared at once, so a second tap on the same ring stops at the test above and cannot count
  // twice.
  _running_Ring.reset();
  // The limit is a scale, not a time, in spite of its name. The ring shrinks evenly from 3 to 1,
  // so a later tap meets a smaller scale. If the limit were 1.5 and the ring took 2 seconds, taps
  // from 1.5 seconds on would hit.
  const bool hit = _trans_Ring->localScale().x <= _hit_Second;
  const auto index = static_cast<std::size_t>(_cur_Index);
  if (hit) {
    SendFishingPlay(true);
    ++_success_Count;
    SetText(_txt_SuccessCnt, std::to_string(_success_Count));
    if (index < _List_Suc_Fishs.size()) SetActive(_List_Suc_Fishs[index], true);
    StartFishingCountTween();
    if (_ani) _ani->CrossFade("Float_1_1_Up_Y_1", 0);
    if (_fishingHole_3D) _fishingHole_3D->SetActivationWaterEffect(true);
  } else if (index < _List_Fail_Fishs.size()) {
    SetActive(_List_Fail_Fishs[index], true);
  }
  PlayEffect(hit ? "fish_bobber" : "fish_fail");
  _reset_Invokes.push_back(Invoke([this] { ResetRing(); }, 1));
  ClearTween(_tween_Ring);
  SetActive(_obj_RingPanel, false);
}

void UIFishingHole::SendFishingPlay(bool hit) {
  // The server counts fish from 1: index 0 is sent as 1, the same numbering as in the list that
  // placed the fish.
  Shared::Fishing_PlayReq req(static_cast<std::uint8_t>(_cur_Index + 1), UtcNow());
  req.hit = hit;
  Fishing::FishingSender::Instance().Send(std::move(req));
}

// Runs a second after a ring ends. It writes the count again and switches off the water effect
// that a hit switched on.
void UIFishingHole::ResetRing() {
  SetText(_txt_SuccessCnt, std::to_string(_success_Count));
  if (_fishingHole_3D) _fishingHole_3D->SetActivationWaterEffect(false);
}

void UIFishingHole::StartFishingCountTween() {
  if (_txt_SuccessCnt) {
    engine::Transform& counter = _txt_SuccessCnt->transform();
    _tween_Count = engine::tween::Scale(counter, 3.0f, 1);
    // The counter swells towards three times its size and is put back to 1 at the end, so the next
    // catch starts from the normal size.
    _tween_Count.SetEase(engine::tween::Ease::OutElastic).OnComplete([&counter] { counter.set_localScale({1, 1, 1}); });
  }
  if (_obj_Success) {
    engine::Transform& success = _obj_Success->transform();
    _tween_Suc = engine::tween::Scale(success, 2.0f, 1);
    // The success mark ends at scale 0. That hides it between catches without switching the object
    // off, and the next catch grows it from there.
    _tween_Suc.SetEase(engine::tween::Ease::OutElastic).OnComplete([&success] { success.set_localScale({0, 0, 0}); });
  }
  if (_obj_Goal) {
    _tween_Goal = engine::tween::ShakeRotation(_obj_Goal->transform(), 1, 45, 10, 90);
    _tween_Goal.SetEase(engine::tween::Ease::Linear);
  }
}

// Kill(false) ends the tween where it is without completing it, so OnComplete does not run.
// StartRingTween relies on this to avoid reporting a ring twice.
void UIFishingHole::ClearTween(engine::tween::Tween& tween) {
  tween.Pause();
  tween.Kill(false);
}

void UIFishingHole::ClearAllTween() {
  // A new tween member has to be added to this list, or it would keep running after the hole
  // closes.
  for (engine::tween::Tween* tween : {&_tween_Count, &_tween_Ring, &_tween_Cursor, &_tween_Suc, &_tween_Goal}) {
    ClearTween(*tween);
  }
}

void UIFishingHole::Update() {
  if (_cur_Phase != Phase::UI_Fishing || !_obj_RingPanel || !_obj_RingPanel->activeSelf() || !_trans_Ring) return;
  // Uses the same limit as OnClickRing with the opposite comparison, so the hit mark shows exactly
  // while a tap would count, the limit itself included.
  const bool ready = _trans_Ring->localScale().x > _hit_Second;
  SetActive(_obj_Ready, ready);
  SetActive(_obj_Hit, !ready);
}

// The result.

void UIFishingHole::SetResultData(Shared::Fishing_EndNoti& noti) {
  // An absent list is a game without catch.
  std::vector<std::unique_ptr<Shared::GiftResultBase>> none;
  // Refers either to the list in the notice or to the empty local one, which is why that local is
  // declared outside the expression.
  auto& gifts = noti.gift_results ? *noti.gift_results : none;
  SetActive(_obj_Fish_Suc, !gifts.empty());
  SetActive(_obj_Fish_Fail, gifts.empty());
  _giftResults_List.clear();
  _fish_StatGet_List.clear();
  // From here on the wait panel accepts a tap and NotiError stays silent. The phase does not
  // change by itself: the player's tap opens the result.
  _is_Received_Result = true;
  if (_btn_WaitPanel) _btn_WaitPanel->set_interactable(true);
  PlayerData& player = PlayerData::Instance();
  for (auto& gift : gifts) {
    if (!gift) continue;
    player.AddGiftResultBase(gift.get());
    // The gift is credited first, then moved out of the notice. From then on this list owns it
    // until SetResultPanel has shown it.
    _giftResults_List.push_back(std::move(gift));
  }
  if (noti.fishing_stat_results) _fish_StatGet_List = *noti.fishing_stat_results;
  SetText(_txt_Result_Suc_Cnt, std::to_string(_giftResults_List.size()));
  auto& analytics = GameManager::AdBrixManager::Instance();
  for (const auto& gift : _giftResults_List) analytics.SendRewardFishing(gift.get(), _building_id, _cur_Hook_id);
  // Moving the gifts out leaves empty pointers behind but not a shorter list, so the size is still
  // the number of entries received.
  analytics.SendFishHitRate(_fish_num_List, _cur_Hook_id, static_cast<std::int32_t>(gifts.size()));
  SetActive(_obj_ExitButton, false);
}

// The test repeats what the disabled button already ensures, so no other caller can reach the
// result before the catch is there.
void UIFishingHole::OnClickWaitButton() {
  if (!_is_Received_Result) return;
  SetPhaseActivation(Phase::UI_Result);
}

void UIFishingHole::SetResultPanel() {
  // Entries that are no item carry no fish to show: they are passed over.
  while (!_giftResults_List.empty() && dynamic_cast<const Shared::ItemResult*>(_giftResults_List.front().get()) == nullptr) {
    _giftResults_List.erase(_giftResults_List.begin());
    // The point gain leaves together with its gift, which keeps the fronts of the two lists on the
    // same fish.
    if (!_fish_StatGet_List.empty()) _fish_StatGet_List.erase(_fish_StatGet_List.begin());
  }
  if (_giftResults_List.empty()) {
    CloseLayer();
    return;
  }
  // The loop above stops only at an item or at the end, and the end has returned, so the cast
  // without a check holds.
  const auto& item = static_cast<const Shared::ItemResult&>(*_giftResults_List.front());
  const Shared::item_spec* row = item.after_item ? ItemRow(item.after_item->id) : nullptr;
  if (row == nullptr) {
    CloseLayer();
    return;
  }
  std::int64_t gain = 0;
  if (!_fish_StatGet_List.empty()) {
    gain = _fish_StatGet_List.front();
    _fish_StatGet_List.erase(_fish_StatGet_List.begin());
  }
  SetActive(_obj_Finish, false);
  // Read while the current gift is still in the list, so 2 or more means another follows. Three
  // gifts give true, true and false, and the last one leads to CheckFishGod instead of a further
  // fish.
  const bool more = _giftResults_List.size() >= 2;
  const engine::Handle<UIFishingHole> self(this);
  if (_uiRoot) {
    if (auto* effect = _uiRoot->UiOpen<PopEffect>(zarvo::vrell::Common::Ui_Type::Ui_Effect_Popup)) {
      // The popup gets the points as they were before this fish, along with the gain. Its callback
      // carries the chain on, one fish for each call.
      effect->SetFishResultData(row->id, row->string_id_name.value_or(""), row->string_id_desc.value_or(""),
                                GetFishStat(), gain, [self, more] {
                                  if (!self) return;
                                  if (more) {
                                    self->SetResultPanel();
                                  } else {
                                    self->CheckFishGod();
                                  }
                                });
    }
  }
  // Added after the popup took its total, so the next fish starts from the new one: 100 points
  // with gains of 2 and 3 are shown as 100 with 2, then 102 with 3.
  if (Shared::AvatarData* avatar = PlayerData::Instance().GetMyAvatar()) avatar->fishing_stat += gain;
  // Dropped last, so the callback's next call finds the following fish at the front.
  _giftResults_List.erase(_giftResults_List.begin());
}

// The celebration appears only if the achievement was missing when the choice opened and is there
// now. Otherwise the hole closes at once; with the celebration it closes through the popup's
// callback.
void UIFishingHole::CheckFishGod() {
  if (_is_Achieved_FishGod || !PlayerData::Instance().GetFishGodAchievement() || !_uiRoot) {
    CloseLayer();
    return;
  }
  const engine::Handle<UIFishingHole> self(this);
  if (auto* effect = _uiRoot->UiOpen<PopEffect>(zarvo::vrell::Common::Ui_Type::Ui_Effect_Popup)) {
    effect->SetFishGodData([self] {
      if (self) self->CloseLayer();
    });
  }
}

// Leaving.

void UIFishingHole::OnClickForceQuit() {
  // Asks before leaving: the quit itself happens in the confirm handler, and the countdown goes on
  // meanwhile.
  if (!_uiRoot) return;
  const engine::Handle<UIFishingHole> self(this);
  _uiRoot->ShowPopup(E_UI_Popup_Kind::E_Popup_Single_Button_Single_Action, TextOf("fishhole"),
                     TextOf("fishhole_request_quit"), TextOf("Popup_Iayerback_Button_Confirm"), "", "",
                     [self] {
                       if (self) self->OnClickCloseButtonWithReq();
                     },
                     nullptr, 0, false);
}

void UIFishingHole::OnClickCloseButtonWithReq() {
  // Tells the server first. ReqExit is a step of its own because CloseLayer also ends visits in
  // which no exit request is due, such as a finished game.
  ReqExit();
  CloseLayer();
}

void UIFishingHole::BackEvent() {
  UiBase::BackEvent();
  CloseLayer();
}

// Undoes what SetInit and the game changed outside the screen: the HUD, the broadcast bar, the
// music and the world camera. It can be called in any phase, so each step must do no harm when
// there is nothing to undo.
void UIFishingHole::CloseLayer() {
  ShowHud(true);
  BroadcastManager::Instance().ShowBroadcastUI();
  ResetAll();
  if (_wait_Invoke != 0) CancelInvoke(std::exchange(_wait_Invoke, 0));
  GameManager::SoundManager::Instance().PlayBGM(zarvo::vrell::Common::SoundType_BGM,
                                                GameManager::SoundManager::Name_World_BGM);
  SetWorldCamera(true);
  _is_Achieved_FishGod = false;
  _cur_Phase = Phase::None;
  // Marks the visit as over. A start reply still under way carries the old number, and OnStartAck
  // then updates the inventory but leaves the screen alone.
  ++_stay;
  UiBase::CloseLayer();
}

// Brings the game back to its start, both before a visit and after it. Clearing the running ring
// and the tweens together matters: a ring left marked as running would be reported as a miss when
// the next game's first fish came.
void UIFishingHole::ResetAll() {
  for (auto& mark : _List_Suc_Fishs) SetActive(mark, false);
  for (auto& mark : _List_Fail_Fishs) SetActive(mark, false);
  // StartFishing sets no starting point for its tween, so this is what makes each run begin at the
  // left end of the line.
  if (_rect_Cursor) _rect_Cursor->set_anchoredPosition({0, 0});
  _cur_Hook_id = 0;
  _success_Count = 0;
  _running_Ring.reset();
  ClearAllTween();
  // The delayed ring resets are cancelled before their ids are forgotten; clearing the list first
  // would leave them to fire.
  for (const std::uint64_t id : _reset_Invokes) CancelInvoke(id);
  _reset_Invokes.clear();
  SetText(_txt_SuccessCnt, "0");
  _is_Received_Result = false;
  SetActive(_obj_ExitButton, false);
  StopRejection();
  if (_uiRoot) _uiRoot->OffWarringToast();
}

}  // namespace zarvo::vrell::Ui::Common
