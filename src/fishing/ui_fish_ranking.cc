/*
 * Runs the fish contest ranking screen, which switches between a grid of fish buttons and the
 * board of one fish. A click on a fish posts a request and notes the fish and its two store keys;
 * the reply goes through OnResponsesComplete to SetBoardData, which redraws the board, compares
 * the player's rank and score with the stored ones and then overwrites them. SetInit has to run
 * first, as it fills the fish list that the buttons and clicks index. Click handlers and the reply
 * hold the screen by a handle, so they do nothing once it is gone.
 */
#include "src/fishing/ui_fish_ranking.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/engine/engine.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/scroll_rect.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/rich_text.h"
#include "src/core/string_format.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/fishing/fishing_layout.h"
#include "src/net/http_client.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

namespace {

using Player::PlayerData;

// A line of the board, the width of the board's list.
constexpr engine::Vector2 kBoardLine{1040, 80};

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

// Gives null when the tables are not there, ItemTable is missing or the id has no row. The fish
// buttons then show the bare id, and the board an empty title.
const Shared::item_spec* ItemRow(std::uint32_t id) {
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  const auto table = registry ? registry->Get<Table::ItemTable>() : nullptr;
  return table ? table->TryGet(id) : nullptr;
}

void Show(const engine::Handle<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

void Show(const engine::Handle<engine::ui::Text>& text, bool on) {
  if (text) text->gameObject().SetActive(on);
}

}  // namespace

void FishRankingItem::SetDatas(std::uint32_t item_id) {
  _item_id = item_id;
  if (_image_Item) _image_Item->set_sprite(Util::GameResourceManager::Instance().GetItemIcon(item_id));
  const Shared::item_spec* row = ItemRow(item_id);
  if (_text_Item) _text_Item->set_text(row ? TextOf(row->string_id_name.value_or("")) : std::to_string(item_id));
}

void FishRankingScrollItem::SetDatas(const Shared::Fishing_RankingInfo& info) {
  if (_text_Rank) _text_Rank->set_text(std::to_string(info.rank));
  // Markup in a nick is escaped so that the label shows its characters instead of applying them.
  if (_text_Nick) _text_Nick->set_text(Util::EscapeRichText(info.nick.value_or("")));
  if (_text_Amount) _text_Amount->set_text(std::to_string(info.score));
}

void UIFishRanking::Build(engine::GameObject& root) {
  using namespace FishingLayout;
  FillScreen(root);
  auto& screen = root.AddComponent<UIFishRanking>();
  const engine::Handle<UIFishRanking> self(&screen);
  // The contest fish in a grid in the middle, one button each.
  engine::GameObject& fish = WidgetBuilder::Panel(root, "_obj_Fish_Panel");
  constexpr engine::Vector2 kFishCell{280, 240};
  constexpr int kColumns = 5;
  // Room for two rows of five cells: 5 * 280 plus four gaps wide, 2 * 240 plus one gap high. A
  // change of kButtons or kColumns needs this size changed with it.
  WidgetBuilder::Place(fish, Anchor::Centre, {0, 0},
                       {kColumns * kFishCell.x + (kColumns - 1) * kGap, 2 * kFishCell.y + kGap});
  WidgetBuilder::Cells(fish, kFishCell, {kGap, kGap}, kColumns);
  screen._obj_Fish_Panel = &fish;
  // k counts from 1 because OnClickFishItem takes a number from 1 up; the item it belongs to sits
  // at k - 1 in _rankingItems.
  for (int k = 1; k <= kButtons; ++k) {
    engine::ui::Button& button = WidgetBuilder::Button(fish, "_rankingItem_" + std::to_string(k));
    auto& item = button.gameObject().AddComponent<FishRankingItem>();
    item._image_Item = &WidgetBuilder::Decoration(button.gameObject(), "_image_Item");
    WidgetBuilder::Place(item._image_Item->gameObject(), Anchor::Top, {0, -kGap}, {140, 140});
    item._text_Item = &WidgetBuilder::Text(button.gameObject(), "_text_Item");
    WidgetBuilder::Place(item._text_Item->gameObject(), Anchor::Bottom, {0, kGap / 2}, {kFishCell.x, 60});
    screen._rankingItems.emplace_back(&item);
    button.onClick.Add([self, k] {
      if (self) self->OnClickFishItem(k);
    });
  }
  // The board: its title over the own line, the lines of the board under
  // them, scrolled; the way back to the fish in the top left corner.
  engine::GameObject& board = WidgetBuilder::FullPanel(root, "_obj_Board_Panel");
  screen._obj_Board_Panel = &board;
  const auto text = [&](const char* name, engine::Vector2 at, engine::Vector2 size) {
    engine::ui::Text& label = WidgetBuilder::Text(board, name);
    WidgetBuilder::Place(label.gameObject(), Anchor::Top, at, size);
    return &label;
  };
  // Offsets from the top anchor are negative going down. The own line starts one gap below the
  // height of the corner buttons, which begin at kEnd.
  constexpr float kOwnLine = -(kEnd + kClose.y + kGap);
  screen._txt_Board_Title = text("_txt_Board_Title", {0, -kEnd}, {800, 90});
  screen._txt_MyRank = text("_txt_MyRank", {-440, kOwnLine}, {160, 70});
  // Each mark is 35 high, half of the 70 of the own line, so the up mark and the down mark stack
  // beside one number.
  screen._txt_MyRank_Up = text("_txt_MyRank_Up", {-300, kOwnLine}, {120, 35});
  screen._txt_MyRank_Down = text("_txt_MyRank_Down", {-300, kOwnLine - 35}, {120, 35});
  screen._txt_MyNick = text("_txt_MyNick", {0, kOwnLine}, {500, 70});
  screen._txt_MyAmount = text("_txt_MyAmount", {360, kOwnLine}, {200, 70});
  screen._txt_MyAmount_Up = text("_txt_MyAmount_Up", {520, kOwnLine}, {120, 35});
  screen._txt_MyAmount_Down = text("_txt_MyAmount_Down", {520, kOwnLine - 35}, {120, 35});
  screen._obj_NoRank = &WidgetBuilder::Panel(board, "_obj_NoRank");
  screen._obj_Effect = &WidgetBuilder::Panel(board, "_obj_Effect");
  engine::GameObject& lines = WidgetBuilder::Panel(board, "_scroll");
  // The list runs from kEnd above the bottom up to one gap under the own line, whose height is the
  // 70 here. The two x values centre a width of 1040.
  WidgetBuilder::Stretch(lines, Anchor::Bottom, Anchor::Top, {-kBoardLine.x / 2, kEnd},
                         {kBoardLine.x / 2, kOwnLine - 70 - kGap});
  screen._list_Board = &WidgetBuilder::ScrollList(lines.AddComponent<engine::ui::ScrollRect>(), ListAxis::Vertical, 10);
  engine::ui::Button& back = WidgetBuilder::Button(board, "_btn_Back");
  TopLeft(back.gameObject());
  back.onClick.Add([self] {
    if (self) self->OnClickBack();
  });
  engine::ui::Button& close = WidgetBuilder::Button(root, "_btn_Close");
  TopRight(close.gameObject());
  close.onClick.Add([self] {
    if (self) self->CloseUI();
  });
}

void UIFishRanking::SetInit() {
  // The fish list is read only while _uiRoot is not set, so the test stands before the base
  // SetInit; a SetInit that finds the root already set keeps the list it has.
  if (!_uiRoot) {
    const auto& registry = Table::TableMgr::Instance().game_table_mgr;
    const auto table = registry ? registry->Get<Table::RankingTypeToFishTable>() : nullptr;
    if (table) rankingfish_List = table->List();
  }
  UiBase::SetInit();
  _cur_Fish_id = 0;
  _str_cur_Fish_Rank.clear();
  _str_cur_Fish_Amount.clear();
  SetFishingPanelData();
}

void UIFishRanking::SetFishingPanelData() {
  Show(_obj_Fish_Panel, true);
  Show(_obj_Board_Panel, false);
  Show(_obj_Effect, false);
  for (std::size_t i = 0; i < _rankingItems.size(); ++i) {
    if (!_rankingItems[i]) continue;
    // A button needs both a place within _show_count and a row in the list: with seven rows and a
    // _show_count of 10, buttons 8 to 10 are hidden.
    const bool shown = static_cast<int>(i) < _show_count && i < rankingfish_List.size();
    if (i < rankingfish_List.size()) _rankingItems[i]->SetDatas(static_cast<std::uint32_t>(rankingfish_List[i].FishType));
    _rankingItems[i]->gameObject().SetActive(shown);
  }
  // The layout comes last, when it is settled which buttons are shown.
  if (_obj_Fish_Panel) FishingLayout::LayOut(*_obj_Fish_Panel);
}

// num counts from 1 and serves twice: it is sent as the contest type, and row num - 1 of the list
// gives the fish. Button 3 asks for type 3 and takes row 2. A number outside the list is dropped
// before anything is sent.
void UIFishRanking::OnClickFishItem(int num) {
  if (num < 1 || static_cast<std::size_t>(num) > rankingfish_List.size()) return;
  PlayerData& player = PlayerData::Instance();
  if (Network::HttpClient::client) {
    const engine::Handle<UIFishRanking> self(this);
    Network::HttpClient::client->Post<Shared::Fishing_RankingReq, Shared::Fishing_RankingAck>(
        Shared::Fishing_RankingReq(player.id, player.nick, static_cast<Shared::eContestFishRankType>(num)),
        [self](const std::string& error, Shared::Fishing_RankingAck& ack, Shared::HttpActionResult&) {
          if (self) self->OnResponsesComplete(error, &ack);
        });
  }
  _cur_Fish_id = rankingfish_List[static_cast<std::size_t>(num - 1)].FishType;
  // The keys carry the fish id, so each fish has its own history: id 1203 gives "1203_Rank" and
  // "1203_Amount".
  _str_cur_Fish_Rank = Util::StringFormat::Format("{0}_{1}", _cur_Fish_id, "Rank");
  _str_cur_Fish_Amount = Util::StringFormat::Format("{0}_{1}", _cur_Fish_id, "Amount");
}

void UIFishRanking::OnResponsesComplete(const std::string&, Shared::Fishing_RankingAck* ack) {
  if (ack == nullptr) {
    if (_uiRoot) _uiRoot->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("popup_ack_error_fish_ranking1"));
    return;
  }
  // An error reply ends here, so the panels stay as they are and the stored rank and score are not
  // touched.
  if (ack->error != Shared::eError::None) {
    if (_uiRoot) _uiRoot->IsErrorPopOn(ack->error);
    return;
  }
  SetBoardData(*ack);
}

// by is the size of the move, without a sign; the arrow tells the direction. It is 64 bits wide
// because the difference of two 32-bit values may not fit in 32.
void UIFishRanking::ShowMark(const engine::Handle<engine::ui::Text>& mark, const char* arrow, std::int64_t by) {
  if (!mark) return;
  mark->gameObject().SetActive(true);
  mark->set_text(Util::StringFormat::Format("{0} {1}", arrow, by));
}

void UIFishRanking::SetBoardData(const Shared::Fishing_RankingAck& ack) {
  Show(_obj_Fish_Panel, false);
  Show(_obj_Board_Panel, true);
  const Shared::item_spec* row = ItemRow(static_cast<std::uint32_t>(_cur_Fish_id));
  if (_txt_Board_Title) _txt_Board_Title->set_text(row ? TextOf(row->string_id_name.value_or("")) : std::string());
  const auto& mine = ack.my_ranking;
  // A player without an entry still gets an own line: "-" for the rank, the nick from the player
  // model and "0" for the score.
  if (_txt_MyRank) _txt_MyRank->set_text(mine ? std::to_string(mine->rank) : std::string("-"));
  if (_txt_MyNick)
    _txt_MyNick->set_text(Util::EscapeRichText(mine ? mine->nick.value_or("") : PlayerData::Instance().nick));
  if (_txt_MyAmount) _txt_MyAmount->set_text(mine ? std::to_string(mine->score) : std::string("0"));
  // A missing list counts as a failure, unlike an empty one: it warns and swaps the fish panel
  // back in, undoing the switch made at the top.
  if (!ack.ranking_list) {
    if (_uiRoot) _uiRoot->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("popup_ack_error_fish_ranking2"));
    Show(_obj_Fish_Panel, true);
    Show(_obj_Board_Panel, false);
    return;
  }
  if (_list_Board) {
    // The lines of the last board are switched off before they are destroyed, so they cannot show
    // among the new ones even if their removal comes later.
    for (engine::Transform* child : _list_Board->transform().children()) {
      child->gameObject().SetActive(false);
      engine::Engine::Current().Destroy(child->gameObject());
    }
  }
  // With no lines to show, the method ends here, before the stored rank and score are read or
  // written.
  if (ack.ranking_list->empty()) {
    Show(_obj_NoRank, true);
    return;
  }
  Show(_obj_NoRank, false);
  if (_list_Board) {
    int index = 0;
    for (const Shared::Fishing_RankingInfo& info : *ack.ranking_list) {
      engine::GameObject& line = WidgetBuilder::Panel(*_list_Board, "Row_" + std::to_string(index++));
      WidgetBuilder::Rect(line).set_sizeDelta(kBoardLine);
      auto& item = line.AddComponent<FishRankingScrollItem>();
      item._text_Rank = &WidgetBuilder::Text(line, "_text_Rank");
      WidgetBuilder::Place(item._text_Rank->gameObject(), Anchor::Left, {0, 0}, {160, kBoardLine.y});
      item._text_Nick = &WidgetBuilder::Text(line, "_text_Nick");
      WidgetBuilder::Place(item._text_Nick->gameObject(), Anchor::Centre, {0, 0}, {500, kBoardLine.y});
      item._text_Amount = &WidgetBuilder::Text(line, "_text_Amount");
      WidgetBuilder::Place(item._text_Amount->gameObject(), Anchor::Right, {0, 0}, {200, kBoardLine.y});
      item.SetDatas(info);
    }
    // The rows are placed only after all of them have been added.
    FishingLayout::LayOut(*_list_Board);
  }
  // The marks of the fish shown before must go before the return for a player without an entry, or
  // they would stand beside the "-".
  for (const auto& mark : {_txt_MyRank_Up, _txt_MyRank_Down, _txt_MyAmount_Up, _txt_MyAmount_Down}) Show(mark, false);
  // A player without an entry has no place to compare or keep: the marks
  // stay hidden, no rise is toasted, and what was stored stays.
  if (!mine) return;
  const std::int32_t rank = mine->rank;
  // The store keeps 32 bits: a larger score is kept as the largest it can hold.
  const auto amount = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      mine->score, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  // The first board of a fish finds no key, so it shows no rank mark; the value written at the end
  // is what the next board compares with.
  if (prefs::PlayerPrefs::HasKey(_str_cur_Fish_Rank)) {
    const std::int32_t stored = prefs::PlayerPrefs::GetInt(_str_cur_Fish_Rank);
    // A smaller rank is a better one: stored 12 and now 9 is a rise, marked "▲ 3", while 9 then 12
    // gives "▼ 3". An equal rank shows no mark.
    if (rank < stored) {
      if (_uiRoot) _uiRoot->ShowToast(TextOf("Toastmessage_fish_ranking_up"));
      Show(_obj_Effect, true);
      // An earlier timer would hide the new effect too soon: with rises at 0 and 3 seconds, the
      // first would fire at 4.5, only 1.5 seconds into the second. The value 0 stands for no timer
      // pending.
      if (_effect_Invoke != 0) CancelInvoke(_effect_Invoke);
      _effect_Invoke = Invoke(
          [this] {
            _effect_Invoke = 0;
            Show(_obj_Effect, false);
          },
          4.5f);
      ShowMark(_txt_MyRank_Up, "▲", std::int64_t{stored} - rank);
    } else if (rank > stored) {
      ShowMark(_txt_MyRank_Down, "▼", std::int64_t{rank} - stored);
    }
  }
  if (prefs::PlayerPrefs::HasKey(_str_cur_Fish_Amount)) {
    const std::int32_t stored = prefs::PlayerPrefs::GetInt(_str_cur_Fish_Amount);
    if (amount > stored) ShowMark(_txt_MyAmount_Up, "▲", std::int64_t{amount} - stored);
  }
  // Written only after both comparisons, which need the old values; written earlier, each
  // difference would come out as zero.
  prefs::PlayerPrefs::SetInt(_str_cur_Fish_Rank, rank);
  prefs::PlayerPrefs::SetInt(_str_cur_Fish_Amount, amount);
}

void UIFishRanking::OnClickBack() {
  Show(_obj_Fish_Panel, true);
  Show(_obj_Board_Panel, false);
}

void UIFishRanking::CloseUI() {
  Show(_obj_Effect, false);
  CloseLayer();
}

// The pending hide is cancelled along with the layer, and the id goes back to 0, so closing twice
// cancels only once. CloseUI and BackEvent come through here as well.
void UIFishRanking::CloseLayer() {
  UiBase::CloseLayer();
  if (_effect_Invoke != 0) CancelInvoke(std::exchange(_effect_Invoke, 0));
}

}  // namespace zarvo::vrell::Ui::Common
