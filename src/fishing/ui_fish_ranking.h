#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/net/messages/fishing_messages.h"
#include "src/net/messages/rankingtypeto_fish_spec.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// One fish button of the ranking screen.
class FishRankingItem : public engine::Component {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.Ui.Common.FishRankingItem";
  void SetDatas(std::uint32_t item_id);

  engine::Handle<engine::ui::Image> _image_Item;
  engine::Handle<engine::ui::Text> _text_Item;
  std::uint32_t _item_id = 0;
};

// One row of the board.
class FishRankingScrollItem : public engine::Component {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.Ui.Common.FishRankingScrollItem";
  void SetDatas(const Shared::Fishing_RankingInfo& info);

  engine::Handle<engine::ui::Text> _text_Rank, _text_Nick, _text_Amount;
};

// The contest rankings (UI_FishRanking): one button per contest fish, and
// the board of the chosen fish with the player's own line, marked with how
// far the rank and the score moved since the last board of that fish. The
// last rank and score shown are kept in the preference store per fish.
class UIFishRanking : public UiBase {
 public:
  static constexpr int kButtons = 10;

  static void Build(engine::GameObject& root);

  void SetInit() override;
  void CloseLayer() override;
  void BackEvent() override { CloseUI(); }

  void OnClickFishItem(int num);
  void OnResponsesComplete(const std::string& error, Shared::Fishing_RankingAck* ack);
  void SetBoardData(const Shared::Fishing_RankingAck& ack);
  void OnClickBack();
  void CloseUI();

  int _show_count = kButtons;
  engine::Handle<engine::ui::Text> _txt_Board_Title, _txt_MyRank, _txt_MyNick, _txt_MyAmount;
  engine::Handle<engine::ui::Text> _txt_MyRank_Up, _txt_MyRank_Down, _txt_MyAmount_Up, _txt_MyAmount_Down;
  engine::Handle<engine::GameObject> _obj_Fish_Panel, _obj_Board_Panel, _obj_NoRank, _obj_Effect, _list_Board;
  std::vector<engine::Handle<FishRankingItem>> _rankingItems;

 private:
  void SetFishingPanelData();
  void ShowMark(const engine::Handle<engine::ui::Text>& mark, const char* arrow, std::int64_t by);

  int _cur_Fish_id = 0;
  std::string _str_cur_Fish_Rank;
  std::string _str_cur_Fish_Amount;
  std::vector<Shared::rankingtypeto_fish_spec> rankingfish_List;
  std::uint64_t _effect_Invoke = 0;
};

}  // namespace zarvo::vrell::Ui::Common
