#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/net/messages/quest_messages.h"
#include "src/net/messages/quest_spec.h"

namespace zarvo::vrell::Ui {

// One quest row of the main HUD: an accepted quest-man quest with its
// progress. A hidden row is free.
class HUDQuestItem : public engine::Component {
 public:
  // A row's size in the HUD's list of quests.
  static constexpr engine::Vector2 kSize{360, 70};

  static HUDQuestItem& Build(engine::GameObject& parent, std::string name);

  // Shows the quest against its goal; a finished quest-man (state 3) frees
  // the row instead.
  void SetItem(const Shared::quest_spec& quest, const Shared::QuestMan_Data& qman);
  void RemoveItem();
  void SetObjActive(bool on) { gameObject().SetActive(on); }
  bool IsShown() const { return gameObject().activeSelf(); }

  std::shared_ptr<engine::Sprite> _not_complete;
  std::shared_ptr<engine::Sprite> _complete;
  engine::Handle<engine::ui::Image> _img_State;
  engine::Handle<engine::ui::Text> _txt_Title;
  engine::Handle<engine::ui::Text> _txt_State;
  engine::Handle<engine::ui::Text> _txt_Num;
  std::optional<Shared::quest_spec> _current_Quest;
  std::optional<Shared::QuestMan_Data> current_Quest_Man;
};

}  // namespace zarvo::vrell::Ui
