#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/date_time.h"
#include "platform/engine/vector_int.h"
#include "src/core/singleton.h"
#include "src/data/game_table_manager_base.h"
#include "src/net/messages/quest_messages.h"
#include "src/net/messages/shared_records.h"
#include "src/net/messages/town_records.h"
#include "src/net/messages/town_strip.h"

namespace zarvo::vrell::Data {

// The client's world-side data: the town grid with its sold, favourite and
// recommended plots, the quest-men, the hub addresses of the login reply and
// a few values other parts keep here. Filled from replies and notifications;
// it sends and reads nothing itself.
class GameDatas : public zarvo::vrell::Util::Singleton<GameDatas> {
 public:
  // A cell of an area's grid: x the column, y the row.
  using TilePos = engine::Vector2Int;
  // Cells row by row, the order in which an area's grid is laid out.
  struct TilePosOrder {
    bool operator()(const TilePos& a, const TilePos& b) const { return std::tie(a.y, a.x) < std::tie(b.y, b.x); }
  };
  template <class T>
  using TileMap = std::map<TilePos, T, TilePosOrder>;

  // The town's areas are 0 to kAreaCount - 1.
  static constexpr std::int32_t kAreaCount = 8;
  // The most columns and rows an area's grid takes from the tables: one bad
  // row must not lay out billions of cells.
  static constexpr int kTileSideMax = 256;
  // Cell codes; the whole-town sale update writes a sold plot's grade instead.
  static constexpr std::int16_t kTileBlock = 10;   // ground not for sale
  static constexpr std::int16_t kTileGround = 11;  // a plot that can be bought
  static constexpr std::int16_t kTilePublic = 12;  // common land
  static constexpr std::int16_t kTileSoldMax = 9;  // sold plots read 0 to this, by grade

  // The cell code of a sold plot of that grade: a grade past the sold codes
  // reads as the highest, never as ground, common land or one for sale.
  static std::int16_t SoldTileCode(std::uint16_t grade) {
    return static_cast<std::int16_t>(std::min<std::uint16_t>(grade, kTileSoldMax));
  }

  // Binds the data to the table manager's registry.
  void Initialize() override;

  std::vector<engine::Vector2Int> _tile_MinMax;  // by area: columns (x) and rows (y)
  std::int32_t _nTownNum = 0;                    // the area the town map shows
  std::map<std::int32_t, TileMap<Shared::Town_Data>> _dicTileSoldDatas;
  std::map<std::int32_t, std::vector<Shared::Town_Position>> _dicFavorite;
  std::map<std::int32_t, std::vector<Shared::Town_RecommendData>> _dicRecommands;
  std::map<std::int32_t, engine::Vector2Int> _dicPopulations;  // by area: residents (x) and capacity (y)
  std::map<std::int32_t, TileMap<std::int16_t>> _dicTileMapsDraws;  // by area, the code of each cell
  std::map<std::int32_t, Shared::QuestMan_Data> _dic_QuestMan;      // by qman_no
  std::int32_t BankQuestManNum = 18;  // the spot of the partner bank's quest-man
  // The table manager's registry; not owned.
  Shared::GameTableManagerBase* game_table_mgr = nullptr;
  std::optional<Shared::Town_Position> _my_Town;  // as last given to SetMyTown
  engine::DateTime _quest_man_refresh_time;
  engine::TimeSpan _quest_man_span_time;  // the quest-man refresh countdown
  // The world and chat hub addresses of the login reply.
  Shared::ServerAddress strGameServer_Addr;
  Shared::ServerAddress strChatServer_Addr;
  // Set just before a log-out, exit or withdrawal closes the connection, so
  // the states skip the network-error notice for that close.
  bool _isLogOutEvent = false;
  // The fish rows of the item table; 0 until the player data first counts them.
  std::int32_t Fish_Table_All_Count = 0;

  void SetGameServerUrl(const Shared::ServerAddress& address) { strGameServer_Addr = address; }
  void SetCharServerUrl(const Shared::ServerAddress& address) { strChatServer_Addr = address; }
  // The hub's address: the stored ip as it is when the port is 0 (it then
  // holds a whole address), else "http://ip:port/game_hub".
  std::string GetGameServerUrl() const;
  std::string GetChatServerUrl() const;

  // Lays out the grid of every area from the registered town tables: all
  // cells blocked, then the plots for sale, counted in the capacities, then
  // the common land. Residents start again at 0; sold plots, favourites,
  // recommendations and quest-men stay. Strips of an area without a grid or
  // on a row below its height are skipped, and so are their columns beyond
  // the area's width. Each side is held to kTileSideMax, and a cut is logged.
  void SetTileInfo();

  // Keeps the low 32 bits.
  void SelectTown(std::int64_t area) { _nTownNum = static_cast<std::int32_t>(area); }
  std::int32_t GetSelectTown() const { return _nTownNum; }
  // The size of the selected area's grid; zero before the grid is laid out
  // or for an area outside it.
  engine::Vector2Int GetTileMax() const;

  // Replaces one area's sold plots; a cell listed twice keeps the later
  // record. Each listed cell of the grid takes its plot's grade, a cell sold
  // before and no longer listed is for sale again, and the residents are the
  // plots listed on the grid.
  void SetSoldTown(const std::vector<Shared::Town_Data>& list, std::int32_t area);
  // Replaces the whole town's sold plots and recounts the residents; each
  // plot's cell takes its grade, and a plot off the grid is filed only.
  // Cells of plots missing from the list keep their code. An absent list
  // changes nothing.
  void SetSoldTown(const std::optional<std::vector<Shared::Town_Data>>& list);
  // Files one sold plot: its cell of the grid takes the grade and the area
  // gains a resident. A cell already filed keeps its record and count.
  void SetAddSoldTown(const Shared::Town_Data& data);
  // Records the player's own plot in the player data too. Without one, the
  // live client forgets the player's plot; a development client keeps it.
  void SetMyTown(const std::optional<Shared::Town_Position>& position);

  // Rebuilds the favourites in the order given.
  void SetFavoriteTileData(const std::vector<Shared::Town_Position>& list);
  // A plot already listed is listed again.
  void AddFavoriteTileData(const Shared::Town_Position& position);
  // The first entry of the same area, x and y, if any.
  void RemoveFavoriteTileData(const Shared::Town_Position& position);
  // Adds to the recommendations of earlier calls.
  void SetReCommandData(const std::vector<Shared::Town_RecommendData>& list);

  // The first quest-man, by number, standing on the bank's spot; null when
  // none does.
  Shared::QuestMan_Data* GetBankQuestMan();

  void SetQuestManRefreshTime(engine::DateTime time) { _quest_man_refresh_time = time; }
  // Starts the countdown from the server's current time.
  void SetNowServerTime(engine::DateTime now) { _quest_man_span_time = _quest_man_refresh_time - now; }
  // Counts down by the step, to whole milliseconds; it goes on below zero.
  void UpDateNowTime(float step_seconds);
  // The countdown in milliseconds.
  double GetSapnRefreshTime() const { return _quest_man_span_time.TotalMilliseconds(); }

 private:
  friend class zarvo::vrell::Util::Singleton<GameDatas>;
  GameDatas() = default;

  // Gives the strip's cells within its area's width the code; plots count in
  // the capacity.
  void MarkStrip(const Shared::TownStrip& strip, std::int16_t code, bool counts_in_capacity);
};

}  // namespace zarvo::vrell::Data
