/*
 * Builds the fishing contest screen in code and runs its two toggled pages, info and state. Build
 * creates the widgets and ties the controls to methods through a handle; SetInit then fills the
 * page on the first opening. Clicks consult the shared PlayerData for the period, the ticket and
 * the last claim, and either warn or go on. The reply handlers write the ticket, the lowered
 * balance and the claim into that same data, so HasTicket and HookClaimedToday answer from local
 * records without a request.
 */
#include "src/fishing/ui_fish_tournament.h"

#include <string>

#include "platform/engine/engine.h"
#include "src/core/localization_mgr.h"
#include "src/core/sound_manager.h"
#include "src/core/string_format.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/fishing/fishing_layout.h"
#include "src/net/messages/fishing_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/world/game_hud.h"
#include "src/world/game_world.h"
#include "src/world/world_system.h"

namespace zarvo::vrell::Ui::Common {

namespace {

using Player::PlayerData;

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }
engine::DateTime UtcNow() { return engine::Engine::Current().clock().UtcNow(); }

// HasTicket looks the ticket up under this key and OnFeeAck stores it under the same one; a change
// to the key has to reach both, or a paid ticket is not found.
std::int32_t ContestKey() { return static_cast<std::int32_t>(PlayerData::Instance().GetFishingContestID()); }

// The contest's two holes, one teleport button each.
constexpr std::uint32_t kContestHoles[] = {27, 31};

}  // namespace

void UIFishTournament::Build(engine::GameObject& root) {
  using namespace FishingLayout;
  // The page tabs in the top left corner, the close in the top right one,
  // the rankings in the bottom right one and the page between them.
  FillScreen(root);
  auto& screen = root.AddComponent<UIFishTournament>();
  // The handlers below copy this handle and test it when they fire, because a click or a toggle
  // may come after the component is gone.
  const engine::Handle<UIFishTournament> self(&screen);
  // Makes one tab. Column 0 starts at kSide, and each further column lies one tab width and one
  // gap to the right. The member pointer lets both tabs share the code and differ only in their
  // handler.
  const auto tab = [&](const char* name, int column, bool on, void (UIFishTournament::*change)(bool)) {
    engine::GameObject& object = WidgetBuilder::Panel(root, name);
    WidgetBuilder::Place(object, Anchor::TopLeft, {kSide + static_cast<float>(column) * (kTab.x + kGap), -kEnd}, kTab);
    object.AddComponent<engine::ui::Image>();
    auto& toggle = object.AddComponent<engine::ui::Toggle>();
    // The starting state is set silently and before the listener is added, so building the screen
    // triggers no page change; the first fill is left to SetInit.
    toggle.SetIsOnWithoutNotify(on);
    toggle.onValueChanged.Add([self, change](bool isOn) {
      if (self) (self.get()->*change)(isOn);
    });
    engine::ui::Text& label = WidgetBuilder::Text(object, "Label");
    WidgetBuilder::Stretch(label.gameObject(), Anchor::BottomLeft, Anchor::TopRight);
    // The position in this list is the number SetToggleText takes: the info label goes in first as
    // 0, the state label second as 1. Building the tabs in another order would colour the wrong
    // label.
    screen._obj_Texts.emplace_back(&label);
    return &toggle;
  };
  screen._toggle_Info = tab("_toggle_Info", 0, true, &UIFishTournament::OnValueChangeInfoGroup);
  screen._toggle_State = tab("_toggle_State", 1, false, &UIFishTournament::OnValueChangeStateGroup);
  const auto page = [&](const char* name) -> engine::GameObject& {
    engine::GameObject& object = WidgetBuilder::Panel(root, name);
    // The lower offset keeps the row of the rank button free and the upper one the row of the
    // tabs, each with a gap. Both pages get the same rectangle, so one has to be hidden while the
    // other shows.
    WidgetBuilder::Stretch(object, Anchor::BottomLeft, Anchor::TopRight, {kSide, kEnd + kWide.y + kGap},
                           {-kSide, -(kEnd + kTab.y + kGap)});
    return object;
  };
  engine::GameObject& info = page("_obj_InfoGroup");
  screen._obj_InfoGroup = &info;
  screen._txt_Period = &WidgetBuilder::Text(info, "_txt_Period");
  WidgetBuilder::Place(screen._txt_Period->gameObject(), Anchor::Top, {0, -kGap}, {1200, 80});
  screen._txt_PayFee = &WidgetBuilder::Text(info, "_txt_PayFee");
  WidgetBuilder::Place(screen._txt_PayFee->gameObject(), Anchor::Top, {0, -(kGap + 100)}, {1200, 80});
  // The state page: the fee and the day's hook side by side, each with its
  // mark of done in its place, and a teleport to each contest hole under them.
  engine::GameObject& state = page("_obj_StateGroup");
  screen._obj_StateGroup = &state;
  const auto button = [&](engine::GameObject& parent, const char* name, void (UIFishTournament::*click)()) {
    engine::ui::Button& b = WidgetBuilder::Button(parent, name);
    b.onClick.Add([self, click] {
      if (self) (self.get()->*click)();
    });
    return &b.gameObject();
  };
  // Centres at -kColumn and +kColumn lie kWide.x + 4 * kGap apart, which leaves 4 * kGap between
  // two boxes of width kWide.x.
  constexpr float kColumn = kWide.x / 2 + 2 * kGap;
  const auto at = [](engine::GameObject* object, engine::Vector2 offset) {
    WidgetBuilder::Place(*object, Anchor::Centre, offset, kWide);
    return object;
  };
  screen._obj_Fee_Button = at(button(state, "_obj_Fee_Button", &UIFishTournament::OnClickFeeButton), {-kColumn, 110});
  screen._obj_Fee_Complete_Button = at(&WidgetBuilder::Panel(state, "_obj_Fee_Complete_Button"), {-kColumn, 110});
  screen._obj_Hook_Button = at(button(state, "_obj_Hook_Button", &UIFishTournament::OnClickHookButton), {kColumn, 110});
  screen._obj_Hook_Complete_Button = at(&WidgetBuilder::Panel(state, "_obj_Hook_Complete_Button"), {kColumn, 110});
  float column = -kColumn;
  for (const std::uint32_t hole : kContestHoles) {
    engine::ui::Button& teleport = WidgetBuilder::Button(state, "_btn_Teleport_" + std::to_string(hole));
    at(&teleport.gameObject(), {column, -90});
    // One step leads from the left column to the right one. A third hole in kContestHoles would
    // land at 3 * kColumn, outside the two columns above.
    column += 2 * kColumn;
    teleport.onClick.Add([self, hole] {
      if (self) self->OnClickTeleportButton(hole);
    });
  }
  WidgetBuilder::Place(*button(root, "_btn_Rank", &UIFishTournament::OnClickRankButton), Anchor::BottomRight,
                       {-kSide, kEnd}, kWide);
  TopRight(*button(root, "_btn_Close", &UIFishTournament::CloseLayer));
  // The fee's question over the screen.
  engine::GameObject& popup = WidgetBuilder::Panel(root, "_obj_Popup");
  WidgetBuilder::PopupPanel(popup, {900, 560});
  screen._obj_Popup = &popup;
  screen._txt_Popup = &WidgetBuilder::Text(popup, "_txt_Popup");
  WidgetBuilder::Place(screen._txt_Popup->gameObject(), Anchor::Centre, {0, 80}, {800, 240});
  WidgetBuilder::Place(*button(popup, "_btn_Confirm", &UIFishTournament::ReqTournamentFee), Anchor::Centre,
                       {-200, -170}, {320, 120});
  engine::ui::Button& cancel = WidgetBuilder::Button(popup, "_btn_Cancel");
  WidgetBuilder::Place(cancel.gameObject(), Anchor::Centre, {200, -170}, {320, 120});
  cancel.onClick.Add([self] {
    if (self && self->_obj_Popup) self->_obj_Popup->SetActive(false);
  });
  popup.SetActive(false);
}

void UIFishTournament::SetInit() {
  // Only the first making fills the page; a later opening shows the screen
  // as it was left.
  const bool first = !first_set_;
  // Raised only after its old value was read into first; the other way round the page would never
  // be filled.
  first_set_ = true;
  // FirstSetData returns at once when _uiRoot is set, so it has to come ahead of the base's
  // SetInit. SetDatas comes after both, since its warning needs the root.
  FirstSetData();
  UiBase::SetInit();
  if (first) SetDatas();
}

bool UIFishTournament::CheckEventDate() { return PlayerData::Instance().GetEventPeriod(Shared::eEventType::FishingContest); }

// Takes the first price row whose item is kFeeItem. Without a registry, a table or such a row it
// gives kDefaultFee, so the label and the balance check have a price to work with in those cases
// too.
std::uint32_t UIFishTournament::GetFeePrice() {
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  const auto prices = registry ? registry->Get<Table::Item_PriceTable>() : nullptr;
  if (prices) {
    for (const Shared::item_price_spec& row : prices->List()) {
      if (row.item_id == kFeeItem) return static_cast<std::uint32_t>(row.price);
    }
  }
  return kDefaultFee;
}

bool UIFishTournament::HasTicket() { return PlayerData::Instance().event_state.contains(ContestKey()); }

// Compares calendar dates in UTC, not a span of 24 hours: after a claim at 23:50 the next one is
// open at 00:00, ten minutes later. No record under the key counts as not claimed.
bool UIFishTournament::HookClaimedToday() {
  const auto& rewards = PlayerData::Instance().event_reward;
  const auto claim = rewards.find(PlayerData::FreeHookKey());
  return claim != rewards.end() && claim->second.event_date.Date() == UtcNow().Date();
}

void UIFishTournament::Warn(const char* key) {
  if (_uiRoot) _uiRoot->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf(key));
}

void UIFishTournament::FirstSetData() {
  if (_uiRoot) return;
  // Parsed into a local first, so that a failed parse cannot touch the colour in use.
  engine::Color parsed;
  // A colour text that does not parse keeps the label blue.
  if (engine::ColorUtility::TryParseHtmlString(_txt_TgOn, parsed)) _color_TgOn = parsed;
}

void UIFishTournament::SetDatas() {
  if (!CheckEventDate()) {
    Warn("popup_not_winter_fish_period");
    CloseLayer();
    return;
  }
  if (_obj_Popup) _obj_Popup->SetActive(false);
  if (_toggle_Info && _toggle_Info->isOn()) {
    SetInfoData();
  } else {
    SetStateData();
  }
}

void UIFishTournament::SetInfoData() {
  if (_txt_PayFee) {
    _txt_PayFee->set_text(zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfIdWithArgs(
        "desc_fee_winterfish", {Util::StringFormat::Format("{0:N0}", GetFeePrice())}));
  }
  if (_obj_InfoGroup) _obj_InfoGroup->SetActive(true);
  if (_obj_StateGroup) _obj_StateGroup->SetActive(false);
}

// Each pair of button and mark shares one place on the page, so the two are set from opposite
// values of one flag and exactly one of them shows.
void UIFishTournament::SetStateData() {
  const bool ticket = HasTicket();
  const bool claimed = HookClaimedToday();
  if (_obj_Fee_Button) _obj_Fee_Button->SetActive(!ticket);
  if (_obj_Fee_Complete_Button) _obj_Fee_Complete_Button->SetActive(ticket);
  if (_obj_Hook_Button) _obj_Hook_Button->SetActive(!claimed);
  if (_obj_Hook_Complete_Button) _obj_Hook_Complete_Button->SetActive(claimed);
  if (_obj_InfoGroup) _obj_InfoGroup->SetActive(false);
  if (_obj_StateGroup) _obj_StateGroup->SetActive(true);
}

void UIFishTournament::SetToggleText(int num) {
  for (std::size_t i = 0; i < _obj_Texts.size(); ++i) {
    if (_obj_Texts[i]) _obj_Texts[i]->set_color(static_cast<int>(i) == num ? _color_TgOn : engine::Color::white());
  }
}

// The toggle reports being switched off as well as on. Filling the page only for on keeps the tab
// being left from bringing its own page back.
void UIFishTournament::OnValueChangeInfoGroup(bool isOn) {
  if (!_uiRoot) return;
  SetToggleText(0);
  if (isOn) SetInfoData();
}

void UIFishTournament::OnValueChangeStateGroup(bool isOn) {
  if (!_uiRoot) return;
  SetToggleText(1);
  if (isOn) SetStateData();
}

void UIFishTournament::OnClickFeeButton() {
  if (!CheckEventDate()) return Warn("popup_not_winter_fish_period");
  if (HasTicket()) return Warn("desc_alredy_fee");
  if (_txt_Popup) {
    // The authorisation state picks only the wording of the question; the popup and its confirm
    // button are the same either way.
    const bool certified = PlayerData::Instance().auth_brightwakeState == Shared::eAuthState::Complete;
    _txt_Popup->set_text(TextOf(certified ? "FishTournament_Popup_permission_ok" : "FishTournament_Popup_permission_no"));
  }
  if (_obj_Popup) _obj_Popup->SetActive(true);
}

// The period and the ticket are checked again because the popup may have stood open while either
// changed. The popup is hidden first, so it is gone whichever check stops the purchase.
void UIFishTournament::ReqTournamentFee() {
  if (_obj_Popup) _obj_Popup->SetActive(false);
  if (!CheckEventDate()) return Warn("popup_not_winter_fish_period");
  if (HasTicket()) return Warn("desc_alredy_fee");
  // A balance equal to the fee is enough: at a fee of 10000, 10000 goes on and 9999 gets the
  // toast.
  if (PlayerData::Instance().GetQelCnt() < GetFeePrice()) {
    if (_uiRoot) _uiRoot->ShowToast(TextOf("Toastmessage_Lack_Money"));
    return;
  }
  const engine::Handle<UIFishTournament> self(this);
  // The request names the contest but no price; what the player has left is taken from the reply.
  net::NetProtocolMgr::Instance().Send<Shared::Event_FishingContestTicketReq, Shared::Event_FishingContestTicketAck>(
      Shared::Event_FishingContestTicketReq(PlayerData::Instance().GetFishingContestID()),
      [self](Shared::ActionResultBase& ack) {
        if (self) self->OnFeeAck(ack);
      },
      [](Shared::eError) {});
}

void UIFishTournament::OnFeeAck(Shared::ActionResultBase& ack) {
  if (_uiRoot && _uiRoot->IsErrorPopOn(ack.error)) return;
  // Stops an error that the line above let through, as happens when there is no root to show it.
  if (ack.error != Shared::eError::None) return;
  const auto* fee = dynamic_cast<const Shared::Event_FishingContestTicketAck*>(&ack);
  if (fee == nullptr) return Warn("popup_ack_error_feenow");
  if (_uiRoot) _uiRoot->ShowToast(TextOf("Toastmessage_fee_complete"));
  PlayerData& player = PlayerData::Instance();
  player.event_state[ContestKey()] =
      Shared::EventStateData(Shared::eEventStateType::FishingContestTicket, UtcNow(), 31, 27);
  // The client lowers its Qel to what the server left, never raises it.
  const std::int64_t owned = player.GetQelCnt();
  // With 15000 held and 5000 left on the server, 10000 is taken off. With 16000 left the
  // difference is -1000 and the local balance stays.
  if (owned - fee->remains_goods > 0) {
    player.MinusQel(owned - fee->remains_goods);
  }
  // Only this pair is switched, not the whole page through SetStateData, which would also bring
  // the state page forward over an info page opened meanwhile.
  if (_obj_Fee_Complete_Button) _obj_Fee_Complete_Button->SetActive(true);
  if (_obj_Fee_Button) _obj_Fee_Button->SetActive(false);
}

void UIFishTournament::OnClickHookButton() {
  if (!CheckEventDate()) return Warn("popup_not_winter_fish_period");
  if (!HasTicket()) return Warn("desc_need_fee1");
  if (HookClaimedToday()) {
    if (_uiRoot) _uiRoot->ShowToast(TextOf("Toastmessage_Fishchamp_get_overlap"));
    return;
  }
  ReqFreeHook();
}

void UIFishTournament::ReqFreeHook() {
  const engine::Handle<UIFishTournament> self(this);
  Shared::Event_RewardReq req;
  req.event_gift_id = 0;
  req.event_info_id = PlayerData::Instance().GetFishingContestID();
  net::NetProtocolMgr::Instance().Send<Shared::Event_RewardReq, Shared::Event_RewardAck>(
      std::move(req),
      [self](Shared::ActionResultBase& ack) {
        if (self) self->OnHookAck(ack);
      },
      [](Shared::eError) {});
}

void UIFishTournament::OnHookAck(Shared::ActionResultBase& ack) {
  if (_uiRoot && _uiRoot->IsErrorPopOn(ack.error)) return;
  if (ack.error != Shared::eError::None) return;
  const auto* reward = dynamic_cast<const Shared::Event_RewardAck*>(&ack);
  if (reward == nullptr) return Warn("popup_ack_error_freehook");
  PlayerData& player = PlayerData::Instance();
  // The gift list may be absent; the claim is recorded below all the same, so the button closes
  // for the day.
  if (reward->gift_results) {
    for (const auto& gift : *reward->gift_results) player.AddGiftResultBase(gift.get());
  }
  // Kept under the same key as the login fills it, so the day's claim holds
  // across a new login too.
  auto claim = player.event_reward.find(PlayerData::FreeHookKey());
  if (claim != player.event_reward.end()) {
    // An existing record keeps its other fields and gets a new date, which is the part
    // HookClaimedToday compares.
    claim->second.event_date = UtcNow();
  } else {
    player.event_reward[PlayerData::FreeHookKey()] = Shared::Event_RewardData(PlayerData::kFreeHookReward, 1, UtcNow());
  }
  if (_obj_Hook_Button) _obj_Hook_Button->SetActive(false);
  if (_obj_Hook_Complete_Button) _obj_Hook_Complete_Button->SetActive(true);
  if (_uiRoot) _uiRoot->ShowToast(TextOf("Toastmessage_Fishchamp_get_ok"));
}

void UIFishTournament::OnClickTeleportButton(std::uint32_t building_id) {
  if (!CheckEventDate()) return Warn("popup_not_winter_fish_period");
  if (!HasTicket()) return Warn("desc_need_fee2");
  World::WorldSystem::Instance().GoRoom(building_id);
  if (World::Game_World::_inst) World::Game_World::_inst->CloseTarget();
  // Read after GoRoom. Where it names a building, public or private, the minimap is switched on
  // and the world music started from here, before the screen closes.
  const Shared::eRoomtype room = PlayerData::Instance().actor_stat.room_type;
  if (room == Shared::eRoomtype::Building || room == Shared::eRoomtype::BuildingPrivate) {
    if (_uiRoot) {
      if (auto* hud = _uiRoot->UiGet<Game_Hud>(zarvo::vrell::Common::Ui_Type::Ui_MainHud)) hud->ActivationHUDMiniMap(true);
    }
    auto& sound = GameManager::SoundManager::Instance();
    sound.SetVolume(zarvo::vrell::Common::SoundType_BGM, sound.isSoundOnoff_Music);
    sound.PlayBGM(zarvo::vrell::Common::SoundType_BGM, GameManager::SoundManager::Name_World_BGM);
  }
  CloseLayer();
}

void UIFishTournament::OnClickRankButton() {
  if (!CheckEventDate()) return Warn("popup_not_winter_fish_period");
  if (_uiRoot) _uiRoot->OpenUi(zarvo::vrell::Common::Ui_Type::UI_FishRanking);
  CloseLayer();
}

}  // namespace zarvo::vrell::Ui::Common
