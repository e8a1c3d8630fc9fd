#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/vector2.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/net/messages/fishing_messages.h"
#include "src/net/messages/item_spec.h"

namespace zarvo::vrell::Ui::Common {

// One line of the agro-fishery centre's record tab: a contest fish and the
// player's score in its ranking.
class FishRecordScrollItem : public engine::Component {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.Ui.Common.FishRecordScrollItem";

  // A line's size: the width of the centre's page.
  static constexpr engine::Vector2 kSize{1300, 100};

  // A line under parent, named `name`: "_img_Icon", "_txt_Name", "_txt_Amount".
  static FishRecordScrollItem& Build(engine::GameObject& parent, const std::string& name);

  // The score is that of the reply's last entry of the line's ranking; 0
  // without a reply or an entry.
  void SetDatas(std::uint32_t fish_id, Shared::eContestFishRankType fishRankType,
                const Shared::Fishing_Ranking_AllScoreAck* ack);

  engine::Handle<engine::ui::Image> _img_Icon;
  engine::Handle<engine::ui::Text> _txt_Name;
  engine::Handle<engine::ui::Text> _txt_Amount;
  std::uint32_t _fish_id = 0;
  std::int64_t _cur_Score = 0;
  std::optional<Shared::item_spec> _item_spec;
  Shared::eContestFishRankType _cur_FishRankType = Shared::eContestFishRankType::None;
};

}  // namespace zarvo::vrell::Ui::Common
