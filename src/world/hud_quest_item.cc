/*
 * Lays out one quest row, fills it from a quest and its quest-man's progress, and empties it
 * again. Build leaves the row hidden and sets no sprites, so _not_complete and _complete are to be
 * assigned before SetItem passes them on. SetItem never switches the row on; that goes through
 * SetObjActive.
 */
#include "src/world/hud_quest_item.h"

#include <utility>

#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

namespace {

std::string Text(const std::string& key) { return Common::LocalizationMgr::Instance().GetTextOfId(key); }

}  // namespace

HUDQuestItem& HUDQuestItem::Build(engine::GameObject& parent, std::string name) {
  engine::GameObject& row = WidgetBuilder::Panel(parent, std::move(name));
  // A row of its own size, laid out under the one before by the HUD's list.
  WidgetBuilder::Rect(row).set_sizeDelta(kSize);
  auto& item = row.AddComponent<HUDQuestItem>();
  item._img_State = &WidgetBuilder::Decoration(row, "_img_State");
  WidgetBuilder::Place(item._img_State->gameObject(), Anchor::Left, {0, 0}, {kSize.y - 10, kSize.y - 10});
  item._txt_Title = &WidgetBuilder::Text(row, "_txt_Title");
  // The columns add up to the row's width: with 360 x 70 the icon takes the first 70, the texts
  // 360 - 70 - 80 = 210 and the count the last 80.
  WidgetBuilder::Place(item._txt_Title->gameObject(), Anchor::TopLeft, {kSize.y, 0}, {kSize.x - kSize.y - 80, kSize.y / 2});
  item._txt_State = &WidgetBuilder::Text(row, "_txt_State");
  WidgetBuilder::Place(item._txt_State->gameObject(), Anchor::BottomLeft, {kSize.y, 0}, {kSize.x - kSize.y - 80, kSize.y / 2});
  item._txt_Num = &WidgetBuilder::Text(row, "_txt_Num");
  WidgetBuilder::Place(item._txt_Num->gameObject(), Anchor::Right, {0, 0}, {80, kSize.y});
  row.SetActive(false);
  return item;
}

void HUDQuestItem::SetItem(const Shared::quest_spec& quest, const Shared::QuestMan_Data& qman) {
  _current_Quest = quest;
  current_Quest_Man = qman;
  // The in-progress look is set first, so a reused row loses its old icon and text; RewardWait
  // overrides both below.
  _img_State->set_sprite(_not_complete);
  _txt_State->set_text(Text("_진행"));
  _txt_Title->set_text(Text(quest.quest_title.value_or("")));
  _txt_Num->set_text(Util::StringFormat::Format("{0}/{1}", qman.progress_value, quest.quest_count));
  switch (qman.state) {
    case Shared::eQuestManState::Complete:
      RemoveItem();
      break;
    case Shared::eQuestManState::RewardWait:
      _img_State->set_sprite(_complete);
      _txt_State->set_text(Text("_완료"));
      break;
    default:
      break;
  }
}

void HUDQuestItem::RemoveItem() {
  // Both copies go together with the hiding, so a row freed here keeps no stale quest.
  _current_Quest.reset();
  current_Quest_Man.reset();
  SetObjActive(false);
}

}  // namespace zarvo::vrell::Ui
