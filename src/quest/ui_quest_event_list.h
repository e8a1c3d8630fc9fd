#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/object_template.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "src/net/messages/quest_messages.h"
#include "src/net/messages/quest_spec.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui {

// The look of a step of the older event-quest list.
enum class QuestButtonState : std::int32_t {
  QuestButtonState_Ing = 0,
  QuestButtonState_Complete = 1,
  QuestButtonState_Action = 2,
  QuestButtonState_Action_Complete = 3,
};

// A step of the older list: long for a certification with its action,
// short for a counted step.
class UiQuest_Event_Raw : public engine::Component {
 public:
  // A certification's row is the taller one.
  static void Build(engine::GameObject& root, bool isLong);

  void SetInitUi(const Shared::QuestEventItem_Data& item, std::function<void()> action);
  void SetQuestAction(std::function<void()> action);
  void SetButtonState(QuestButtonState state);

  engine::Handle<engine::ui::Text> _txtTitle;
  engine::Handle<engine::ui::Text> _txtValue;
  engine::Handle<engine::ui::Button> _btnQuestAction;
  engine::Handle<engine::ui::Text> _txtQuestAction;
  engine::Handle<engine::ui::Button> _btnNonAction;
  engine::Handle<engine::ui::Text> _txtNoneAction;
  engine::Handle<engine::Transform> _transform;
};

// The older list of the identity-card event quest (Ui_Quest_Event): every
// step of the state reply, of every group, the last at the top; the card
// button only turns usable when all are done.
class UiQuest_Event : public Common::UiBase {
 public:
  static constexpr const char* Path_RawLong = "Quest_raw_L";
  static constexpr const char* Path_RawShort = "Quest_raw_S";

  static void Build(engine::GameObject& root);
  // Certifications count when their progress is 1, other steps at their count.
  static bool IsCheckComplete(const Shared::QuestEventItem_Data& item, const Shared::quest_spec* row);

  void SetInit() override;
  void OpenUi() override { ConnectReqQuestEventInfo(); }
  void BackEvent() override;

  void ConnectReqQuestEventInfo();
  void MakeRaw(bool isLong, const Shared::QuestEventItem_Data& item, std::function<void()> action);
  void OnActionPass();
  void OnActionMail();

  std::vector<Shared::QuestEventItem_Data> _listQuestItems;
  engine::Handle<engine::GameObject> _contentsView;
  engine::Handle<engine::ui::Button> _btnClose;
  engine::Handle<engine::ui::Button> _btnGetIDCard;
  std::vector<engine::Handle<UiQuest_Event_Raw>> _listLongRaws;
  std::vector<engine::Handle<UiQuest_Event_Raw>> _listShortRaws;
  std::deque<engine::Handle<UiQuest_Event_Raw>> _readyLongRaws;
  std::deque<engine::Handle<UiQuest_Event_Raw>> _readyShortRaws;

 private:
  engine::ObjectTemplate _rawLong{Path_RawLong, [](engine::GameObject& root) { UiQuest_Event_Raw::Build(root, true); }};
  engine::ObjectTemplate _rawShort{Path_RawShort,
                                   [](engine::GameObject& root) { UiQuest_Event_Raw::Build(root, false); }};
};

}  // namespace zarvo::vrell::Ui
