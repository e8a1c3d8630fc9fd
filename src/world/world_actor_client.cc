/*
 * Passes the shared actor's changes on to its visual. State hooks start animations on actor_form,
 * position writes go to both actor_object and the form, and the local player's energy also goes to
 * the player data and the command bus. Either handle may be empty: the actor's own fields are
 * still updated and the visual part is skipped.
 */
#include "src/world/world_actor_client.h"

#include <cmath>

#include "src/core/command_mgr.h"
#include "src/core/rich_text.h"
#include "src/core/sound_manager.h"
#include "src/core/sound_type.h"
#include "src/data/player_data.h"

namespace zarvo::vrell::World {

namespace {

constexpr const char* kRunClip = "Run";

}  // namespace

void WorldActorClient::Init() {
  WorldActor::Init();
  // Set after the base Init, which puts sync_time back to 0.
  sync_time = 30;
}

void WorldActorClient::BeginMove() {
  StartStateAni(Shared::ACTOR_STATE::MOVE);
  // Only the local player's steps are heard; EndMove stops the same clip under the same test.
  if (IsLocalPlayer()) GameManager::SoundManager::Instance().PlayLoop(Common::SoundType_Run, kRunClip);
}

void WorldActorClient::EndMove() {
  StartStateAni(Shared::ACTOR_STATE::IDLE);
  if (IsLocalPlayer()) GameManager::SoundManager::Instance().StopSoundClip(Common::SoundType_Run, kRunClip);
}

void WorldActorClient::BeginFishing() { StartStateAni(Shared::ACTOR_STATE::FISHING); }
void WorldActorClient::EndFishing() { StartStateAni(Shared::ACTOR_STATE::IDLE); }
void WorldActorClient::BeginLadder() { StartStateAni(Shared::ACTOR_STATE::LADDER); }
void WorldActorClient::EndLadder() { StartStateAni(Shared::ACTOR_STATE::IDLE); }

void WorldActorClient::SetDirection(const Shared::Vector3& direction) {
  // Stored whole, even when the visual cannot turn to it.
  dir = direction;
  const Shared::Vector3 flat(dir.x, 0, dir.z);
  const float length = flat.magnitude();
  // Written as a negation so that a NaN length is refused too; the division below needs a finite
  // length above 0.
  if (!actor_object || !(length > 0) || !std::isfinite(length)) return;
  // LookAt takes a point, so the target lies one unit ahead of curr_pos: direction (3, 5, 4)
  // flattens to length 5 and gives an offset of (0.6, 0, 0.8). The height is that of curr_pos,
  // which keeps the visual upright.
  actor_object->transform().LookAt(curr_pos + flat / length);
}

void WorldActorClient::InitPosition(const Shared::Vector3& position) {
  curr_pos = position;
  if (actor_object) actor_object->transform().set_position(position);
  if (actor_form) actor_form->InitPosition(position.x, position.y, position.z);
}

void WorldActorClient::SetPosition(const Shared::Vector3& position) {
  curr_pos = position;
  if (actor_object) actor_object->transform().set_position(position);
  if (actor_form) actor_form->SetPosition(position.x, position.y, position.z);
}

void WorldActorClient::UpdateEnergy(float value) {
  // For other players even the actor's own record stays unchanged, so ConsumeEnergy and
  // RecoverEnergy have no effect on them.
  if (!IsLocalPlayer()) return;
  WorldActor::UpdateEnergy(value);
  // Copied after the base call, so the player data and the command both carry the capped value.
  Player::PlayerData::Instance().actor_stat.curr_energy = actor_stat->curr_energy;
  brenn::system::CommandInfo info;
  info.command_type = brenn::system::CMD_ENERGY_UPDATE;
  info.param_1 = 1;
  info.param_3 = static_cast<float>(actor_stat->curr_energy);
  info.param_4 = static_cast<float>(actor_stat->max_energy);
  brenn::system::CommandMgr::Instance().Invoke(info);
}

void WorldActorClient::StartAni(ActorAni ani) {
  if (actor_form) actor_form->StartAni(ani);
}

void WorldActorClient::UpdateMsg(const std::string& msg) {
  // The line is another player's text: its tags must not take effect.
  if (actor_form) actor_form->UpdateUiString(Util::EscapeRichText(msg));
}

// Compares ids, so the answer is right only once the actor's id is set.
bool WorldActorClient::IsLocalPlayer() const { return id == Player::PlayerData::Instance().id; }

void WorldActorClient::StartStateAni(Shared::ACTOR_STATE state) {
  if (actor_form) actor_form->StartAni(state);
}

}  // namespace zarvo::vrell::World
