#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/date_time.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/object_template.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "src/net/messages/quest_messages.h"
#include "src/net/messages/quest_spec.h"
#include "src/ui/ui_base.h"

// A step row's look.
enum class EventQuestState : std::int32_t {
  EventQuestState_Action = 0,
  EventQuestState_OnGoing = 1,
  EventQuestState_Complete = 2,
};

// One step of the identity-card event quest: a certification with its
// action button, or a counted step with its progress.
class UiQuestEvent_RawN : public engine::Component {
 public:
  using CallBackComplete = engine::Event<>;
  static constexpr const char* kAsset = "EventQuest_Raw";

  static void Build(engine::GameObject& root);

  void SetInit(const Shared::QuestEventItem_Data& step);
  void SetInitUI();
  void SetQuestState(EventQuestState state);
  void OnCheck(bool complete);
  void ActionEmail();
  void ActionPass();
  void ActionBrightwake();
  void ActionVqBank();
  // The e-mail pop-up's outcome; a success asks for the steps again.
  void CallBack(bool success);

  engine::Handle<engine::ui::Button> _btnAction;
  engine::Handle<engine::ui::Text> _txtAction;
  engine::Handle<engine::ui::Button> _btnOnGoing;
  engine::Handle<engine::ui::Text> _txtOnGoing;
  engine::Handle<engine::ui::Button> _btnComplete;
  engine::Handle<engine::ui::Text> _txtComplete;
  engine::Handle<engine::ui::Text> _txtTitle;
  engine::Handle<engine::ui::Text> _txtValue;
  engine::Handle<engine::GameObject> _checkOn;
  engine::Handle<engine::GameObject> _checkOff;
  std::function<void()> _rawAction;
  engine::Handle<engine::Transform> _transform;
  CallBackComplete _onCallBackComplete;

 private:
  // Announces the certification to the world hub, then opens its page.
  void AnnounceAndOpen(std::int32_t webviewKind);

  std::optional<std::uint64_t> _mailSubscription;
};

namespace zarvo::vrell::Ui {

// The identity-card event quest (Ui_Event_Quest): its steps from the player
// data, each certification's action, and the card button, which claims the
// card once the server reports every step complete.
class UiQuestEvent : public Common::UiBase {
 public:
  static void Build(engine::GameObject& root);
  // The quest row of step n of a group: the group's n-th row.
  static const Shared::quest_spec* StepRow(std::int32_t group, std::int16_t continue_num);
  // Days, hours and minutes of the time left to the end of the period.
  static std::vector<std::string> PeriodArgs(engine::TimeSpan remaining);

  void SetInit() override;
  void SetQuest();
  void OnRefreshUiData();
  void ConnectEventQuestInfo();
  void GetMorvaIDCard();
  void SetIDCardButtonState(bool on);
  void ShowMorvaIDCardInfoView();

  engine::Handle<engine::ui::Text> _txtTitle;
  engine::Handle<engine::ui::Text> _txtQuestDay;
  engine::Handle<engine::ui::Text> _txtBtnGetOn;
  engine::Handle<engine::ui::Text> _txtBtnGetOff;
  engine::Handle<engine::GameObject> _objScrollContent;
  engine::Handle<engine::ui::Button> _btnGet;
  engine::Handle<engine::GameObject> _objGetNone;
  engine::Handle<engine::ui::Button> _btnExit;
  std::vector<engine::Handle<UiQuestEvent_RawN>> _listRaws;

 protected:
  void OnEnable() override;

 private:
  // Makes the rows of the stored steps anew: more steps than rows, or fewer.
  void RebuildRows();
  // Sets the row up for the step; a certification it reports done asks for
  // the steps again.
  void SetRow(UiQuestEvent_RawN& row, const Shared::QuestEventItem_Data& step);

  engine::ObjectTemplate _raw{UiQuestEvent_RawN::kAsset, &UiQuestEvent_RawN::Build};
  bool _setUp = false;
};

}  // namespace zarvo::vrell::Ui
