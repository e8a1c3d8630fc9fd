/*
 * Connects the quest feature to the UI, the world and the player data, which call it through hooks
 * and registries. Assemble registers a builder for each quest screen and a template for each
 * quest-man figure, then fills in the callbacks. The callbacks look up the UI root, the HUD and
 * the managers when they run, so those may come and go after the assembly; where a callback tests
 * for one and it is absent, the call has no effect.
 */
#include "src/quest/quest_assembly.h"

#include <string>
#include <vector>

#include "platform/engine/collider.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/renderer.h"
#include "src/core/string_format.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/account/pop_certified_mail.h"
#include "src/quest/dialog_manager.h"
#include "src/quest/quest_man_manager.h"
#include "src/quest/ui_dialog.h"
#include "src/quest/trail_spots.h"
#include "src/quest/ui_quest_event.h"
#include "src/quest/ui_quest_event_list.h"
#include "src/quest/ui_quest_main.h"
#include "src/quest/ui_quest_quiz.h"
#include "src/quest/ui_quest_situation.h"
#include "src/quest/ui_trail.h"
#include "src/core/hierarchy_mgr.h"
#include "src/ui/ui_root.h"
#include "src/world/world_templates.h"
#include "src/ui/ui_templates.h"
#include "src/world/actor_form.h"
#include "src/world/collision_model_base.h"
#include "src/world/game_hud.h"
#include "src/world/game_state_world.h"
#include "src/world/game_world.h"

namespace zarvo::vrell::GameManager {

namespace {

// The NPCs' talk types a page in two seconds.
constexpr float kNpcTypingSeconds = 2.0f;

// A quest-man's figure: its body and the volume whose form id is the
// quest-man's number, which the talk icon hands back to the world.
void BuildQuestMan(engine::GameObject& root, std::int64_t qman_no) {
  engine::GameObject::Create("Body", &root.transform()).AddComponent<engine::MeshRenderer>();
  auto& capsule = root.AddComponent<engine::CapsuleCollider>();
  capsule.set_isTrigger(true);
  capsule.set_radius(1.0f);
  capsule.set_height(2.0f);
  // The form id is the link back to the quest data: a number that checkQuestMan later looks up in
  // the held records.
  auto& volume = root.AddComponent<World::CollisionModel>();
  volume.coll_form_type = World::CollFormType::Quest_Man;
  volume.form_id = qman_no;
  // The form points at the volume on the same root, so the volume must be added first.
  root.AddComponent<World::ActorForm>().collsion_model = &volume;
}

void RegisterQuestManModels() {
  auto& registry = engine::TemplateRegistry::Instance();
  for (int qman_no = 1; qman_no <= QuestAssembly::kQuestManModels; ++qman_no) {
    // The number is captured by value because the builder runs after the loop has moved on. With
    // kQuestManModels at 3 the names are QuestMan_1, QuestMan_2 and QuestMan_3.
    registry.Register({Util::StringFormat::Format("QuestMan_{0}", qman_no),
                       [qman_no](engine::GameObject& root) { BuildQuestMan(root, qman_no); }});
  }
}

}  // namespace

void QuestAssembly::Assemble() {
  Ui::UiTemplates::RegisterUiScreen(Common::Ui_Type::Ui_Dialog, &Ui::Common::UIDialog::Build);
  Ui::UiTemplates::RegisterUiScreen(Common::Ui_Type::Ui_Quest_Quiz, &Ui::Common::UIQuestQuiz::Build);
  Ui::UiTemplates::RegisterUiScreen(Common::Ui_Type::Ui_QuestMain, &Ui::Common::UIQuestMain::Build);
  Ui::UiTemplates::RegisterUiScreen(Common::Ui_Type::Ui_Quest_Situation, &Ui::Common::UIQuestSituation::Build);
  Ui::UiTemplates::RegisterUiScreen(Common::Ui_Type::Ui_Trail, &Ui::Common::UITrail::Build);
  // Two types and two classes with nearly the same name: Ui_Event_Quest builds UiQuestEvent,
  // Ui_Quest_Event builds UiQuest_Event. The hook below asks for a UiQuestEvent under
  // Ui_Event_Quest, so swapping the builders would break it.
  Ui::UiTemplates::RegisterUiScreen(Common::Ui_Type::Ui_Event_Quest, &Ui::UiQuestEvent::Build);
  Ui::UiTemplates::RegisterUiScreen(Common::Ui_Type::Ui_Quest_Event, &Ui::UiQuest_Event::Build);
  Ui::PopCertifiedMail::connectEventQuestInfo = [] {
    Ui::UiRoot* ui = Ui::UiRoot::inst.get();
    if (auto* event = ui ? ui->UiGet<Ui::UiQuestEvent>(Common::Ui_Type::Ui_Event_Quest) : nullptr) {
      event->ConnectEventQuestInfo();
    }
  };
  World::WorldTemplates::buildTrailSpots = [](engine::GameObject& root) { World::TrailSpots::Build(root); };
  GameStateWorld::setTrailSpots = [] {
    engine::GameObject* root = system::HierarchyMgr::Instance().world_object_trail();
    if (auto* spots = root ? root->GetComponent<World::TrailSpots>() : nullptr) spots->SetTrailSpots();
  };
  // Unlike the hook for the event screen, which uses UiGet, this one goes through UiOpen, so a
  // trail area brings its screen up.
  World::Game_World::setTrailArea = [](std::int32_t trail_group) {
    Ui::UiRoot* ui = Ui::UiRoot::inst.get();
    if (auto* trail = ui ? ui->UiOpen<Ui::Common::UITrail>(Common::Ui_Type::Ui_Trail) : nullptr) {
      trail->SetTrailArea(trail_group);
    }
  };
  RegisterQuestManModels();

  // These talks have no end action and their pages come as a list, so an "&" inside a key is not
  // split.
  World::Game_World::startDialog = [](const std::vector<std::string>& keys) {
    DialogManager::Instance().StartDialog(keys, Ui::Common::Temp_D_Cursor_Type::Right, nullptr, kNpcTypingSeconds);
  };
  World::Game_World::checkQuestMan = [](std::int64_t quest_man_id) {
    const auto& held = Data::GameDatas::Instance()._dic_QuestMan;
    const auto it = held.find(static_cast<std::int32_t>(quest_man_id));
    // The lookup above narrows the id to 32 bits, so 4294967297 would find quest-man 1. Testing
    // the full 64-bit id here turns such a value away. True means that the quest-man is held, not
    // that a talk began: CheckQuestMan may still return without one.
    if (quest_man_id < 0 || quest_man_id > 255 || it == held.end()) return false;
    // A copy: the talk may replace the held record.
    const Shared::QuestMan_Data qman = it->second;
    QuestManManager::Instance().CheckQuestMan(qman);
    return true;
  };
  World::Game_World::checkBankQuestMan = [] {
    if (const Shared::QuestMan_Data* bank = Data::GameDatas::Instance().GetBankQuestMan()) {
      // Copied for the same reason as in checkQuestMan: the pointer leads to a record that the
      // talk may replace.
      const Shared::QuestMan_Data qman = *bank;
      QuestManManager::Instance().CheckQuestMan(qman);
    }
  };
  GameStateWorld::checkHUDQuest = [] { QuestManManager::Instance().CheckHUDQuest(); };
  Player::PlayerData::Instance().setQuestReddot = [](bool on) {
    if (Ui::Game_Hud::inst) Ui::Game_Hud::inst->SetQuestReddot(on);
  };
}

}  // namespace zarvo::vrell::GameManager
