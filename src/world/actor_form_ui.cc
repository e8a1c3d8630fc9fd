/*
 * Fills a player's nameplate, shows the parts that apply and places it on the canvas over the
 * avatar. SetData chooses between the normal and the event set of profile parts by the clock and
 * hands the same stat record to both, while RefreshBuffe passes later level and card changes to
 * the set chosen at that moment. SetVisibleFriendButton looks up the nickname kept by SetData in
 * the local player's friend lists, so the plate has to be filled before the button can be right.
 * Positions come from GetUiPos, which SetUiPos applies at once and UpDateUiPos approaches
 * smoothly.
 */
#include "src/world/actor_form_ui.h"

#include <algorithm>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "src/core/game_resource_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/core/rich_text.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/ui/ui_root.h"
#include "src/world/friend_screens.h"
#include "src/world/game_state_world.h"

namespace zarvo::vrell::World {

namespace {

using Common::E_Friend_Show_State;

// An empty handle is skipped, and so is an object already in the wanted state, which spares
// repeated activation when the plate is refreshed over and over.
void SetActive(const engine::Handle<engine::GameObject>& object, bool enable) {
  if (object && object->activeSelf() != enable) object->SetActive(enable);
}

void SetPartsActive(const std::vector<engine::Handle<ActorFormUI_ProfileBase>>& parts, bool enable) {
  for (const auto& part : parts) {
    if (part && part->gameObject().activeSelf() != enable) part->gameObject().SetActive(enable);
  }
}

const Data::ConfigData* Config() { return Table::TableMgr::Instance().configData.get(); }

// An entry without a nickname matches nobody, not even an empty nick.
bool Holds(const std::vector<Shared::Friend_Info>& list, const std::string& nick) {
  return std::any_of(list.begin(), list.end(),
                     [&](const Shared::Friend_Info& info) { return info.nick && *info.nick == nick; });
}

}  // namespace

// ---- Profile parts

std::string ActorFormUi_LvUi::BadgeSpriteName(std::uint16_t level, bool has_card) {
  const Data::ConfigData* config = Config();
  if (config == nullptr) return {};
  // The highest band is tested first. Level 80 with the card fails the test for 90 and gives
  // Profile_Bg12_String; level 79 without it falls through to Profile_Bg01_String.
  if (level >= 90) return has_card ? config->Profile_Bg13_String : config->Profile_Bg03_String;
  if (level >= 80) return has_card ? config->Profile_Bg12_String : config->Profile_Bg02_String;
  return has_card ? config->Profile_Bg11_String : config->Profile_Bg01_String;
}

void ActorFormUi_LvUi::SetData(std::shared_ptr<Shared::ActorStat> stat, std::int64_t usn, std::uint32_t avatar_id) {
  ActorFormUI_ProfileBase::SetData(std::move(stat), usn, avatar_id);
  // The argument was moved into the base call, so from here on the record is read through _stat.
  // Without a record the badge keeps what it showed.
  if (_stat) ShowBadge(_stat->level, _stat->province_ticket);
}

void ActorFormUi_LvUi::ChangeBuffe(std::uint16_t level, bool has_card) {
  ShowBadge(level, has_card);
  ChangeLv(level);
}

void ActorFormUi_LvUi::ChangeLv(std::uint16_t level) {
  if (_txtLv) _txtLv->set_text(std::to_string(level));
}

void ActorFormUi_LvUi::ShowBadge(std::uint16_t level, bool has_card) {
  SetActive(_objNorLvBack, !has_card);
  SetActive(_objSpcLvBack, has_card);
  const engine::Handle<engine::ui::Image>& image = has_card ? _imgSpcLvBack : _imgNorLvBack;
  if (image) {
    image->set_sprite(Util::GameResourceManager::Instance().GetSpriteDirect(BadgeSpriteName(level, has_card)));
    // The badge takes the size of the background shown.
    if (_rectTransform) {
      if (auto* back = dynamic_cast<engine::ui::RectTransform*>(&image->transform())) {
        _rectTransform->set_sizeDelta(back->sizeDelta());
      }
    }
  }
  // The number is written even when the background image is missing.
  ChangeLv(level);
}

void ActorFormUi_NickUi::SetData(std::shared_ptr<Shared::ActorStat> stat, std::int64_t usn, std::uint32_t avatar_id) {
  ActorFormUI_ProfileBase::SetData(std::move(stat), usn, avatar_id);
  // Escaping makes markup characters in a nickname show as plain text. No record or no nickname
  // empties the label, so a reused plate doesn't keep the previous name.
  if (_txtNick) _txtNick->set_text(_stat && _stat->nick ? Util::EscapeRichText(*_stat->nick) : std::string());
}

void ActorFormUi_EventUi::SetData(std::shared_ptr<Shared::ActorStat> stat, std::int64_t usn,
                                  std::uint32_t avatar_id) {
  ActorFormUI_ProfileBase::SetData(std::move(stat), usn, avatar_id);
  if (!_imgEventICon) _imgEventICon = GetComponent<engine::ui::Image>();
  const Data::ConfigData* config = Config();
  if (_imgEventICon && config != nullptr && !config->strProfileEventPath.empty()) {
    _imgEventICon->set_sprite(Util::GameResourceManager::Instance().GetSpriteDirect(config->strProfileEventPath));
  }
}

void ActorFormUi_NickUi::OpenFriendPop(std::int32_t relation) const {
  // Nothing to show before the plate was filled.
  if (!_stat || !FriendScreens::openFriendPop) return;
  // The nickname is passed on as stored, without the label's escaping, and the level is read from
  // the shared record at the moment of the click.
  FriendScreens::openFriendPop(_usn, _avatar_id, _stat->nick.value_or(""), _stat->level, relation);
}

// ---- Nameplate

void ActorFormUI::Init() {
  BaseObjectPool::Init();
  if (!_canvasRectTransform && Ui::UiRoot::inst) {
    _canvasRectTransform = dynamic_cast<engine::ui::RectTransform*>(&Ui::UiRoot::inst->transform());
  }
  _strTalk.clear();
}

void ActorFormUI::ClearPool() {
  BaseObjectPool::ClearPool();
  _canvasRectTransform.reset();
  _strTalk.clear();
}

bool ActorFormUI::IsProfileEventOn() {
  const Data::ConfigData* config = Config();
  if (config == nullptr) return false;
  const engine::DateTime now = engine::Engine::Current().clock().Now();
  return config->timeProfileEventStart <= now && now < config->timeProfileEventEnd;
}

void ActorFormUI::SetData(const std::shared_ptr<Shared::ActorStat>& stat, std::int64_t usn, std::uint32_t avatar_id) {
  // The window is read once, so that both lists below follow from one answer even if the event
  // starts or ends during the call.
  const bool event = IsProfileEventOn();
  const auto& shown = event ? _listEventUi : _listNorUi;
  const auto& hidden = event ? _listNorUi : _listEventUi;
  // Hiding goes first, so a part listed in both sets ends up active.
  SetPartsActive(hidden, false);
  SetPartsActive(shown, true);
  // Both sets keep the record, so a later refresh finds it whichever is shown.
  for (const auto& part : hidden) {
    if (part) part->SetData(stat, usn, avatar_id);
  }
  for (const auto& part : shown) {
    if (part) part->SetData(stat, usn, avatar_id);
  }
  SetVisibleFriendButton(false);
  _actor_nick = stat && stat->nick ? *stat->nick : std::string();
}

void ActorFormUI::RefreshBuffe(std::uint16_t level, bool has_card) {
  // Parts that don't override ChangeBuffe, such as the nickname, ignore the call.
  for (const auto& part : IsProfileEventOn() ? _listEventUi : _listNorUi) {
    if (part) part->ChangeBuffe(level, has_card);
  }
}

void ActorFormUI::SetVisible(bool enable) {
  if (!enable) {
    SetVisivleProfile(false);
    SetVisibleBubble(false);
  }
  // Showing activates just the plate itself; the profile and the bubble stay as they are until
  // their own calls.
  if (gameObject().activeSelf() != enable) gameObject().SetActive(enable);
}

void ActorFormUI::SetVisivleProfile(bool enable) { SetActive(_objProfile, enable); }

void ActorFormUI::SetVisibleBubble(bool enable) {
  SetActive(_objBubble, enable);
  if (!enable) _strTalk.clear();
}

void ActorFormUI::SetVisibleFriendButton(bool enable) {
  if (!enable) {
    SetActive(_obj_FriendParent, false);
    return;
  }
  const Player::PlayerData& player = Player::PlayerData::Instance();
  // For the local player's own plate, or while one of the lists is still absent, the buttons are
  // left as they are.
  if (_actor_nick == player.nick || !player.friend_list || !player.friend_request_list ||
      !player.friend_receive_list) {
    return;
  }
  SetActive(_obj_FriendRequest, false);
  SetActive(_obj_FriendIng, false);
  SetActive(_obj_Friend, false);
  const bool isFriend = Holds(*player.friend_list, _actor_nick);
  // A nickname found in either of the two request lists counts as pending.
  const bool pending = Holds(*player.friend_request_list, _actor_nick) ||
                       Holds(*player.friend_receive_list, _actor_nick);
  const auto show = [this](const engine::Handle<engine::GameObject>& button) {
    SetActive(_obj_FriendParent, true);
    SetActive(button, true);
  };
  // A nickname that is pending and not yet a friend shows _obj_FriendIng under Show_All and no
  // button under Show_Friend or Show_Not_Friend. Being a friend outranks a pending entry.
  switch (player.friend_Show_State) {
    case E_Friend_Show_State::Show_None:
      break;
    case E_Friend_Show_State::Show_All:
      show(isFriend ? _obj_Friend : pending ? _obj_FriendIng : _obj_FriendRequest);
      break;
    case E_Friend_Show_State::Show_Friend:
      if (isFriend) show(_obj_Friend);
      break;
    case E_Friend_Show_State::Show_Not_Friend:
      if (!isFriend && !pending) show(_obj_FriendRequest);
      break;
  }
}

void ActorFormUI::UpDataString(const std::string& msg) {
  SetActive(_objBubble, true);
  if (_txtTalk) _txtTalk->set_text(msg);
}

engine::ui::RectTransform* ActorFormUI::Rect() { return dynamic_cast<engine::ui::RectTransform*>(&transform()); }

engine::Vector2 ActorFormUI::GetUiPos(const engine::Vector3& position) const {
  // The world's follow camera; the main camera where the scene has no rig.
  const World::CameraControl* rig = GameManager::GameStateWorld::WorldCamera();
  const engine::Camera* camera = rig != nullptr ? rig->camera() : engine::Camera::main();
  if (camera == nullptr || !camera->gameObject().activeInHierarchy() || !_canvasRectTransform) {
    return engine::Vector2::zero();
  }
  const engine::Vector3 viewport =
      camera->WorldToViewportPoint(engine::Vector3(position.x, position.y + kHeadHeight, position.z));
  const engine::Vector2 size = _canvasRectTransform->rect().size();
  // The projection runs from 0 to 1 across the view, and half the canvas size is taken off to
  // measure from the centre. On a 1000 by 500 canvas, (0.75, 0.5) becomes (250, 0).
  return {viewport.x * size.x - size.x / 2, viewport.y * size.y - size.y / 2};
}

void ActorFormUI::SetUiPos(const engine::Vector3& position) {
  if (GameManager::GameStateMgr::Instance().game_state != GameManager::STATE_WORLD) return;
  if (engine::ui::RectTransform* rect = Rect()) rect->set_anchoredPosition(GetUiPos(position));
}

void ActorFormUI::UpDateUiPos(const engine::Vector3& position, bool /*start*/) {
  if (GameManager::GameStateMgr::Instance().game_state != GameManager::STATE_WORLD) return;
  engine::ui::RectTransform* rect = Rect();
  if (rect == nullptr) return;
  // The velocity member carries the speed of the glide from one call to the next; starting from
  // zero each time would make the plate lag.
  rect->set_anchoredPosition(engine::Vector2::SmoothDamp(rect->anchoredPosition(), GetUiPos(position), velocity,
                                                         kGlideSeconds, engine::Mathf::Infinity,
                                                         engine::Time::deltaTime()));
}

}  // namespace zarvo::vrell::World
