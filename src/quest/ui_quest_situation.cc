/*
 * Fills and runs the pop-up map that marks quest-men, trails and the player's own place. OpenUI
 * either uses quest-man data already held, waits for the world's running load, or asks the server
 * itself; when the data is there, SetDataAndOpenUI fills the map, shows it and starts the
 * countdown. Row n and marker n stand for the same entry, and the click handlers rely on that to
 * pulse the right marker. The bank's trail is the exception: it has a row but uses an icon of the
 * map, and _bank_Row tells the listeners which row that is. Countdown re-arms itself while the map
 * is visible and closes it when the day changes.
 */
#include "src/quest/ui_quest_situation.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/mask.h"
#include "src/core/game_state_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/client_table.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/net_protocol_mgr.h"
#include "src/quest/quest_layout.h"
#include "src/quest/quest_man_manager.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/world/game_state_world.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_actor_mgr.h"

namespace zarvo::vrell::Ui::Common {

namespace {

using Player::PlayerData;

// The limit is inclusive: a quest-man of group 101 is taken from the server's answer, one of group
// 102 is skipped.
constexpr std::int32_t kQuestManGroupMax = 101;
constexpr std::uint8_t kTrailComplete = static_cast<std::uint8_t>(Shared::eQuestState::Complete);

std::string Text(const std::string& key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

engine::DateTime UtcNow() { return engine::Engine::Current().clock().UtcNow(); }

// Gives null when there is no state manager or the world state is not a GameStateWorld, so callers
// test the result before they use it.
GameManager::GameStateWorld* World() {
  if (!GameManager::GameStateMgr::Exists()) return nullptr;
  return dynamic_cast<GameManager::GameStateWorld*>(
      GameManager::GameStateMgr::Instance().GetState(GameManager::STATE_WORLD));
}

const Shared::GameTableManagerBase* Tables() { return Table::TableMgr::Instance().game_table_mgr.get(); }

// The first row of a group, or of a group's step.
const Shared::quest_spec* FirstRow(std::int32_t group, const std::int16_t* step) {
  // Absent tables give the same null as a group without rows. The result points at the row in the
  // list and is no copy; callers read it at once and do not keep it.
  const Shared::GameTableManagerBase* tables = Tables();
  const auto quests = tables ? tables->Get<Table::QuestTable>() : nullptr;
  if (!quests) return nullptr;
  for (const Shared::quest_spec& row : quests->List()) {
    // A null step matches any step. Trails pass null and get the first row of their group, while a
    // quest-man passes its current step, so group 5 at step 2 gives the first row with both
    // numbers.
    if (row.quest_group == group && (step == nullptr || row.quest_continue_num == *step)) return &row;
  }
  return nullptr;
}

const Shared::trail_spot_spec* TrailSpot(std::int32_t no) {
  const Shared::GameTableManagerBase* tables = Tables();
  const auto spots = tables ? tables->Get<Table::TrailSpotTable>() : nullptr;
  return spots ? spots->TryGet(no) : nullptr;
}

// An index past the end and an empty handle both come back as null, so one null test covers a row
// that was not built and a widget that is gone.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, std::size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}

void Show(engine::GameObject* object, bool on) {
  if (object != nullptr) object->SetActive(on);
}

void Interactable(engine::ui::Button* button, bool on) {
  if (button != nullptr) button->set_interactable(on);
}

// The map's panel: the map on its left, the rows of what it marks on its
// right, the zoom under the map, the countdown and the close along its top.
constexpr engine::Vector2 kPanel{1700, 980};
constexpr engine::Vector2 kMapView{800, 800};
constexpr engine::Vector2 kRow{720, 100};
constexpr float kRowSpacing = 12;

// A column of `count` rows, laid out one under another.
engine::GameObject& RowList(engine::GameObject& root, const char* name, engine::Vector2 centre, int count) {
  engine::GameObject& rows = WidgetBuilder::Panel(root, name);
  // The spacing lies only between rows, hence one gap fewer than rows: two rows take 2 * 100 + 12
  // = 212 in height, three take 3 * 100 + 2 * 12 = 324.
  WidgetBuilder::AtCentre(rows, centre, {kRow.x, count * kRow.y + (count - 1) * kRowSpacing});
  WidgetBuilder::Rows(rows, ListAxis::Vertical, kRowSpacing);
  return rows;
}

// A row: its background takes a touch anywhere but on its title (on the
// left) and its done mark (on the right).
engine::ui::Button& Row(engine::GameObject& rows, int i, const char* title, const char* label, const char* done,
                        engine::Handle<engine::ui::Button>& titleButton, engine::Handle<engine::ui::Text>& titleText,
                        engine::Handle<engine::GameObject>& doneMark) {
  engine::ui::Button& background = WidgetBuilder::Button(rows, "Row_" + std::to_string(i));
  WidgetBuilder::Rect(background.gameObject()).set_sizeDelta(kRow);
  engine::GameObject& row = background.gameObject();
  engine::ui::Button& name = WidgetBuilder::Button(row, title);
  WidgetBuilder::Place(name.gameObject(), Anchor::Left, {16, 0}, {300, 80});
  titleButton = &name;
  titleText = &WidgetBuilder::Text(name.gameObject(), label);
  WidgetBuilder::Stretch(titleText->gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  engine::GameObject& mark = WidgetBuilder::Panel(row, done);
  WidgetBuilder::Place(mark, Anchor::Right, {-16, 0}, {140, 80});
  // Hidden until SetDatas finds the row's entry complete.
  mark.SetActive(false);
  doneMark = &mark;
  return background;
}

}  // namespace

void UIQuestSituation::Build(engine::GameObject& root) {
  auto& map = root.AddComponent<UIQuestSituation>();
  // The listeners below hold this handle and test it before each use, since they are kept by the
  // buttons and not by the map itself.
  const engine::Handle<UIQuestSituation> self(&map);
  WidgetBuilder::PopupPanel(root, kPanel);
  // The zoomed map stays inside its view.
  engine::GameObject& view = WidgetBuilder::Panel(root, "_map_View");
  WidgetBuilder::AtCentre(view, {-420, 10}, kMapView);
  view.AddComponent<engine::ui::RectMask2D>();
  engine::GameObject& content = WidgetBuilder::FullPanel(view, "_trans_Content");
  // The zoom scales this object. The mini map and the own marker are both its children, so they
  // grow together while the view around them keeps its size and cuts off what goes beyond.
  map._trans_Content = &content.transform();
  map._MiniMap = &Game_Hud_MiniMap::Build(content, kRows, kRows);
  // The map's icons hang down from its centre: raised so they stand in the
  // middle of the view.
  WidgetBuilder::Rect(map._MiniMap->gameObject()).set_anchoredPosition({0, 180});
  map._my_Position =
      &static_cast<engine::ui::RectTransform&>(WidgetBuilder::Decoration(content, "_my_Position").transform());
  WidgetBuilder::Rect(map._my_Position->gameObject()).set_sizeDelta({40, 40});

  engine::GameObject& questMen = RowList(root, "QuestMan_Rows", {420, 240}, kRows);
  for (int i = 0; i < kRows; ++i) {
    // Empty handles are added first because Row writes its widgets through references to them. The
    // vectors must not grow until Row has returned, or those references would dangle.
    map._btn_Quest.emplace_back();
    map._txt_QuestMan_Title.emplace_back();
    map._obj_Complete.emplace_back();
    engine::ui::Button& background = Row(questMen, i, "_btn_Quest", "_txt_QuestMan_Title", "_obj_Complete",
                                         map._btn_Quest.back(), map._txt_QuestMan_Title.back(),
                                         map._obj_Complete.back());
    map._btn_Quest_Bg.emplace_back(&background);
    // Title and background get the same listener, so a touch on either pulses the marker. The row
    // number is captured by value and stays right after the loop.
    for (engine::ui::Button* button : {&background, map._btn_Quest.back().get()}) {
      button->onClick.Add([self, i] {
        if (self) self->OnClickQuestManTitle(i);
      });
    }
  }
  // The trails' rows and the partner bank's, which follows the trails shown.
  engine::GameObject& trails = RowList(root, "Trail_Rows", {420, -150}, kRows + 1);
  for (int i = 0; i < kRows + 1; ++i) {
    map._btn_Trail.emplace_back();
    map._txt_Trail_Title.emplace_back();
    map._obj_Trail_Complete.emplace_back();
    engine::ui::Button& background = Row(trails, i, "_btn_Trail", "_txt_Trail_Title", "_obj_Trail_Complete",
                                         map._btn_Trail.back(), map._txt_Trail_Title.back(),
                                         map._obj_Trail_Complete.back());
    map._btn_Trail_Bg.emplace_back(&background);
    for (engine::ui::Button* button : {&background, map._btn_Trail.back().get()}) {
      button->onClick.Add([self, i] {
        if (!self) return;
        // Asked at the click and not at building, as the bank's row moves with the number of
        // trails shown: with one trail it is row 1, with two it is row 2.
        if (self->_bank_Row == i) {
          self->OnClickBankTrail(i);
        } else {
          self->OnClickTrailTitle(i);
        }
      });
    }
  }
  // The zoom's track takes the finger that drags it.
  engine::GameObject& slider = WidgetBuilder::Panel(root, "_slider");
  WidgetBuilder::AtCentre(slider, {-420, -440}, {600, 60});
  slider.AddComponent<engine::ui::Image>();
  map._slider = &slider.AddComponent<engine::ui::Slider>();
  map._slider->onValueChanged.Add([self](float value) {
    if (self) self->OnSliderChange(value);
  });
  map._text_Remain_Time = &WidgetBuilder::Text(root, "_text_Remain_Time");
  WidgetBuilder::AtCentre(map._text_Remain_Time->gameObject(), {400, 430}, {500, 80});
  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  QuestLayout::CloseAt(close.gameObject(), kPanel);
  close.onClick.Add([self] {
    if (self) self->OnClickCloseButton();
  });
}

void UIQuestSituation::OpenUI() {
  if (!_uiRoot) SetInit();
  GameManager::GameStateWorld* world = World();
  // A state beyond this one means the quest-men are already held, so the map opens without a
  // request.
  if (world != nullptr && world->_questState > GameManager::QuestState_Data_Get_QuestManInfoData) {
    SetDataAndOpenUI();
  } else if (world != nullptr && world->IsLoadingQuestMen()) {
    // The world's own load is asking for them: a second ask would place the
    // figures twice and run the event step again.
    world->AfterQuestMenLoad([self = engine::Handle<UIQuestSituation>(this)] {
      if (self) self->SetDataAndOpenUI();
    });
  } else {
    // Also the way taken when there is no world state at all.
    ReqQuestManData();
  }
}

void UIQuestSituation::ReqQuestManData() {
  const engine::Handle<UIQuestSituation> self(this);
  net::NetProtocolMgr::Instance().Send<Shared::QuestMan_InfoReq, Shared::QuestMan_InfoAck>(
      Shared::QuestMan_InfoReq(), [self](Shared::ActionResultBase& ack) {
        // Looked up when the answer arrives, not when the request is sent, because the world state
        // may have changed in between.
        GameManager::GameStateWorld* world = World();
        const auto* info = dynamic_cast<const Shared::QuestMan_InfoAck*>(&ack);
        // An answer of another type counts as a failure as well. The map then stays closed and the
        // world's state records the error.
        if (ack.error != Shared::eError::None || info == nullptr) {
          if (UiRoot::inst) UiRoot::inst->IsErrorPopOn(ack.error);
          if (world != nullptr) world->_questState = GameManager::QuestState_DataError_QuestManInfo;
          return;
        }
        auto& held = Data::GameDatas::Instance()._dic_QuestMan;
        if (info->quest_men) {
          for (const Shared::QuestMan_Data& qman : *info->quest_men) {
            // Both limits are inclusive, so quest-man 2 is kept and quest-man 3 is neither stored
            // nor placed in the world.
            if (qman.group_id > kQuestManGroupMax || qman.qman_no > kShownQuestManMax) continue;
            // A quest-man already held under this number is replaced; those the answer does not
            // name stay as they were.
            held.insert_or_assign(qman.qman_no, qman);
            if (world != nullptr) world->CreateQuestMan(qman.qman_no, qman.pos);
          }
        }
        GameManager::QuestManManager::Instance().CheckHUDQuest();
        if (world != nullptr) {
          world->_questState = GameManager::QuestState_Update_TimeCheck;
          world->ConnectQuestEvent();
        }
        // The stored data and the world's figures are updated even if the map is gone by now; only
        // the opening depends on it.
        if (self) self->SetDataAndOpenUI();
      });
}

// The order matters. SetDatas sets the midnight that the countdown measures against, and the
// object must be active before StartCountdown, because Countdown arms its next tick only while the
// object is active in the hierarchy.
void UIQuestSituation::SetDataAndOpenUI() {
  SetDatas();
  transform().SetAsLastSibling();
  gameObject().SetActive(true);
  StartCountdown();
}

void UIQuestSituation::ResetObject() {
  if (!_MiniMap) return;
  for (const auto& marker : _MiniMap->obj_Quest_Man) Show(marker.get(), false);
  for (const auto& marker : _MiniMap->obj_Trails) Show(marker.get(), false);
}

void UIQuestSituation::SetDatas() {
  // Adding a day and then dropping the time gives the coming midnight: 21:30 on the 4th becomes
  // 21:30 on the 5th, then 00:00 on the 5th.
  _tomorrow = (UtcNow() + engine::TimeSpan::FromDays(1)).Date();
  // Hiding every marker first means that entries which are gone since the last fill leave no
  // marker behind.
  ResetObject();
  Game_Hud_MiniMap& map = *_MiniMap;
  const auto& spots = Table::TableMgr::Instance().questman_spot_table;

  // Counts filled rows, not entries looked at. If the first quest-man is skipped, the second one
  // takes row 0, so rows and markers fill without gaps.
  std::size_t i = 0;
  for (const auto& [no, qman] : Data::GameDatas::Instance()._dic_QuestMan) {
    if (i >= kRows) break;
    if (qman.qman_no == kHiddenQuestMan) continue;
    const Shared::quest_spec* row = FirstRow(qman.group_id, &qman.continue_num);
    const auto spot = spots.find(qman.pos);
    // Without its row or its spot a quest-man has no marker and no row.
    if (row == nullptr || spot == spots.end() || i >= map.obj_Quest_Man.size()) continue;
    const bool complete = qman.state == Shared::eQuestManState::Complete;
    Show(map.obj_Quest_Man[i].get(), true);
    // Only the size of obj_Quest_Man is tested above; the rect and image lists are read with the
    // same index and must be as long.
    map.rect_Quest_Man[i]->set_anchoredPosition(MapPosition(spot->second.world_position));
    if (auto* title = At(_txt_QuestMan_Title, i)) title->set_text(Text(row->quest_title.value_or("")));
    Show(At(_obj_Complete, i), complete);
    map.img_Quest_Man[i]->set_sprite(complete ? _spr_Disable : _spr_Enable_Quest);
    Interactable(At(_btn_Quest, i), true);
    ++i;
  }

  std::size_t b = 0;
  std::optional<Shared::Quest_TrailData> bank;
  for (const auto& [group, trail] : PlayerData::Instance()._trail_dic) {
    if (trail.group_id == kBankTrailGroup) {
      // Set aside so that it takes the row after the last trail shown, wherever it comes in the
      // dictionary.
      bank = trail;
      continue;
    }
    if (b >= kRows) break;
    const Shared::quest_spec* row = FirstRow(trail.group_id, nullptr);
    // The row's quest_type_2 is the number of the trail's spot. Without a row there is no spot
    // either, so the test for a null spot also covers the row used for the title below.
    const Shared::trail_spot_spec* spot = row ? TrailSpot(row->quest_type_2) : nullptr;
    if (spot == nullptr || b >= map.obj_Trails.size()) continue;
    const bool complete = trail.state == kTrailComplete;
    Show(map.obj_Trails[b].get(), true);
    map.rect_Trails[b]->set_anchoredPosition(MapPosition(engine::Vector3(spot->x, spot->y, spot->z)));
    if (auto* title = At(_txt_Trail_Title, b)) {
      title->set_text(zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfIdWithArgs(
          "quest_map_text", {Text(row->quest_title.value_or(""))}));
    }
    Show(At(_obj_Trail_Complete, b), complete);
    map.img_Trail[b]->set_sprite(complete ? _spr_Disable : _spr_Enable_Trail);
    Interactable(At(_btn_Trail, b), true);
    ++b;
  }
  // Cleared on every fill, or a row that held the bank before would still send its click to the
  // bank's icon.
  _bank_Row = -1;
  if (bank) {
    const Shared::quest_spec* row = FirstRow(kBankTrailGroup, nullptr);
    if (auto* title = At(_txt_Trail_Title, b); title != nullptr && row != nullptr) {
      title->set_text(Text(row->quest_title.value_or("")));
    }
    Show(At(_obj_Trail_Complete, b), bank->state == kTrailComplete);
    Interactable(At(_btn_Trail, b), true);
    // At most two trails come before it, so b is 2 at the highest and fits the three rows that
    // Build makes.
    if (b < _btn_Trail.size()) _bank_Row = static_cast<int>(b);
  }

  // Placed once for each fill; the countdown does not move it. Without an own actor the marker
  // stays where it was.
  if (GameManager::WorldActorMgr::Exists()) {
    if (const World::WorldActorClient* own = GameManager::WorldActorMgr::Instance().world_user_actor) {
      _my_Position->set_anchoredPosition(
          MapPosition(engine::Vector3(own->curr_pos.x, own->curr_pos.y, own->curr_pos.z)));
    }
  }
}

void UIQuestSituation::CloseUI() {
  CloseLayer();
  StopCountdown();
  gameObject().SetActive(false);
}

void UIQuestSituation::CloseLayer() {
  UiBase::CloseLayer();
  ResetObject();
}

// Both buttons are off while the marker moves, so a second touch cannot start another tween on a
// marker that is already scaled. Six Yoyo loops of 0.2 seconds last 1.2 seconds, and the even
// number brings the marker back to its starting scale.
void UIQuestSituation::Pulse(engine::Transform& marker, engine::ui::Button* title, engine::ui::Button* background) {
  Interactable(title, false);
  Interactable(background, false);
  // The tween may end after the buttons are gone, so it keeps handles and not the raw pointers.
  const engine::Handle<engine::ui::Button> titleHandle(title);
  const engine::Handle<engine::ui::Button> backgroundHandle(background);
  engine::tween::Scale(marker, kPulseScale, kPulseSeconds)
      .SetLoops(kPulseLoops, engine::tween::LoopType::Yoyo)
      .OnComplete([titleHandle, backgroundHandle] {
        Interactable(titleHandle.get(), true);
        Interactable(backgroundHandle.get(), true);
      });
}

void UIQuestSituation::OnClickQuestManTitle(int index) {
  if (index < 0 || !_MiniMap || static_cast<std::size_t>(index) >= _MiniMap->rect_Quest_Man.size()) return;
  const auto n = static_cast<std::size_t>(index);
  Pulse(*_MiniMap->rect_Quest_Man[n], At(_btn_Quest, n), At(_btn_Quest_Bg, n));
}

void UIQuestSituation::OnClickTrailTitle(int index) {
  if (index < 0 || !_MiniMap || static_cast<std::size_t>(index) >= _MiniMap->rect_Trails.size()) return;
  const auto n = static_cast<std::size_t>(index);
  Pulse(*_MiniMap->rect_Trails[n], At(_btn_Trail, n), At(_btn_Trail_Bg, n));
}

void UIQuestSituation::OnClickBankTrail(int index) {
  if (index < 0 || !_MiniMap) return;
  // The bank has no trail marker of its own; the icon that the mini map already carries is pulsed
  // in its place.
  engine::ui::RectTransform* bank = _MiniMap->_icons[Game_Hud_MiniMap::kBankIcon].get();
  if (bank == nullptr) return;
  const auto n = static_cast<std::size_t>(index);
  Pulse(*bank, At(_btn_Trail, n), At(_btn_Trail_Bg, n));
}

void UIQuestSituation::OnSliderChange(float value) {
  // The added 1 makes the slider's zero the unzoomed map. With _slider_Value at 1, a value of 0.5
  // gives a scale of 1.5 and a value of 1 gives 2.
  const float scale = value * _slider_Value + 1;
  _trans_Content->set_localScale(engine::Vector3(scale, scale, 1));
}

void UIQuestSituation::StartCountdown() {
  // Drops a tick still pending from an earlier opening, or two chains of ticks would run side by
  // side.
  StopCountdown();
  Countdown();
}

void UIQuestSituation::StopCountdown() {
  if (_countdown) CancelInvoke(*_countdown);
  _countdown.reset();
}

void UIQuestSituation::Countdown() {
  // The tick that led here is used up, so its id is forgotten before CloseUI could try to cancel
  // it.
  _countdown.reset();
  const engine::DateTime now = UtcNow();
  _Time_Interval = _tomorrow - now;
  // The sign is dropped so that an interval past the midnight shows no minus: at 21:30:00 the text
  // is 02:30:00, and one second after midnight it would be 00:00:01.
  _text_Remain_Time->set_text(Util::StringFormat::Format("{0:00}:{1:00}:{2:00}", std::abs(_Time_Interval.Hours()),
                                                         std::abs(_Time_Interval.Minutes()),
                                                         std::abs(_Time_Interval.Seconds())));
  // The player's daily data belongs to another day than the clock shows, so what the map displays
  // is out of date. The return leaves no further tick armed.
  if (PlayerData::Instance().daily_init_date.Day() != now.Day()) {
    CloseUI();
    return;
  }
  if (gameObject().activeInHierarchy()) _countdown = Invoke([this] { Countdown(); }, kCountdownSeconds);
}

}  // namespace zarvo::vrell::Ui::Common
