/*
 * Registers the builders of the four box screens and the two object templates that the box view
 * shows in the world. The box object is put together in code: an animator with two states, and the
 * component that turns clip events into calls.
 */
#include "src/economy/lucky_box_assembly.h"

#include <memory>
#include <utility>

#include "platform/engine/animation_clip.h"
#include "platform/engine/animator.h"
#include "platform/engine/animator_controller.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "src/economy/object_ani_ctr.h"
#include "src/economy/pop_object_view.h"
#include "src/economy/pop_treasure_box.h"
#include "src/economy/ui_lucky_box.h"
#include "src/ui/ui_templates.h"

namespace zarvo::vrell::Ui {

namespace {

using zarvo::vrell::Common::Ui_Type;

// The lucky box as an object: idle until the trigger "action" plays "Open".
void BuildLuckyBoxObject(engine::GameObject& root) {
  // Controller and clips are made anew for each box, so events put on one box's clips do not reach
  // another box.
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters.push_back({"action", engine::AnimatorControllerParameterType::Trigger});
  engine::AnimatorState idle{"Idle", std::make_shared<engine::AnimationClip>("Idle", 1.0f, true)};
  engine::AnimatorStateTransition open{"Open", {{engine::AnimatorConditionMode::If, "action"}}};
  idle.transitions.push_back(open);
  controller->states.push_back(std::move(idle));
  // PopObjectView puts its callbacks on the clip by the name "Open" and restarts the state by the
  // name "Idle"; a renamed clip or state would no longer be found there.
  controller->states.push_back({"Open", std::make_shared<engine::AnimationClip>("Open", 1.5f)});
  controller->defaultState = "Idle";
  root.AddComponent<engine::Animator>().set_runtimeAnimatorController(std::move(controller));
  // Added after the Animator, which its Awake looks for.
  root.AddComponent<ObjectAniCtr>();
}

}  // namespace

void LuckyBoxAssembly::Assemble() {
  UiTemplates::RegisterUiScreen(Ui_Type::UI_LuckyBox, &Common::UILuckyBox::Build);
  UiTemplates::RegisterUiScreen(Ui_Type::UI_Pop_ObjectView, &Popup::PopObjectView::Build);
  UiTemplates::RegisterUiScreen(Ui_Type::UI_Pop_TreasureBox, &Popup::PopTreasureBox::Build);
  UiTemplates::RegisterUiScreen(Ui_Type::Ui_Pop_TreasureBoxReward, &Popup::PopTreasureBoxReward::Build);
  auto& templates = engine::TemplateRegistry::Instance();
  templates.Register({std::string(kLuckyBoxObject), &BuildLuckyBoxObject});
  templates.Register({Popup::PopObjectView::kFirework, [](engine::GameObject&) {}});
}

}  // namespace zarvo::vrell::Ui
