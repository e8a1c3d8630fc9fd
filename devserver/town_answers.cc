/*
 * Seeds the devserver's town and answers the login server's town requests on it. The constructor
 * lays out area sizes, lots and the neighbours' parcels from the dev tables, and Install registers
 * a script per town path. A script decodes its post, answers 400 if that fails, resolves the
 * session to an account, and then reads or changes the sales and favourites under mutex_. Sizes
 * and lots are written by the constructor alone and just read afterwards. IsInGrid and IsLot take
 * no lock, while ParcelOf and SoldIn lock for themselves, so a script must not hold mutex_ when it
 * calls those two.
 */
#include "devserver/town_answers.h"

#include <algorithm>
#include <span>
#include <utility>

#include "devserver/dev_tables.h"
#include "src/net/messages/town_messages.h"
#include "devserver/post_answers.h"
#include "src/net/protocol_serializer.h"

namespace devserver {

namespace {

// Areas are numbered 0 to 7. A request's area is compared with this count before it is used, and
// the size list in the constructor must hold as many entries.
constexpr std::uint16_t kAreaCount = 8;

// The account of a request's session; none for a session the login server
// did not open.
template <class TReq>
std::optional<DevAccounts::Account> SessionAccount(const DevAccounts& accounts, const TReq& req) {
  const std::string key = req.session_key.value_or("");
  // The key and token are checked first, so an account is looked up only for a session that
  // passed.
  if (!accounts.IsValid(key, req.session_access_token.value_or(""))) return std::nullopt;
  return accounts.AccountOf(key);
}

// A player who has no nick yet is shown under the account id, so a parcel's owner has a name to
// show as soon as the id is set.
std::string NickOf(const DevAccounts::Account& account) { return account.nick.empty() ? account.id : account.nick; }

}  // namespace

DevTown::DevTown() {
  const Shared::GameTableAll tables = DevTables();
  // Without this table sizes_ stays empty, IsInGrid then refuses each cell, and the town ends up
  // with no lots at all.
  if (tables.config_town_table && tables.config_town_table->spec) {
    const Shared::config_town_spec& size = *tables.config_town_table->spec;
    const std::pair<std::uint16_t, std::uint16_t> areas[kAreaCount] = {
        {size.area_0_max_x, size.area_0_max_y}, {size.area_1_max_x, size.area_1_max_y},
        {size.area_2_max_x, size.area_2_max_y}, {size.area_3_max_x, size.area_3_max_y},
        {size.area_4_max_x, size.area_4_max_y}, {size.area_5_max_x, size.area_5_max_y},
        {size.area_6_max_x, size.area_6_max_y}, {size.area_7_max_x, size.area_7_max_y}};
    for (std::uint16_t area = 0; area < kAreaCount; ++area) sizes_[area] = areas[area];
  }
  // A strip is one row of cells, with end_x left out: begin_x 2 and end_x 5 mark columns 2, 3 and
  // 4 of row y. Cells beyond the area's size are dropped, so sizes_ must be filled before the
  // first strip is marked.
  const auto mark = [&](const Shared::TownStrip& strip, bool sale) {
    for (std::uint16_t x = strip.begin_x; x < strip.end_x; ++x) {
      const Cell cell{strip.area, x, strip.y};
      if (IsInGrid(cell)) lots_[cell] = sale;
    }
  };
  if (tables.town_valid_info_table && tables.town_valid_info_table->rows) {
    for (const auto& strip : *tables.town_valid_info_table->rows) mark(strip, true);
  }
  // Common land is marked after the lots, so where the two overlap its false replaces the true and
  // the cell is not for sale.
  if (tables.common_land_table && tables.common_land_table->rows) {
    for (const auto& strip : *tables.common_land_table->rows) mark(strip, false);
  }
  // The neighbours: town B's first twelve lots and two houses in town D.
  const auto settle = [&](const Cell& cell, std::int64_t usn, const char* nick, std::uint16_t grade) {
    // A sale lives in two maps, by cell and by owner, and both must be written together. Town/Buy
    // looks in parcels_ to hold a player to one parcel and in sold_ to see whether the cell is
    // taken.
    sold_[cell] = Owner{usn, nick, 1, grade};
    parcels_[usn] = cell;
  };
  const char* names[] = {"Ari", "Bora", "Cho", "Dae", "Eun", "Gyu", "Hana", "Jin", "Kyo", "Min", "Nari", "Oki"};
  // The twelve fill a row of ten and then start the next: i = 9 lands on column 9 of row 0, i = 10
  // on column 0 of row 1. Their user numbers run from 100 to 111, and grades wrap after 7, so i =
  // 8 gets grade 0 again.
  for (std::uint16_t i = 0; i < 12; ++i) {
    settle({1, static_cast<std::uint16_t>(i % 10), static_cast<std::uint16_t>(i / 10)}, 100 + i, names[i], i % 8);
  }
  settle({3, 2, 1}, 200, "Ann", 4);
  settle({3, 3, 1}, 201, "Bob", 6);
}

// Sizes are counts, so the last valid column is one below the first number and the last row one
// below the second. An area with no recorded size contains no cell.
bool DevTown::IsInGrid(const Cell& cell) const {
  const auto size = sizes_.find(std::get<0>(cell));
  return size != sizes_.end() && std::get<1>(cell) < size->second.first && std::get<2>(cell) < size->second.second;
}

// Common land is stored as false and a cell no strip covers is absent, and both count as no lot.
// Ownership is not looked at: a sold lot is still a lot, and callers check sold_ themselves.
bool DevTown::IsLot(const Cell& cell) const {
  const auto lot = lots_.find(cell);
  return lot != lots_.end() && lot->second;
}

std::optional<Shared::Town_Position> DevTown::ParcelOf(std::int64_t usn) const {
  const std::lock_guard lock(mutex_);
  const auto parcel = parcels_.find(usn);
  if (parcel == parcels_.end()) return std::nullopt;
  const auto& [area, x, y] = parcel->second;
  return Shared::Town_Position(area, x, y);
}

// The map is sorted by area, then x, then y, so an area's parcels come out column by column.
std::vector<Shared::Town_Data> DevTown::SoldIn(std::uint16_t area) const {
  const std::lock_guard lock(mutex_);
  std::vector<Shared::Town_Data> sold;
  for (const auto& [cell, owner] : sold_) {
    const auto& [cell_area, x, y] = cell;
    if (cell_area == area) sold.emplace_back(x, y, cell_area, owner.grade, owner.nick);
  }
  return sold;
}

// The scripts keep this object and the servers by reference, so all of them must outlive the last
// request that is answered.
void DevTown::Install(PostServer& login, HubServer& world, WorldHub& hub, DevAccounts& accounts) {
  login.Script("Town/Info", [this, &accounts](const ReceivedPost& post) {
    const auto req = Decoded<Shared::Town_InfoReq>(post);
    if (!req) return PostAnswer::Status(400);
    const auto account = SessionAccount(accounts, *req);
    if (!account) return Refuse<Shared::Town_InfoAck>(Shared::eError::Invalid_SessionToken);
    Shared::Town_InfoAck ack;
    const std::lock_guard lock(mutex_);
    if (const auto list = favorites_.find(account->usn); list != favorites_.end()) ack.favorites = list->second;
    return Answer(std::move(ack));
  });

  login.Script("Town/AreaSellInfo", [this, &accounts](const ReceivedPost& post) {
    const auto req = Decoded<Shared::Town_AreaSellInfoReq>(post);
    if (!req) return PostAnswer::Status(400);
    if (!SessionAccount(accounts, *req)) {
      return Refuse<Shared::Town_AreaSellInfoAck>(Shared::eError::Invalid_SessionToken);
    }
    // The range is checked on the wide signed value, before the cast to 16 bits below: there 65536
    // would turn into 0 and pass for a real area.
    const auto area = static_cast<std::int32_t>(req->req_area);
    if (area < 0 || area >= kAreaCount) return Refuse<Shared::Town_AreaSellInfoAck>(Shared::eError::Town_Position_Error);
    Shared::Town_AreaSellInfoAck ack;
    // SoldIn takes mutex_ itself, so this script must not hold it here; the mutex is not
    // recursive.
    ack.sold_town = SoldIn(static_cast<std::uint16_t>(area));
    return Answer(std::move(ack));
  });

  login.Script("Town/MoreInfo", [this, &accounts](const ReceivedPost& post) {
    const auto req = Decoded<Shared::Town_MoreInfoReq>(post);
    if (!req) return PostAnswer::Status(400);
    if (!SessionAccount(accounts, *req)) return Refuse<Shared::Town_MoreInfoAck>(Shared::eError::Invalid_SessionToken);
    const std::lock_guard lock(mutex_);
    // No grid check is needed: a cell outside the town was never sold and is refused like an
    // unsold one.
    const auto owner = sold_.find({req->area, req->x, req->y});
    if (owner == sold_.end()) return Refuse<Shared::Town_MoreInfoAck>(Shared::eError::Town_Data_Error);
    Shared::Town_MoreInfoAck ack;
    ack.area = req->area;
    ack.x = req->x;
    ack.y = req->y;
    ack.char_type = owner->second.avatar_id;
    ack.nick = owner->second.nick;
    return Answer(std::move(ack));
  });

  login.Script("Town/Buy", [this, &accounts, &world, &hub](const ReceivedPost& post) {
    const auto req = Decoded<Shared::Town_BuyReq>(post);
    if (!req) return PostAnswer::Status(400);
    const auto account = SessionAccount(accounts, *req);
    // The buyer is the session's player; a request for anyone else is refused.
    if (!account || req->usn != account->usn) {
      return Refuse<Shared::Town_BuyAck>(Shared::eError::Invalid_SessionToken);
    }
    const Cell cell{req->area, req->x, req->y};
    Shared::Town_Data parcel;
    {
      // The checks and both writes share one lock, so of two buyers racing for a lot the second
      // finds it taken. The block ends before the news is pushed, which keeps mutex_ free while
      // the world servers are called.
      const std::lock_guard lock(mutex_);
      if (!IsLot(cell)) return Refuse<Shared::Town_BuyAck>(Shared::eError::Town_Position_Error);
      if (parcels_.contains(account->usn)) return Refuse<Shared::Town_BuyAck>(Shared::eError::Town_Buy_Already);
      if (sold_.contains(cell)) return Refuse<Shared::Town_BuyAck>(Shared::eError::Town_Not_Empty);
      const std::string nick = NickOf(*account);
      sold_[cell] = Owner{account->usn, nick, account->avatar_id, kBoughtGrade};
      parcels_[account->usn] = cell;
      parcel = Shared::Town_Data(req->x, req->y, req->area, kBoughtGrade, nick);
    }
    // Everyone in the world hears of the sale, the buyer too.
    Shared::Town_InfoNoti sale;
    sale.server_time = ServerNow();
    sale.info = parcel;
    const Replies told = MakeReplies(std::move(sale));
    // Connections that have not signed in as a player are passed over.
    for (const std::string& connection : world.Connections()) {
      if (hub.PlayerOn(connection)) world.Push(connection, told);
    }
    Shared::Town_BuyAck ack;
    ack.town_data = parcel;
    return Answer(std::move(ack));
  });

  login.Script("Town/AddFavorites", [this, &accounts](const ReceivedPost& post) {
    const auto req = Decoded<Shared::Town_AddFavoritesReq>(post);
    if (!req) return PostAnswer::Status(400);
    const auto account = SessionAccount(accounts, *req);
    if (!account) return Refuse<Shared::Town_AddFavoritesAck>(Shared::eError::Invalid_SessionToken);
    const std::lock_guard lock(mutex_);
    // Any cell of the grid may be a favourite, whether sold, for sale or common land.
    if (!IsInGrid({req->area, req->x, req->y})) {
      return Refuse<Shared::Town_AddFavoritesAck>(Shared::eError::Town_Position_Error);
    }
    std::vector<Shared::Town_Position>& list = favorites_[account->usn];
    const auto same = [&](const Shared::Town_Position& p) { return p.area == req->area && p.x == req->x && p.y == req->y; };
    if (std::ranges::any_of(list, same)) {
      return Refuse<Shared::Town_AddFavoritesAck>(Shared::eError::Town_Favorites_AlreadyAdd);
    }
    // The limit counts this area's favourites, not the whole list: with 20 in area 1 a further one
    // there is refused, yet area 2 still takes some. The duplicate check runs earlier, so adding a
    // known cell to a full area reports the duplicate.
    if (std::ranges::count_if(list, [&](const auto& p) { return p.area == req->area; }) >=
        static_cast<std::ptrdiff_t>(kFavoriteMax)) {
      return Refuse<Shared::Town_AddFavoritesAck>(Shared::eError::Town_Favorites_MaxCount);
    }
    list.emplace_back(req->area, req->x, req->y);
    Shared::Town_AddFavoritesAck ack;
    ack.data = list.back();
    return Answer(std::move(ack));
  });

  login.Script("Town/DelFavorites", [this, &accounts](const ReceivedPost& post) {
    const auto req = Decoded<Shared::Town_DelFavoritesReq>(post);
    if (!req) return PostAnswer::Status(400);
    const auto account = SessionAccount(accounts, *req);
    if (!account) return Refuse<Shared::Town_DelFavoritesAck>(Shared::eError::Invalid_SessionToken);
    const std::lock_guard lock(mutex_);
    std::vector<Shared::Town_Position>& list = favorites_[account->usn];
    const auto it = std::ranges::find_if(
        list, [&](const Shared::Town_Position& p) { return p.area == req->area && p.x == req->x && p.y == req->y; });
    if (it == list.end()) return Refuse<Shared::Town_DelFavoritesAck>(Shared::eError::Town_Favorites_NotFound);
    list.erase(it);
    Shared::Town_DelFavoritesAck ack;
    ack.area = req->area;
    ack.x = req->x;
    ack.y = req->y;
    return Answer(std::move(ack));
  });

  // The first lots of the area still for sale.
  login.Script("Town/RecommendList", [this, &accounts](const ReceivedPost& post) {
    const auto req = Decoded<Shared::Town_RecommendListReq>(post);
    if (!req) return PostAnswer::Status(400);
    if (!SessionAccount(accounts, *req)) {
      return Refuse<Shared::Town_RecommendListAck>(Shared::eError::Invalid_SessionToken);
    }
    if (req->area >= kAreaCount) return Refuse<Shared::Town_RecommendListAck>(Shared::eError::Town_Position_Error);
    Shared::Town_RecommendListAck ack;
    // The list is created up front, so an area with nothing left to sell answers with an empty
    // list instead of none.
    auto& list = ack.list.emplace();
    const std::lock_guard lock(mutex_);
    // The walk follows cell order, so the lowest columns are offered first, and it stops once the
    // list is full.
    for (const auto& [cell, sale] : lots_) {
      if (list.size() >= kRecommendMax) break;
      const auto& [area, x, y] = cell;
      if (area == req->area && sale && !sold_.contains(cell)) list.emplace_back(area, x, y);
    }
    return Answer(std::move(ack));
  });
}

}  // namespace devserver
