/*
 * Builds pawns around client actors and ties them to visuals taken from DataPoolMgr. The caller
 * owns each pawn through a unique_ptr, while visuals and nameplates are borrowed and held through
 * handles; RemoveWorldPawn and ChangeWorldPawn give those of a player back. Players and quest-men
 * share one path, CreateWorldPawn and then AttachForm, and differ in what is added to the visual
 * afterwards.
 */
#include "src/world/pawn_factory_client.h"

#include <string>
#include <utility>

#include "platform/engine/game_object.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/string_format.h"
#include "src/data/data_pool_mgr.h"
#include "src/world/actor_manager.h"
#include "src/world/nc_actor_client.h"
#include "src/world/static_form.h"

namespace zarvo::vrell::World {

namespace {

using Data::DataPoolMgr;

std::string CharacterKey(std::uint32_t avatar_id) { return "Character_" + std::to_string(avatar_id); }

// Under `parent` when the scene has it; else the object stays where it is.
void PlaceUnder(engine::GameObject& object, engine::GameObject* parent, bool world_position_stays = true) {
  if (parent != nullptr) object.transform().SetParent(&parent->transform(), world_position_stays);
}

}  // namespace

std::unique_ptr<Shared::WorldPawn> PawnFactoryClient::CreateWorldPawn(
    std::int64_t user_id, std::uint32_t avatar_id, std::uint16_t level,
    const Shared::GameTableManagerBase& game_table_mgr, std::shared_ptr<Shared::ActorStat> actor_stat) {
  auto pawn = NewWorldPawn(std::make_unique<WorldActorClient>(), user_id, avatar_id, std::move(actor_stat));
  // Needs the record that NewWorldPawn has put in place. When the caller supplied one, the rules
  // work on that shared object, not on a copy.
  Shared::ActorManager::SetActorStat(game_table_mgr, level, *pawn->world_actor->actor_stat);
  BindStateMachine(*pawn);
  return pawn;
}

std::unique_ptr<Shared::WorldPawn> PawnFactoryClient::CreateWorldPawnObj(
    std::int64_t user_id, std::uint32_t avatar_id, std::uint16_t level,
    const Shared::GameTableManagerBase& game_table_mgr, std::shared_ptr<Shared::ActorStat> actor_stat) {
  auto pawn = CreateWorldPawn(user_id, avatar_id, level, game_table_mgr, std::move(actor_stat));
  ActorForm* form =
      AttachForm(ClientActor(*pawn), CharacterKey(avatar_id), user_id, "TestPlayer " + std::to_string(user_id));
  // Without a visual the pawn is still returned complete with its record and state machines, just
  // with no rod or animation.
  if (form == nullptr) return pawn;
  if (EquipmentForm* rod = DataPoolMgr::Instance().GetObject<EquipmentForm>("fishing_equipment_1")) {
    form->SetEquipment(*rod);
  }
  form->StartAni(Shared::ACTOR_STATE::IDLE);
  return pawn;
}

ActorFormUI* PawnFactoryClient::CreateProfileUi(const std::shared_ptr<Shared::ActorStat>& actor_stat,
                                                const Shared::Vector3& /*position*/, std::int64_t user_id,
                                                std::uint32_t avatar_id) {
  ActorFormUI* ui = DataPoolMgr::Instance().GetObject<ActorFormUI>("WorldActorUI");
  if (ui == nullptr) return nullptr;
  PlaceUnder(ui->gameObject(), system::HierarchyMgr::Instance().ui_object_3dUi(), false);
  // Set after parenting, because local position and scale count relative to the new parent.
  ui->transform().set_localPosition(engine::Vector3::zero());
  ui->transform().set_localScale(engine::Vector3::one());
  ui->SetData(actor_stat, user_id, avatar_id);
  return ui;
}

void PawnFactoryClient::RemoveWorldPawn(Shared::WorldPawn& pawn) {
  WorldActorClient& actor = ClientActor(pawn);
  if (ActorForm* form = actor.actor_form.get()) {
    // ReturnProfileUi finds the nameplate through the form, so it has to run before the form
    // itself goes back.
    ReturnProfileUi(*form);
    DataPoolMgr::Instance().ReturnObj(*form);
  }
  // Both handles are dropped because the pool can hand the returned form out again for another
  // pawn.
  actor.actor_form.reset();
  actor.actor_object.reset();
}

Shared::WorldPawn& PawnFactoryClient::ChangeWorldPawn(std::int64_t user_id, std::uint32_t avatar_id,
                                                      Shared::WorldPawn& pawn) {
  WorldActorClient& actor = ClientActor(pawn);
  Shared::ACTOR_STATE state = Shared::ACTOR_STATE::NONE;
  if (ActorForm* old_form = actor.actor_form.get()) {
    // Read before the form is returned, then replayed on the new one: a pawn swapped during IDLE
    // starts its new visual in IDLE. With no old form the state stays NONE.
    state = old_form->eState;
    ReturnProfileUi(*old_form);
    DataPoolMgr::Instance().ReturnObj(*old_form);
  }
  actor.actor_form.reset();
  actor.actor_object.reset();
  ActorForm* form = AttachForm(actor, CharacterKey(avatar_id), user_id, "TestPlayer " + std::to_string(user_id));
  // The old visual is already back in its pool here, so a missing template leaves the pawn with
  // neither visual nor nameplate.
  if (form == nullptr) return pawn;
  if (ActorFormUI* ui = CreateProfileUi(actor.actor_stat, actor.curr_pos, user_id, avatar_id)) {
    form->actor_form_ui = ui;
    ui->SetVisible(false);
  }
  form->StartAni(state);
  return pawn;
}

std::unique_ptr<Shared::WorldPawn> PawnFactoryClient::CreateQuestman(
    std::int64_t id, std::uint32_t avatar_id, const std::string& model_name, std::uint16_t level,
    const Shared::GameTableManagerBase& game_table_mgr, std::shared_ptr<Shared::ActorStat> actor_stat) {
  auto pawn = CreateWorldPawn(id, avatar_id, level, game_table_mgr, std::move(actor_stat));
  // The returned form is ignored, as nothing more is added to a quest-man's visual.
  AttachForm(ClientActor(*pawn), model_name, id, "QuestMan " + std::to_string(id));
  return pawn;
}

std::unique_ptr<Shared::NCPawn> PawnFactoryClient::CreateItem(std::int64_t obj_id, std::uint32_t item_id, float x,
                                                              float y, float z) {
  const Shared::Vector3 position(x, y, z);
  // Picks the eight-argument overload that the header's using-declaration keeps visible.
  // regen_index is 0; radius, area, section and both sector values are 1.
  auto pawn = CreateItem(item_id, 0, 1, 1, 1, 1, 1, position);
  auto actor = std::make_unique<NCActorClient>();
  actor->Init();
  actor->id = obj_id;
  if (StaticForm* form = DataPoolMgr::Instance().GetObject<StaticForm>(Util::StringFormat::Format("Item_{0}", item_id))) {
    form->set_id(obj_id);
    form->set_form_id(item_id);
    actor->actor_object = &form->gameObject();
    actor->static_form = form;
  }
  // A typed reference taken before the move, since nc_actor holds the base type and actor is empty
  // afterwards. The object stays at its address, so the reference remains valid.
  NCActorClient& placed = *actor;
  pawn->nc_actor = std::move(actor);
  // Comes after the form is attached, because InitPosition moves just the visuals it finds on the
  // actor.
  placed.InitPosition(position);
  if (placed.actor_object) PlaceUnder(*placed.actor_object, system::HierarchyMgr::Instance().world_object_item());
  return pawn;
}

WorldActorClient& PawnFactoryClient::ClientActor(Shared::WorldPawn& pawn) {
  // Unchecked cast: the pawn's actor must be a WorldActorClient, as CreateWorldPawn makes it. With
  // a plain WorldActor the behaviour is undefined.
  return static_cast<WorldActorClient&>(*pawn.world_actor);
}

ActorForm* PawnFactoryClient::AttachForm(WorldActorClient& actor, const std::string& key, std::int64_t id,
                                         const std::string& name) {
  ActorForm* form = DataPoolMgr::Instance().GetObject<ActorForm>(key);
  // Leaves before touching the actor, which is why ChangeWorldPawn clears the old handles itself.
  if (form == nullptr) return nullptr;
  form->gameObject().set_name(name);
  form->set_id(id);
  actor.actor_object = &form->gameObject();
  actor.actor_form = form;
  actor.agent = form->GetComponent<engine::NavMeshAgent>();
  PlaceUnder(form->gameObject(), system::HierarchyMgr::Instance().world_object_actor());
  return form;
}

void PawnFactoryClient::ReturnProfileUi(ActorForm& form) {
  if (ActorFormUI* ui = form.actor_form_ui.get()) DataPoolMgr::Instance().ReturnObj(*ui);
  // Cleared so that the form's next user does not find a nameplate that belongs to the pool.
  form.actor_form_ui.reset();
}

}  // namespace zarvo::vrell::World
