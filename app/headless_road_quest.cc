#include "app/headless_player.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/vector2.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "src/core/game_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/data/game_datas.h"
#include "src/data/table_mgr.h"
#include "src/net/net_protocol_mgr.h"
#include "src/quest/ui_dialog.h"
#include "src/ui/ui_base.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_type.h"
#include "src/world/game_hud.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_actor_mgr.h"
#include "app/headless_road.h"

namespace zarvo::vrell::app {

using namespace road;

namespace {

// The quest-man whose ordinary quest the player takes.
constexpr std::int64_t kQuestMan = 2;

Ui::Common::UIDialog* OpenDialog() {
  auto* dialog = Ui::UiRoot::inst ? Ui::UiRoot::inst->UiGet<Ui::Common::UIDialog>(Common::Ui_Type::Ui_Dialog) : nullptr;
  return dialog && dialog->gameObject().activeInHierarchy() ? dialog : nullptr;
}

// The HUD's row of the quest-man's quest: its title, progress and state.
std::string QuestRow() {
  if (!Ui::Game_Hud::inst) return {};
  for (const auto& row : Ui::Game_Hud::inst->HUDQuests) {
    if (row && row->IsShown() && row->current_Quest_Man && row->current_Quest_Man->qman_no == kQuestMan) {
      return row->_txt_Title->text() + " " + row->_txt_Num->text() + " " + row->_txt_State->text();
    }
  }
  return {};
}

}  // namespace

std::vector<HeadlessPlayer::Step> HeadlessPlayer::QuestSteps() {
  return {
      WalkIntoStep("walk up to a quest-man", [] { return QuestManSpot(kQuestMan); }),
      {
          .name = "read the dialogue",
          .ready = [] { return OpenDialog() != nullptr; },
          .act = [] {
            std::string said;
            for (int page = 0; page < 10 && OpenDialog() != nullptr; ++page) {
              said += (said.empty() ? "\"" : " / \"") + OpenDialog()->text_dialog + "\"";
              Tap(OpenDialog()->transform().Path() + "/btnDialog");
            }
            // The offer follows the last page; its button takes the quest.
            const std::string offer = OpenBoxText();
            if (offer.empty()) return said + ", and no offer";
            Tap("uiParentPopup/Ui_PopupLayerBack/btnSingle");
            return said + ", then the offer \"" + offer + "\": accepted";
          },
          .passed = nullptr,
      },
      {
          .name = "see the quest on the HUD",
          .ready = [] { return !QuestRow().empty(); },
          .act = [] { return "the HUD shows \"" + QuestRow() + "\""; },
          .passed = nullptr,
      },
  };
}

}  // namespace zarvo::vrell::app
