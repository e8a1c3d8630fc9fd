/*
 * Declares the quest book screen and the three kinds of row its tabs list. UIQuestMain keeps a
 * toggle, a scroll list, a red dot and a row template for each tab, and each template pairs a
 * row's name with the static Build that makes it. Data comes to a row through SetDatas, as the
 * server's record plus the spec rows, and control goes back through the refresh callback given
 * with it. The bank row takes a second callback that closes the book.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/date_time.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "src/net/messages/gift_result.h"
#include "src/net/messages/item_data.h"
#include "src/net/messages/quest_messages.h"
#include "src/net/messages/quest_spec.h"
#include "src/ui/custom_scroll_rect.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

using QuestRows = std::vector<Shared::quest_spec>;

// The parts every quest-book row shares: its texts, its button look.
struct QuestRowLook {
  // The sprite and the interactable flag are separate arguments, so a caller has to pass a pair
  // that agrees, such as the enabled sprite with true.
  static void SetButton(engine::ui::Button& button, engine::ui::Text& label, const std::shared_ptr<engine::Sprite>& sprite,
                        bool interactable, const std::string& key);
};

// A normal quest of the Day tab.
class QuestMainScrollItem : public engine::Component {
 public:
  static void Build(engine::GameObject& root);

  void SetDatas(const Shared::Quest_Data& record, const QuestRows& rows, std::function<void()> refresh);
  void OnClickButton();

  engine::Handle<engine::ui::Text> _txt_Title;
  engine::Handle<engine::ui::Text> _txt_Content;
  engine::Handle<engine::ui::Text> _txt_Reward;
  engine::Handle<engine::ui::Text> _txt_Exp;
  engine::Handle<engine::ui::Text> _txt_Button;
  engine::Handle<engine::ui::Text> _txt_Progress;
  engine::Handle<engine::ui::Text> _txt_quest;
  engine::Handle<engine::ui::Button> _button_Reward;
  std::shared_ptr<engine::Sprite> _sprite_Enable;
  std::shared_ptr<engine::Sprite> _sprite_Disable;
  // Held by value, so a later click does not depend on the list the record came from.
  Shared::Quest_Data _current_Quest_Data;
  std::function<void()> _refresh_Items;
};

// A trail quest of the Trail tab.
class QuestTrailScrollItem : public engine::Component {
 public:
  static void Build(engine::GameObject& root);

  void SetDatas(const Shared::Quest_TrailData& record, const QuestRows& rows, std::function<void()> refresh);
  void OnClickButton();
  // Applies the rewards and shows those the player data lists.
  void UpdateGiftResult(const std::vector<std::unique_ptr<Shared::GiftResultBase>>& results);

  engine::Handle<engine::ui::Text> _txt_Title;
  engine::Handle<engine::ui::Text> _txt_Button;
  engine::Handle<engine::ui::Text> _txt_trail;
  engine::Handle<engine::ui::Text> _txt_Reward;
  engine::Handle<engine::ui::Text> _txt_Exp;
  engine::Handle<engine::ui::Button> _btn_Get;
  std::shared_ptr<engine::Sprite> _sprite_Enable;
  std::shared_ptr<engine::Sprite> _sprite_Disable;
  Shared::Quest_TrailData _current_Trail_Data;
  std::function<void()> _refresh_Items;
  // Held by value, while UpdateGiftResult only borrows its results: their unique_ptrs stay with
  // the caller, so anything needed after that call has to be copied.
  std::vector<Shared::ItemData> _reward_Items;
};

// The partner bank's daily quest of the bank tab.
class QuestVQScrollItem : public engine::Component {
 public:
  static void Build(engine::GameObject& root);

  // Takes closeMain besides refresh because the row has no handle to the quest book itself;
  // closing it has to go through this callback.
  void SetDatas(const Shared::Quest_Data& record, const QuestRows& rows, std::function<void()> refresh,
                std::function<void()> closeMain);
  void OnClickRewardButton();
  void OnClickGoButton();
  void ReqQuestWeb();

  engine::Handle<engine::ui::Text> _txt_Title;
  engine::Handle<engine::ui::Text> _txt_Content;
  engine::Handle<engine::ui::Text> _txt_Reward;
  engine::Handle<engine::ui::Text> _txt_Exp;
  engine::Handle<engine::ui::Text> _txt_RewardButton;
  engine::Handle<engine::ui::Button> _button_Reward;
  engine::Handle<engine::ui::Button> _button_Go;
  std::shared_ptr<engine::Sprite> _sprite_Enable;
  std::shared_ptr<engine::Sprite> _sprite_Disable;
  Shared::Quest_Data _current_VQQuest_Data;
  std::function<void()> _refresh_Items;
  std::function<void()> _close_MainPop;
};

// The quest book (Ui_QuestMain): the normal, trail and partner-bank quests
// the server keeps, each in its tab, with their rewards to claim and the
// time left to the next UTC midnight, when the daily quests reset.
class UIQuestMain : public UiBase {
 public:
  static constexpr int kPooledRows = 3;
  // One second matches the smallest unit FormatRemain prints.
  static constexpr float kCountdownSeconds = 1.0f;

  static void Build(engine::GameObject& root);
  // "dd\D'  'hh\:mm\:ss": 00D, two spaces, 07:15:02.
  static std::string FormatRemain(engine::TimeSpan span);

  // The base class's entry point forwards to OpenUI, whose name differs only in case, so both ways
  // of opening run the same code.
  void OpenUi() override { OpenUI(); }
  void OpenUI();
  void CloseUI();
  // Refreshes the open tab, asking the server first when the stored quest
  // day is not today.
  void CheckDate();
  void SetDatas();
  void SetDayTab();
  void SetTrailTab();
  void SetVQQuestTab();
  void SetReddot();
  void CheckLoginType();
  void SetToggleText(int index);

  void SetInit() override;
  void CloseLayer() override;
  // Back and the close button both go through CloseUI, so a change to closing belongs there.
  void BackEvent() override { CloseUI(); }

  void OnClickCloseButton() { CloseUI(); }
  void OnValueChangeDay(bool on);
  void OnValueChangeTrail(bool on);
  void OnValueChangeVQQuest(bool on);

  engine::Handle<engine::ui::Toggle> _toggle_Day;
  engine::Handle<engine::ui::Toggle> _toggle_Trail;
  engine::Handle<engine::ui::Toggle> _toggle_VQQuest;
  // Indexed by tab, so an index into it has to lie between 0 and 2.
  std::array<engine::Handle<engine::ui::Text>, 3> _obj_Texts;
  engine::Handle<engine::GameObject> _reddot_Day;
  engine::Handle<engine::GameObject> _reddot_Trail;
  engine::Handle<engine::GameObject> _reddot_VQQuest;
  engine::Handle<engine::GameObject> _Time_Group;
  engine::Handle<engine::ui::Text> _txt_Remain_Time;
  engine::Handle<CustomScrollRect> _Scroll;
  engine::Handle<CustomScrollRect> _trail_Scroll;
  engine::Handle<CustomScrollRect> _VQ_Scroll;
  engine::ObjectTemplate _Scroll_Item{"QuestMainScrollItem", &QuestMainScrollItem::Build};
  engine::ObjectTemplate _trail_Scroll_Item{"QuestTrailScrollItem", &QuestTrailScrollItem::Build};
  engine::ObjectTemplate _VQ_Scroll_Item{"QuestVQScrollItem", &QuestVQScrollItem::Build};
  std::string _txt_TgOn = "#FFD400";
  engine::Color _color_TgOn = engine::Color::blue();
  // A moment in time, where _Time_Interval is a length of time. With a target of midnight and a
  // clock at 16:44:58 the difference is 07:15:02, the kind of value FormatRemain takes.
  engine::DateTime _Target_Remain_Time;
  engine::TimeSpan _Time_Interval;

 private:
  // Shows one tab's list, emptied, with the countdown above it.
  void ShowList(CustomScrollRect& list);
  // TRow appears in no parameter, so a call has to name it explicitly; TRecord and TFill are
  // deduced from the arguments.
  template <class TRow, class TRecord, class TFill>
  bool FillList(CustomScrollRect& list, const TRecord& records, TFill fill);
  void StartCountdown();
  void StopCountdown();
  void Countdown();

  // An optional keeps "no countdown pending" apart from every numeric id, zero included.
  std::optional<std::uint64_t> _countdown;
};

}  // namespace zarvo::vrell::Ui::Common
