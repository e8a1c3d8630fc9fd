/*
 * Supplies world tests with pooled visuals built in code instead of loaded from assets. The
 * constructor registers a builder function under each template name, loads those names as one
 * bundle and then creates the parents that actors and items hang under. The builders assemble
 * components and link the fields between them, while the static helpers read back what a spawned
 * form shows. Names tie the parts together: bundle entries, child paths and animation states have
 * to match the strings used in the builders.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/engine/animator_controller.h"
#include "platform/engine/collider.h"
#include "platform/engine/game_object.h"
#include "platform/engine/nav_mesh_agent.h"
#include "platform/engine/object_template.h"
#include "platform/engine/renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "src/world/actor_form.h"
#include "src/world/actor_form_ui.h"
#include "src/world/char_ani_process.h"
#include "src/world/collision_model_base.h"
#include "src/world/equipment_form.h"
#include "src/world/fx_object.h"
#include "src/world/static_form.h"
#include "tests/world/world_fixture.h"

namespace world_test {

namespace World = zarvo::vrell::World;

// The world scene with the templates of the pooled visuals in a bundle:
// avatars "Character_1" and "Character_2" and the quest-man "QuestMan_A"
// (animated body, a renderer child, a "Sphere" child and the rod mount), the
// rod, the nameplate, the items "Item_500" and "Item_501" and the tap marker
// "Effect_Touch_Field"; and the actor and item parents under the world root.
class PooledWorldTest : public zarvo::vrell::testing::WorldTest {
 protected:
  PooledWorldTest() {
    auto& registry = engine::TemplateRegistry::Instance();
    // The three share one builder, so they differ in name only; a test tells them apart by which
    // template was asked for.
    for (const char* avatar : {"Character_1", "Character_2", "QuestMan_A"}) {
      registry.Register(engine::ObjectTemplate(avatar, &BuildAvatar));
    }
    registry.Register(engine::ObjectTemplate("fishing_equipment_1", &BuildRod));
    // A plate is a UI object: it is placed by its anchored position.
    engine::ObjectTemplate plate("WorldActorUI", &BuildNameplate);
    // Has to be set before the template is moved into the registry on the next line.
    plate.transform = [] { return std::make_unique<engine::ui::RectTransform>(); };
    registry.Register(std::move(plate));
    for (const char* item : {"Item_500", "Item_501"}) registry.Register(engine::ObjectTemplate(item, &BuildItem));
    registry.Register(engine::ObjectTemplate("Effect_Touch_Field", &BuildFx));
    // Repeats the names registered above, so a template added there belongs in this list too.
    LoadBundleNamed("world_pool_test", {"Character_1", "Character_2", "QuestMan_A", "fishing_equipment_1",
                                        "WorldActorUI", "Item_500", "Item_501", "Effect_Touch_Field"});

    // The two list names differ by a single letter but are separate objects: actors go under this
    // one, items under the other.
    engine::GameObject& list = engine::GameObject::Create("WorldOjList", &world->transform());
    actor_parent = &engine::GameObject::Create("Actor", &list.transform());
    engine::GameObject& items = engine::GameObject::Create("WorldObjList", &world->transform());
    item_parent = &engine::GameObject::Create("Item", &items.transform());
  }

  // The state the body's animator is in.
  static std::string Playing(const World::ActorForm& form) {
    // Looks on the form's own object, not its children, and reads layer 0. Without an animator the
    // helper returns a placeholder, so a failed comparison shows the cause instead of crashing.
    auto* animator = form.GetComponent<engine::Animator>();
    return animator ? animator->GetCurrentAnimatorStateInfo(0).stateName : "<no animator>";
  }
  // What the nameplate's bubble label reads, found by its path as a player sees it.
  static std::string BubbleText(const World::ActorFormUI& plate) {
    // The path follows the hierarchy made in BuildNameplate; renaming or moving the label there
    // makes this return the placeholder.
    engine::Transform* label = plate.transform().Find("Bubble/txtTalk");
    auto* text = label ? label->gameObject().GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : "<no label>";
  }
  // True only if there is at least one renderer and every one is alive and enabled. An empty list
  // gives false, so a form that collected no renderers cannot pass as visible.
  static bool RenderersOn(const std::vector<engine::Handle<engine::Renderer>>& renders) {
    for (const auto& render : renders) {
      if (!render || !render->enabled()) return false;
    }
    return !renders.empty();
  }

  // Both parents are set in the constructor and belong to the scene; the fixture only points at
  // them.
  engine::GameObject* actor_parent = nullptr;
  engine::GameObject* item_parent = nullptr;

 private:
  static std::shared_ptr<const engine::AnimatorController> Controller() {
    auto controller = std::make_shared<engine::AnimatorController>();
    // These names must equal the state strings in AddAnimation's list, which is how an action
    // finds its state.
    for (const char* state : {"Idle", "Walk", "Fishing"}) controller->states.push_back({state});
    return controller;
  }
  static void AddAnimation(engine::GameObject& root) {
    root.AddComponent<engine::Animator>().set_runtimeAnimatorController(Controller());
    // Each action is mapped for the NONE transition type only, so these templates define no state
    // for any other type.
    root.AddComponent<World::CharAniProcess>().list_ani = {{World::ActorAni::IDLE, World::TranType::NONE, "Idle"},
                                                           {World::ActorAni::WALK, World::TranType::NONE, "Walk"},
                                                           {World::ActorAni::FISHING, World::TranType::NONE, "Fishing"}};
  }
  static void BuildAvatar(engine::GameObject& root) {
    AddAnimation(root);
    engine::GameObject::Create("Body", &root.transform()).AddComponent<engine::MeshRenderer>();
    engine::GameObject::Create("Sphere", &root.transform()).AddComponent<engine::MeshRenderer>();
    root.AddComponent<engine::NavMeshAgent>();
    root.AddComponent<engine::CapsuleCollider>().set_isTrigger(true);
    auto& volume = root.AddComponent<World::CollisionModel>();
    volume.coll_form_type = World::CollFormType::Player;
    auto& form = root.AddComponent<World::ActorForm>();
    // The form points at a component of its own object, so the two live and die together. The
    // reference must stay valid while further components are added after it.
    form.collsion_model = &volume;
    form.equipment_tr = &engine::GameObject::Create("Mount", &root.transform()).transform();
  }
  static void BuildRod(engine::GameObject& root) {
    AddAnimation(root);
    engine::GameObject::Create("Rod", &root.transform()).AddComponent<engine::MeshRenderer>();
    auto& rod = root.AddComponent<World::EquipmentForm>();
    // A non-zero offset makes it visible whether the rod was placed by it: left at the origin, y
    // would be 0 instead of 1.
    rod.local_pos = {0, 1, 0};
  }
  static void BuildNameplate(engine::GameObject& root) {
    auto& ui = root.AddComponent<World::ActorFormUI>();
    ui._objProfile = &engine::GameObject::Create("Profile", &root.transform());
    ui._objBubble = &engine::GameObject::Create("Bubble", &root.transform());
    // The label sits under the bubble, so switching the bubble off hides the text as well.
    ui._txtTalk = &engine::GameObject::Create("txtTalk", &ui._objBubble->transform()).AddComponent<engine::ui::Text>();
    auto& part = engine::GameObject::Create("Lv", &ui._objProfile->transform());
    ui._listNorUi.emplace_back(&part.AddComponent<World::ActorFormUI_ProfileBase>());
  }
  static void BuildItem(engine::GameObject& root) {
    engine::GameObject::Create("Mesh", &root.transform()).AddComponent<engine::MeshRenderer>();
    root.AddComponent<engine::BoxCollider>().set_isTrigger(true);
    auto& volume = root.AddComponent<World::CollisionModel>();
    // This type sets an item's volume apart from an avatar's, which is marked Player.
    volume.coll_form_type = World::CollFormType::Item;
    root.AddComponent<World::StaticForm>().collsion_model = &volume;
  }
  static void BuildFx(engine::GameObject& root) {
    auto& fx = root.AddComponent<World::FxObject>();
    // The visual is a child, so it can be switched off while the component on the root stays
    // active.
    fx.obj_fx = &engine::GameObject::Create("Fx", &root.transform());
    fx.repeat_type = World::eRepeatType::Once;
    fx.life_time = 0.5f;
  }
};

}  // namespace world_test
