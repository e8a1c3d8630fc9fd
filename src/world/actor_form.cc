/*
 * Keeps an avatar's body, nameplate and rod in step with the position and state pushed into it.
 * UpdateDistance sets the two range flags that UpdateUi then reads, so the distance has to be
 * refreshed first for the plate to follow the current positions. Trigger contacts go the opposite
 * way, from the collision model's listener through the two command tables to the command bus. The
 * form is pooled: Init fills the tables and finds the parts, ReturnPool strips the form and
 * ReSetPool switches it on again.
 */
#include "src/world/actor_form.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "src/data/data_pool_mgr.h"
#include "src/data/player_data.h"
#include "src/world/world_actor_mgr.h"
#include "src/world/world_map_mgr.h"

namespace zarvo::vrell::World {

namespace {

using brenn::system::CommandType;

}  // namespace

void ActorForm::Init() {
  BaseObjectPool::Init();
  actorCtrl = GetComponent<CharAniProcess>();
  path = engine::NavMeshPath();
  eState = Shared::ACTOR_STATE::NONE;
  // The listener holds a handle and tests it before the call, so a contact reported after the form
  // is gone is dropped.
  if (collsion_model) {
    collsion_model->AddListener([self = engine::Handle<ActorForm>(this)](engine::Collider& other, EventType type) {
      if (self) self->CollisionEvent(other, type);
    });
  }
  renders = ChildRenderers(transform());

  dic_entercomd_type = {{CollFormType::Item, CommandType::CMD_ITEM_TARGET_ON},
                        {CollFormType::Building, CommandType::CMD_BUILDING_TARGET_ON}};
  // Area_Gate has an exit command but no enter command; entering one therefore goes out as NONE.
  dic_exitcomd_type = {{CollFormType::Item, CommandType::CMD_ITEM_TARGET_OUT},
                       {CollFormType::Building, CommandType::CMD_BUILDING_TARGET_OUT},
                       {CollFormType::Area_Gate, CommandType::CMD_EVENTOBJ_TRIGGEROFF}};
  for (const CollFormType kind :
       {CollFormType::Gate, CollFormType::Npc, CollFormType::Quest_Man, CollFormType::Trail_Spot,
        CollFormType::Random_Box, CollFormType::Fishing_Spot, CollFormType::EBike_Spot, CollFormType::EBike_Screen,
        CollFormType::Fishing_Screen}) {
    dic_entercomd_type[kind] = CommandType::CMD_EVENTOBJ_TARGET_ON;
    dic_exitcomd_type[kind] = CommandType::CMD_EVENTOBJ_TARGET_OUT;
  }
}

void ActorForm::ReturnPool() {
  SetOperation(false);
  CancelBubbleClose();
  // SetOperation switches just the renderers that Init collected, so the rod is hidden on its own
  // before it goes back.
  if (EquipmentForm* equipment = equipment_form.get()) {
    equipment->SetVisible(false);
    Data::DataPoolMgr::Instance().ReturnObj(*equipment);
  }
  equipment_form.reset();
}

void ActorForm::ReSetPool() {
  SetOperation(true);
  equipment_form.reset();
}

void ActorForm::SetEquipment(EquipmentForm& equipment) {
  equipment_form = &equipment;
  equipment.transform().SetParent(equipment_tr ? equipment_tr.get() : &transform(), false);
  equipment.SetEquipment();
  equipment.SetVisible(false);
}

void ActorForm::InitPosition(float x, float y, float z) {
  curr_pos = {x, y, z};
  // The ground search writes the nearest walkable point when there is one.
  engine::Vector3 hit = curr_pos;
  curr_ground_info = GameManager::WorldMapMgr::Instance().GetGroundInfo(curr_pos, hit);
  curr_pos = hit;
}

void ActorForm::StartAni(ActorAni ani) {
  if (actorCtrl) actorCtrl->CrossFade(ani, 0);
}

void ActorForm::StartAni(Shared::ACTOR_STATE state) {
  // Tested before eState changes, since it needs the state being left. Going from FISHING to
  // FISHING hides the rod here and shows it again below.
  if (eState == Shared::ACTOR_STATE::FISHING && equipment_form) {
    equipment_form->SetVisible(false);
    equipment_form->StartAni(ActorAni::IDLE);
  }
  eState = state;
  switch (state) {
    case Shared::ACTOR_STATE::MOVE:
      StartAni(ActorAni::WALK);
      break;
    case Shared::ACTOR_STATE::IDLE:
      StartAni(ActorAni::IDLE);
      break;
    case Shared::ACTOR_STATE::FISHING:
      StartAni(ActorAni::FISHING);
      if (equipment_form) {
        equipment_form->SetVisible(true);
        equipment_form->StartAni(ActorAni::FISHING);
      }
      break;
    default:  // the e-bike ride among them: the pose is played by the handler
      break;
  }
}

void ActorForm::UpdateDistance() {
  // The own avatar needs no measuring and returns with _visibleAddFriend untouched, which starts
  // out false.
  if (id() == Player::PlayerData::Instance().id) {
    _isDistanceOn = true;
    return;
  }
  const WorldActorClient* own = GameManager::WorldActorMgr::Instance().world_user_actor;
  if (own == nullptr) {
    _isDistanceOn = false;
    _visibleAddFriend = false;
    return;
  }
  const Shared::Vector3& from = own->curr_pos;
  const float dx = curr_pos.x - from.x;
  const float dz = curr_pos.z - from.z;
  const float d = std::sqrt(dx * dx + dz * dz);
  const float dy = std::fabs(curr_pos.y - from.y);
  // With the default limits, an actor 9 off in x, 12 in z and 2 in y has d = 15 and dy = 2: the
  // plate shows, but the friend button, limited to 7, does not.
  _isDistanceOn = d <= fdistW && dy <= fdistH;
  _visibleAddFriend = _isDistanceOn && d <= fdistAddFriendW;
}

void ActorForm::UpdateUi() {
  ActorFormUI* ui = actor_form_ui.get();
  if (ui == nullptr) return;
  if (!_isDistanceOn) {
    ui->SetVisible(false);
    CancelBubbleClose();
    return;
  }
  const engine::Vector3 position = transform().position();
  // A plate glides only when it is already up. One that was hidden is set down at once, or it
  // would slide in from where it was last seen.
  if (ui->gameObject().activeSelf() && eState == Shared::ACTOR_STATE::MOVE) {
    ui->SetVisible(true);
    ui->UpDateUiPos(position, false);
  } else {
    ui->SetVisible(true);
    ui->SetUiPos(position);
  }
  ui->SetVisivleProfile(true);
  ui->SetVisibleFriendButton(_visibleAddFriend);
}

void ActorForm::UpdateUiString(const std::string& msg) {
  if (actor_form_ui) actor_form_ui->UpDataString(msg);
  // A close still pending from an earlier message is dropped first. With messages at 0 and 3
  // seconds the bubble closes at 8; the old call would have closed it at 5.
  CancelBubbleClose();
  close_bubble_call_ = Invoke([this] { CloseBubble(); }, fTalkBoxLimt);
}

void ActorForm::CancelBubbleClose() {
  if (close_bubble_call_) CancelInvoke(*close_bubble_call_);
  close_bubble_call_.reset();
}

void ActorForm::CloseBubble() {
  // The call has fired, so its id is forgotten and a later cancel has nothing to act on.
  close_bubble_call_.reset();
  if (actor_form_ui) actor_form_ui->SetVisibleBubble(false);
}

void ActorForm::SetVisible(bool enable) {
  for (const auto& render : renders) {
    if (render) render->set_enabled(enable);
  }
}

void ActorForm::CollisionEvent(engine::Collider& other, EventType type) {
  if (id() != Player::PlayerData::Instance().id) return;
  const CollisionModelBase* model = other.GetComponent<CollisionModelBase>();
  if (model == nullptr) return;
  const std::map<CollFormType, CommandType>* table = type == EventType::EnterTrigger  ? &dic_entercomd_type
                                                     : type == EventType::ExitTrigger ? &dic_exitcomd_type
                                                                                      : nullptr;
  if (table == nullptr) return;
  const auto it = table->find(model->coll_form_type);
  brenn::system::CommandInfo info;
  // A kind missing from the table is still raised, as NONE with the ids and position filled in, so
  // receivers have to expect that value.
  info.command_type = it == table->end() ? CommandType::NONE : it->second;
  info.param_1 = model->obj_id;
  info.param_2 = model->form_id;
  info.param_3 = curr_pos.x;
  info.param_4 = curr_pos.y;
  info.param_5 = curr_pos.z;
  info.param_6 = static_cast<std::int64_t>(model->coll_form_type);
  brenn::system::CommandMgr::Instance().Invoke(info);
}

void ActorForm::SetOperation(bool enable) {
  SetVisible(enable);
  if (collsion_model) collsion_model->SetOperation(enable);
}

}  // namespace zarvo::vrell::World
