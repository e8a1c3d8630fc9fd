/*
 * Builds one line of picture, name and count, and fills it from three sources: the resource
 * manager for the icon, the item table for the name and the ranking reply for the score. SetDatas
 * rewrites every field, so the same line can be filled again for another fish.
 */
#include "src/fishing/fish_record_scroll_item.h"

#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/data/client_table.h"
#include "src/data/table_mgr.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

FishRecordScrollItem& FishRecordScrollItem::Build(engine::GameObject& parent, const std::string& name) {
  // The fish's picture and name on the left, the count on the right.
  engine::GameObject& line = WidgetBuilder::Panel(parent, name);
  WidgetBuilder::Rect(line).set_sizeDelta(kSize);
  auto& item = line.AddComponent<FishRecordScrollItem>();
  item._img_Icon = &WidgetBuilder::Decoration(line, "_img_Icon");
  // Sizes follow the line's height: at 100 the icon is 90 by 90 and the name is placed at 120, so
  // a change to kSize.y moves both.
  WidgetBuilder::Place(item._img_Icon->gameObject(), Anchor::Left, {10, 0}, {kSize.y - 10, kSize.y - 10});
  item._txt_Name = &WidgetBuilder::Text(line, "_txt_Name");
  WidgetBuilder::Place(item._txt_Name->gameObject(), Anchor::Left, {kSize.y + 20, 0}, {700, kSize.y});
  item._txt_Amount = &WidgetBuilder::Text(line, "_txt_Amount");
  WidgetBuilder::Place(item._txt_Amount->gameObject(), Anchor::Right, {-20, 0}, {300, kSize.y});
  return item;
}

void FishRecordScrollItem::SetDatas(std::uint32_t fish_id, Shared::eContestFishRankType fishRankType,
                                    const Shared::Fishing_Ranking_AllScoreAck* ack) {
  _fish_id = fish_id;
  _cur_FishRankType = fishRankType;
  // A missing registry, table or row all end as a null row, and the line is still filled.
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  const auto items = registry ? registry->Get<Table::ItemTable>() : nullptr;
  const Shared::item_spec* row = items ? items->TryGet(fish_id) : nullptr;
  // The row is copied, so the line does not depend on the table's storage; without a row the
  // previous fish's copy is cleared.
  _item_spec = row ? std::optional<Shared::item_spec>(*row) : std::nullopt;
  if (_img_Icon) _img_Icon->set_sprite(Util::GameResourceManager::Instance().GetItemIcon(fish_id));
  // A fish the item table lacks is named by its id.
  if (_txt_Name) {
    _txt_Name->set_text(row ? zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(
                                  row->string_id_name.value_or(""))
                            : std::to_string(fish_id));
  }
  // Starting from 0 keeps an earlier fish's score from showing when the reply has no entry for
  // this ranking.
  _cur_Score = 0;
  if (ack != nullptr && ack->score_list) {
    for (const Shared::Fishing_Ranking_ScoreInfo& entry : *ack->score_list) {
      // The search does not stop at a match: with entries of 50 and then 70 for this ranking, the
      // line shows 70.
      if (entry.type == fishRankType) _cur_Score = entry.score;
    }
  }
  if (_txt_Amount) _txt_Amount->set_text(std::to_string(_cur_Score));
}

}  // namespace zarvo::vrell::Ui::Common
