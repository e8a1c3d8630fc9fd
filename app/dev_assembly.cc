#include "app/dev_assembly.h"

#include <memory>

#include "platform/engine/game_object.h"
#include "src/core/hierarchy_mgr.h"
#include "src/devpanel/dev_create.h"
#include "src/devpanel/test.h"
#include "src/fishing/game_rec_mgr.h"
#include "src/login/game_state_title.h"
#include "src/login/title_ui.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::app {

namespace {

using GameManager::GameRecMgr;

constexpr const char* kPanel = "objDevTestPanel";

// The tools' one recording manager, under the common root so it steps in
// every state; it takes its recorder at the first start.
struct DevRecording {
  engine::Handle<GameRecMgr> manager;
  bool recorderMade = false;
};

DevRecording& Recording() {
  static DevRecording recording;
  if (!recording.manager) {
    engine::GameObject* common = system::HierarchyMgr::Instance().objStateCommon.get();
    recording = {&engine::GameObject::Create("DevGameRecMgr", common ? &common->transform() : nullptr)
                      .AddComponent<GameRecMgr>(),
                 false};
  }
  return recording;
}

engine::Handle<GameRecMgr> DevRecorder() { return Recording().manager; }

void Request(GameRecMgr::RecState state) {
  DevRecording& recording = Recording();
  // Nothing reports back to the tools.
  if (!recording.recorderMade && state == GameRecMgr::RecState::RecState_RecStart) {
    recording.manager->SetInit("DevRec", nullptr);
    recording.recorderMade = true;
  }
  recording.manager->SetChangeState(state);
}

}  // namespace

void DevAssembly::InstallTitleTools() {
  using enum GameRecMgr::RecState;
  GameManager::TitleUi::installedGameRec = {
      .requestStart = [] { Request(RecState_RecStart); },
      .requestStop = [] { Request(RecState_RecStop); },
      .requestOpen = [] { Request(RecState_RecOpen); },
      .requestDiscard = [] { Request(RecState_RecDiscard); },
      .upLoadFile =
          [] {
            if (const engine::Handle<GameRecMgr> recorder = DevRecorder()) recorder->OnUpLoadFile();
          },
  };
}

void DevAssembly::PlacePanel() {
  auto& hierarchy = system::HierarchyMgr::Instance();
  if (!hierarchy.objStateCommon) return;
  // The common root is plain: the panel is a canvas of its own, drawn over
  // the states' screens and under the UI root's pop-ups.
  engine::GameObject& panel =
      Ui::WidgetBuilder::OwnCanvas(Ui::WidgetBuilder::Panel(*hierarchy.objStateCommon, kPanel));
  Network::Test& test = Network::Test::Build(panel);
  test.recMgr = DevRecorder();
  Network::DevCreate::Build(Ui::WidgetBuilder::FullPanel(panel, "DevCreate"));
  panel.SetActive(false);

  // Reached only from the title's development panel, which a live build hides.
  engine::GameObject* title = hierarchy.objStateTitle.get();
  auto* state = title ? title->GetComponent<GameManager::GameStateTitle>() : nullptr;
  if (state == nullptr || !state->titleUi || !state->titleUi->objServerSelect) return;
  const engine::Handle<engine::GameObject> target(&panel);
  engine::ui::Button& open = Ui::WidgetBuilder::Button(*state->titleUi->objServerSelect, "btnDevTestPanel");
  state->titleUi->PlaceInPanel(open.gameObject());
  open.onClick.Add([target] {
    if (target) target->SetActive(true);
  });
}

}  // namespace zarvo::vrell::app
