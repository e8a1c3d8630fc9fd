/*
 * Keeps who is in the world, where each player stands and which items lie on the ground, and tells
 * the players who can see a change about it. Scripts on the world and chat hubs read a request,
 * take mutex_, change the shared state and queue the resulting messages in an Outbox, which is
 * sent after the lock is released. A connection signs in first, then enters a room, and only then
 * can move, emote or pick things up. Leave and Enter do the moving between places; sight is
 * limited to the same place and neighbouring sectors. Private helpers expect the lock to be held,
 * while public queries take it themselves.
 */
#include "devserver/world_hub.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "devserver/request_fields.h"
#include "src/net/messages/social_messages.h"
#include "src/net/messages/world_messages.h"

namespace devserver {

namespace {

using Path = std::vector<std::vector<float>>;  // x, y and z lists

std::optional<float> FloatOf(const nlohmann::json& value) { return json_read::As<float>(value); }

std::optional<float> FloatOf(const nlohmann::json& request, const char* key) {
  return json_read::MemberAs<float>(request, key);
}

// The three point lists of a request: finite numbers, one length, at most
// kMaxPathPoints. None when malformed.
std::optional<Path> ReadPath(const nlohmann::json& request) {
  Path path;
  for (const char* key : {"move_pos_x_list", "move_pos_y_list", "move_pos_z_list"}) {
    const auto it = request.find(key);
    // The length is checked before any point is read, so an oversized list is refused without
    // being copied.
    if (it == request.end() || !it->is_array() || it->size() > WorldHub::kMaxPathPoints) return std::nullopt;
    std::vector<float>& list = path.emplace_back();
    for (const nlohmann::json& value : *it) {
      const auto number = FloatOf(value);
      if (!number) return std::nullopt;
      list.push_back(*number);
    }
  }
  // Equal lengths let later code index the y and z lists by the size of the x list. Three empty
  // lists pass, so a caller that needs points must check for them.
  if (path[1].size() != path[0].size() || path[2].size() != path[0].size()) return std::nullopt;
  return path;
}

// Describes a player as standing idle at its stored position. Callers showing someone mid-walk
// overwrite the action, state and path afterwards. The server time is left unset here because the
// Outbox stamps it.
Shared::Player_EnterNoti EnterNotiOf(const WorldPlayer& player, Shared::eRoomtype room_type) {
  Shared::Player_EnterNoti noti;
  noti.user_id = player.usn;
  noti.pos_x = player.pos_x;
  noti.pos_y = player.pos_y;
  noti.pos_z = player.pos_z;
  noti.action_type = Shared::eActionType::Idle;
  noti.avatar_id = player.avatar_id;
  Shared::ActorStat& stat = noti.actor_stat.emplace();
  stat.nick = player.nick;
  stat.level = 1;
  stat.room_type = room_type;
  stat.curr_energy = player.energy;
  stat.max_energy = WorldHub::kEnergy;
  noti.actor_state = Shared::ACTOR_STATE::IDLE;
  return noti;
}

Shared::Player_RemoveNoti RemoveNotiOf(std::int64_t usn) {
  Shared::Player_RemoveNoti noti;
  noti.user_id = usn;
  return noti;
}

}  // namespace

// What one script tells whom, encoded once and pushed after the lock is let go.
class WorldHub::Outbox {
 public:
  // The message is encoded through the base type, as a reply is, and the same bytes are queued for
  // every listener. Messages for one connection stay in the order they were queued, which the
  // callers rely on when they tell of leaving before entering.
  template <class T>
  void To(const std::vector<std::string>& connections, T reply) {
    if (connections.empty()) return;
    reply.server_time = ServerNow();
    const std::unique_ptr<Shared::ActionResultBase> value = std::make_unique<T>(std::move(reply));
    const MessagePack::ByteString bytes = EncodeReply(value);
    for (const std::string& id : connections) {
      auto it = std::find_if(queued_.begin(), queued_.end(), [&](const auto& entry) { return entry.first == id; });
      if (it == queued_.end()) it = queued_.insert(queued_.end(), {id, {}});
      it->second.push_back(bytes);
    }
  }
  template <class T>
  void To(const std::string& connection, T reply) {
    To(std::vector<std::string>{connection}, std::move(reply));
  }
  // Must be called without the hub's lock. Each connection gets its queued messages in a single
  // push, and clearing the queue afterwards keeps a second call from sending them again.
  void Send(HubServer& hub) {
    for (auto& [id, elements] : queued_) hub.PushElements(id, std::move(elements));
    queued_.clear();
  }

 private:
  std::vector<std::pair<std::string, std::vector<MessagePack::ByteString>>> queued_;
};

// The callbacks keep this object's address, so it must outlive any close event of the two servers.
// A closed world connection has neighbours to tell, while a closed chat connection is just
// forgotten.
WorldHub::WorldHub(HubServer& world, HubServer& chat) : world_(world), chat_(chat) {
  world_.OnClosed([this](const std::string& id) { OnWorldClosed(id); });
  chat_.OnClosed([this](const std::string& id) {
    const std::lock_guard lock(mutex_);
    chatters_.erase(id);
  });
}

void WorldHub::Install(std::set<std::uint32_t> buildings, std::map<std::uint32_t, FieldArrival> arrivals) {
  {
    // The scripts read these tables under the same lock, so the two are replaced together and no
    // request sees new buildings with old arrivals.
    const std::lock_guard lock(mutex_);
    buildings_ = std::move(buildings);
    arrivals_ = std::move(arrivals);
  }
  world_.Script("Room_EnterRoomReq", [this](const HubCall& call) { return OnRoomEnter(call); });
  world_.Script("Room_MoveAreaReq", [this](const HubCall& call) { return OnMoveArea(call); });
  world_.Script("Player_MoveReq", [this](const HubCall& call) { return OnMove(call); });
  // Emotes and chat lines return an empty reply list; whatever they cause reaches the sender as a
  // pushed notice.
  world_.Script("Player_AniReq", [this](const HubCall& call) {
    OnAni(call);
    return Replies();
  });
  world_.Script("Item_PickupReq", [this](const HubCall& call) { return OnPickup(call); });
  chat_.Script("Chat_MsgReq", [this](const HubCall& call) {
    OnChat(call);
    return Replies();
  });
}

template <class T>
Replies WorldHub::Answer(T reply) {
  // The time is stamped here for every answer, which is why the error replies below can be built
  // with an empty DateTime.
  reply.server_time = ServerNow();
  return MakeReplies(std::move(reply));
}

template <class T>
void WorldHub::AnswerNow(const HubCall& call, T reply) {
  // Pushes the answer at once instead of returning it, for scripts whose answer must arrive before
  // the notices in their Outbox. Such a script then returns no replies, or the client would get
  // the answer twice.
  world_.Push(call.connection_id, Answer(std::move(reply)));
}

// The callback is copied under the lock and called after it is released, so it may call back into
// this hub.
void WorldHub::OnPickedUp(std::function<void(std::int64_t, std::uint32_t, std::int64_t)> told) {
  const std::lock_guard lock(mutex_);
  picked_up_ = std::move(told);
}

// As long as no check is set, a pickup is never refused for a full bag.
void WorldHub::CheckBag(std::function<bool(std::int64_t)> has_room) {
  const std::lock_guard lock(mutex_);
  has_room_ = std::move(has_room);
}

// Leaves a player with one world connection: any other connection signed in under the same user
// number loses its membership, and its neighbours see it go. The new member has no place until it
// enters a room.
void WorldHub::SignIn(const std::string& connection_id, std::int64_t usn, const std::string& nick,
                      std::uint32_t avatar_id) {
  Outbox out;
  {
    const std::lock_guard lock(mutex_);
    for (auto it = members_.begin(); it != members_.end();) {
      if (it->second.player.usn != usn || it->first == connection_id) {
        ++it;
        continue;
      }
      // Leave comes before the erase, because it needs the member's place and sector to find who
      // must be told.
      Leave(it->first, it->second, out);
      it = members_.erase(it);
    }
    Member& member = members_[connection_id];
    // The same connection may sign in again while standing in a room. It has to leave first, since
    // the assignment below wipes its place and the neighbours would keep seeing the old player.
    if (member.place) Leave(connection_id, member, out);
    member = Member{WorldPlayer{usn, nick, avatar_id}, std::nullopt, Sector{}};
  }
  out.Send(world_);
}

bool WorldHub::SetEnergy(std::int64_t usn, double energy) {
  const std::lock_guard lock(mutex_);
  bool found = false;
  for (auto& [id, member] : members_) {
    if (member.player.usn != usn) continue;
    // Values outside the range are pulled to its ends: -5 is stored as 0, and anything above
    // kEnergy as kEnergy. No notice is sent; the new value shows up the next time the player is
    // described to someone.
    member.player.energy = std::clamp(energy, 0.0, kEnergy);
    found = true;
  }
  return found;
}

std::optional<WorldPlayer> WorldHub::PlayerOn(const std::string& connection_id) const {
  const std::lock_guard lock(mutex_);
  const auto it = members_.find(connection_id);
  if (it == members_.end()) return std::nullopt;
  return it->second.player;
}

bool WorldHub::SetAvatar(const std::string& connection_id, std::uint32_t avatar_id) {
  Outbox out;
  {
    const std::lock_guard lock(mutex_);
    const auto it = members_.find(connection_id);
    if (it == members_.end()) return false;
    it->second.player.avatar_id = avatar_id;
    Shared::Avatar_SelectNoti changed(avatar_id);
    changed.user_id = it->second.player.usn;
    // The player itself is not among those told. Before it has entered a room nobody is, yet the
    // choice is kept and the call succeeds.
    out.To(Seeing(connection_id, it->second), std::move(changed));
  }
  out.Send(world_);
  return true;
}

void WorldHub::SignInChat(const std::string& connection_id, std::int64_t usn) {
  const std::lock_guard lock(mutex_);
  chatters_[connection_id] = usn;
}

std::int64_t WorldHub::SpawnItem(std::uint32_t building_id, std::uint32_t room_id, std::uint32_t item_id, float x,
                                 float y, float z) {
  Outbox out;
  std::int64_t id = 0;
  {
    const std::lock_guard lock(mutex_);
    // Ids count up and are not handed out again when an item is taken, so a late request for a
    // taken item cannot hit a newer one.
    id = next_item_++;
    // The owner is 0, so an item lies in the open world or a building and never in a player's
    // home.
    const Item& item = items_[id] = Item{item_id, x, y, z, Place{building_id, room_id, 0}};
    out.To(Seeing(item), Shared::Item_RegenNoti(id, x, y, z, item_id));
  }
  out.Send(world_);
  return id;
}

void WorldHub::Notice(const std::string& text) {
  Outbox out;
  {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> all;
    for (const auto& [id, usn] : chatters_) all.push_back(id);
    // A notice carries the user number -1 and an empty name, and goes to every chat connection
    // signed in, whatever room its player is in.
    out.To(all, Shared::Chat_MsgNoti(-1, std::string(), text, 0, 0, 0));
  }
  out.Send(chat_);
}

// Building and room are compared but not the owner, so homes that share both numbers are counted
// together.
std::vector<std::int64_t> WorldHub::PlayersIn(std::uint32_t building_id, std::uint32_t room_id) const {
  const std::lock_guard lock(mutex_);
  std::vector<std::int64_t> players;
  for (const auto& [id, member] : members_) {
    if (member.place && member.place->building == building_id && member.place->room == room_id) {
      players.push_back(member.player.usn);
    }
  }
  return players;
}

// SignIn keeps one member per user number, so the first match is the player.
std::optional<WorldPlayer> WorldHub::Player(std::int64_t usn) const {
  const std::lock_guard lock(mutex_);
  for (const auto& [id, member] : members_) {
    if (member.player.usn == usn) return member.player;
  }
  return std::nullopt;
}

// Goes from world to chat: the player's place, the world connections in it, their user numbers,
// and then their chat connections. Sectors play no part, so the whole room listens, the player
// included. Players without a chat connection are skipped.
std::vector<std::string> WorldHub::ChatListenersAround(std::int64_t usn) const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> listeners;
  const auto member = std::ranges::find_if(members_, [usn](const auto& m) { return m.second.player.usn == usn; });
  if (member == members_.end() || !member->second.place) return listeners;
  for (const std::string& id : ConnectionsIn(*member->second.place)) {
    const std::string listener = ChatConnectionOf(members_.at(id).player.usn);
    if (!listener.empty()) listeners.push_back(listener);
  }
  return listeners;
}

std::optional<std::int64_t> WorldHub::ChatterOn(const std::string& connection_id) const {
  const std::lock_guard lock(mutex_);
  const auto it = chatters_.find(connection_id);
  if (it == chatters_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> WorldHub::WorldConnectionsOf(std::int64_t usn) const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> connections;
  for (const auto& [id, member] : members_) {
    if (member.player.usn == usn) connections.push_back(id);
  }
  return connections;
}

std::vector<std::string> WorldHub::ChatConnectionsOf(std::int64_t usn) const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> connections;
  for (const auto& [id, user] : chatters_) {
    if (user == usn) connections.push_back(id);
  }
  return connections;
}

// ---- Rooms

std::vector<std::string> WorldHub::ConnectionsIn(const Place& place) const {
  // Takes no lock, so the caller must hold it. A member who has not entered a room has an empty
  // place, which equals no real one.
  std::vector<std::string> connections;
  for (const auto& [id, member] : members_) {
    if (member.place == place) connections.push_back(id);
  }
  return connections;
}

std::string WorldHub::ChatConnectionOf(std::int64_t usn) const {
  // With several chat connections for a player the first in id order is used. An empty result
  // means there is none, and callers must check for it.
  for (const auto& [id, user] : chatters_) {
    if (user == usn) return id;
  }
  return {};
}

WorldHub::Sector WorldHub::SectorOf(float x, float z) {
  // Floor rather than a plain cast, which rounds towards zero: half a sector below zero gives
  // -0.5, which floor puts in sector -1, while a cast would merge it with sector 0 and make that
  // one twice as wide.
  return {static_cast<std::int32_t>(std::floor(x / kSectorSize)), static_cast<std::int32_t>(std::floor(z / kSectorSize))};
}

bool WorldHub::Near(const Sector& a, const Sector& b) {
  // Touching sectors count, diagonals too, so a player sees a block of three by three: from (0, 0)
  // sector (1, -1) is near and (2, 0) is not. The test is symmetric, so players who see each other
  // do so both ways.
  return std::abs(a.first - b.first) <= 1 && std::abs(a.second - b.second) <= 1;
}

std::vector<std::string> WorldHub::Seeing(const std::string& connection_id, const Member& member) const {
  std::vector<std::string> connections;
  // Without this check two members who have no place would compare as equal and see each other.
  if (!member.place) return connections;
  for (const auto& [id, other] : members_) {
    if (id != connection_id && other.place == member.place && Near(other.sector, member.sector)) {
      connections.push_back(id);
    }
  }
  return connections;
}

// The locking form of Seeing for outside callers. It leaves out the connection itself, whereas
// SeersOf puts it first.
std::vector<std::string> WorldHub::ConnectionsSeeing(const std::string& connection_id) const {
  const std::lock_guard lock(mutex_);
  const auto it = members_.find(connection_id);
  return it == members_.end() ? std::vector<std::string>() : Seeing(connection_id, it->second);
}

bool WorldHub::Sees(const Member& member, const Item& item) {
  // The member's sector is the stored one, so it must be brought up to date before this is asked
  // about a new position.
  return member.place == item.place && Near(member.sector, SectorOf(item.x, item.z));
}

std::vector<std::string> WorldHub::Seeing(const Item& item) const {
  std::vector<std::string> connections;
  for (const auto& [id, member] : members_) {
    if (Sees(member, item)) connections.push_back(id);
  }
  return connections;
}

// The others see the player go; the player forgets them and the items it saw.
void WorldHub::Leave(const std::string& connection_id, Member& member, Outbox& out) {
  // Callers may pass a member who is in no room; nothing is sent then.
  if (!member.place) return;
  // The neighbours and visible items are collected before the place is reset below, since
  // afterwards the member sees nothing and is seen by nobody.
  const std::vector<std::string> seeing = Seeing(connection_id, member);
  Shared::Player_RemoveListNoti players;
  for (const std::string& id : seeing) players.player_action->push_back(RemoveNotiOf(members_[id].player.usn));
  Shared::Item_LeaveListNoti items;
  for (const auto& [id, item] : items_) {
    if (Sees(member, item)) items.remove_itemlist->emplace_back(id, item.x, item.y, item.z, item.item_id);
  }
  member.place.reset();
  out.To(seeing, RemoveNotiOf(member.player.usn));
  // An empty bundle is not sent, so a player leaving an empty spot gets no message.
  if (!players.player_action->empty() || !items.remove_itemlist->empty()) {
    out.To(connection_id, Shared::Sector_LeaveNoti(std::move(players), std::move(items)));
  }
}

// The player sees itself come in, then the people and items around it in
// one bundle; they see it come in. A player on its way keeps walking.
void WorldHub::Enter(const std::string& connection_id, Member& member, const Place& place, Outbox& out,
                     const std::optional<Path>& path, std::int32_t progress) {
  // The owner is tested first, so a home counts as one whatever its building number.
  const Shared::eRoomtype room_type = place.owner != 0                    ? Shared::eRoomtype::Home
                                      : place.building == kWorldBuilding ? Shared::eRoomtype::Field
                                                                          : Shared::eRoomtype::Building;
  // Built before the stored position changes, so the notice shows where the player is now, even if
  // the walk below moves the stored position to its end.
  Shared::Player_EnterNoti self = EnterNotiOf(member.player, room_type);
  // Progress must name a point after the first and within the path. With three points 1 and 2 keep
  // the player walking, while 0 or 3 makes it arrive idle, as does an empty path.
  if (path && progress >= 1 && static_cast<std::size_t>(progress) < (*path)[0].size()) {
    self.action_type = Shared::eActionType::Move;
    self.actor_state = Shared::ACTOR_STATE::MOVE;
    *self.move_pos_x_list = (*path)[0];
    *self.move_pos_y_list = (*path)[1];
    *self.move_pos_z_list = (*path)[2];
    self.move_progress = progress;
    // The hub stores the end of a walk as the position, not the points along it, so the sector
    // below is the one the player is heading for.
    member.player.pos_x = (*path)[0].back();
    member.player.pos_y = (*path)[1].back();
    member.player.pos_z = (*path)[2].back();
  }
  // Place and sector must be set before Seeing and Sees are asked, as both work from them.
  member.place = place;
  member.sector = SectorOf(member.player.pos_x, member.player.pos_z);
  const std::vector<std::string> seeing = Seeing(connection_id, member);
  Shared::Player_EnterListNoti players;
  for (const std::string& id : seeing) players.player_action->push_back(EnterNotiOf(members_[id].player, room_type));
  Shared::Item_EnterListNoti items;
  for (const auto& [id, item] : items_) {
    if (Sees(member, item)) items.regen_itemlist->emplace_back(id, item.x, item.y, item.z, item.item_id);
  }
  out.To(seeing, self);
  // Queued ahead of the bundle, so the client knows its own player before it hears of the others.
  out.To(connection_id, self);
  if (!players.player_action->empty() || !items.regen_itemlist->empty()) {
    out.To(connection_id, Shared::Sector_EnterNoti(std::move(players), std::move(items)));
  }
}

Replies WorldHub::OnRoomEnter(const HubCall& call) {
  using Ack = Shared::Room_EnterRoomAck;
  const auto building_id = NumberOf<std::uint32_t>(call.request, "building_id");
  const auto plot = call.request.find("town_Position");
  // A plot that is present and not null makes this a visit home. Its contents are not read: the
  // home entered is the session player's own.
  const bool home = plot != call.request.end() && !plot->is_null();
  Outbox out;
  Ack ack;
  {
    const std::lock_guard lock(mutex_);
    const auto it = members_.find(call.connection_id);
    if (it == members_.end()) return Answer(Ack(engine::DateTime(), Shared::eError::Not_In_World));
    // A home needs no entry in the building list, but the request must still carry a building
    // number.
    if (!building_id || (!home && !buildings_.contains(*building_id))) {
      return Answer(Ack(engine::DateTime(), Shared::eError::Invalid_Request_Param1));
    }
    Member& member = it->second;
    const auto arrival = home ? arrivals_.end() : arrivals_.find(*building_id);
    const bool portal = arrival != arrivals_.end();
    // A building with an arrival is a portal and leads to its area of the open world: if its area
    // is 3, the place is the world building, room 3, owner 0. An ordinary building 50 gives
    // building 50, room 50, owner 0. A home entered by player 100 keeps its building number for
    // both and has owner 100, which sets it apart from other players' homes.
    const bool field = (*building_id == kWorldBuilding && !home) || portal;
    const std::uint32_t room = portal ? arrival->second.area : field ? kFirstArea : *building_id;
    const Place place{field ? kWorldBuilding : *building_id, room, home ? member.player.usn : 0};
    // Leave needs the old place, which Enter overwrites. Entering the room one is already in
    // therefore works as going out and coming back.
    Leave(call.connection_id, member, out);
    // Only a portal sets the position; in other rooms the player keeps the one it had.
    if (portal) {
      member.player.pos_x = arrival->second.x;
      member.player.pos_y = arrival->second.y;
      member.player.pos_z = arrival->second.z;
    }
    const Shared::eRoomtype room_type = home    ? Shared::eRoomtype::Home
                                        : field ? Shared::eRoomtype::Field
                                                : Shared::eRoomtype::Building;
    // A portal's player stands in the open world.
    ack = Ack(room_type, place.building, place.room, 0);
    ack.curr_energy = member.player.energy;
    Enter(call.connection_id, member, place, out, std::nullopt, 0);
  }
  // The reply goes first: the rest is what the player finds in the room.
  AnswerNow(call, std::move(ack));
  out.Send(world_);
  // The answer has already been pushed, so nothing is returned.
  return {};
}

Replies WorldHub::OnMoveArea(const HubCall& call) {
  using Ack = Shared::Room_MoveAreaAck;
  const auto area = NumberOf<std::uint32_t>(call.request, "room_id");
  const auto progress = NumberOf<std::int32_t>(call.request, "move_progress");
  const auto path = ReadPath(call.request);
  const auto x = FloatOf(call.request, "move_pos_x");
  const auto y = FloatOf(call.request, "move_pos_y");
  const auto z = FloatOf(call.request, "move_pos_z");
  Outbox out;
  {
    const std::lock_guard lock(mutex_);
    const auto it = members_.find(call.connection_id);
    if (it == members_.end()) return Answer(Ack(engine::DateTime(), Shared::eError::Not_In_World));
    Member& member = it->second;
    // Areas exist in the open world alone, so a player in a building or a home is refused.
    if (!member.place || member.place->building != kWorldBuilding || member.place->owner != 0) {
      return Answer(Ack(engine::DateTime(), Shared::eError::Not_In_World));
    }
    // Both ends of the area range are valid, and moving to the area one is already in is refused.
    // A path of fewer than two points is accepted; Enter then lets the player arrive standing.
    if (!area || *area < kFirstArea || *area > kFieldAreas || *area == member.place->room || !path || !progress ||
        !x || !y || !z) {
      return Answer(Ack(engine::DateTime(), Shared::eError::Invalid_Request_Param1));
    }
    Leave(call.connection_id, member, out);
    // This is where the player is at the crossing. Enter shows it to the others and, if the walk
    // goes on, stores the end of the path instead.
    member.player.pos_x = *x;
    member.player.pos_y = *y;
    member.player.pos_z = *z;
    Enter(call.connection_id, member, Place{kWorldBuilding, *area, 0}, out, path, *progress);
  }
  AnswerNow(call, Ack(Shared::eRoomtype::Field, *area));
  out.Send(world_);
  return {};
}

// The walk is told to those who see the walker before and after it; its end
// decides the sectors: who loses sight sees the walker go, who gains it sees
// it come in walking, and the walker gets both as sector bundles.
Replies WorldHub::OnMove(const HubCall& call) {
  using Ack = Shared::Player_MoveAck;
  const auto path = ReadPath(call.request);
  Outbox out;
  {
    const std::lock_guard lock(mutex_);
    const auto it = members_.find(call.connection_id);
    if (it == members_.end() || !it->second.place) return Answer(Ack(engine::DateTime(), Shared::eError::Not_In_World));
    // A walk needs a start and an end. ReadPath lets empty lists through, and front and back below
    // would be undefined on them.
    if (!path || (*path)[0].size() < 2) return Answer(Ack(engine::DateTime(), Shared::eError::Invalid_Request_Param1));
    Member& member = it->second;
    WorldPlayer& player = member.player;
    Shared::Player_MoveNoti moved;
    moved.user_id = player.usn;
    moved.pos_x = (*path)[0].front();
    moved.pos_y = (*path)[1].front();
    moved.pos_z = (*path)[2].front();
    *moved.move_pos_x_list = (*path)[0];
    *moved.move_pos_y_list = (*path)[1];
    *moved.move_pos_z_list = (*path)[2];
    moved.move_progress = 1;

    // Taken with the old sector, before the position changes; the second list further down uses
    // the new one, and comparing the two tells who lost or gained sight.
    const std::vector<std::string> before = Seeing(call.connection_id, member);
    std::vector<const Item*> items_before;
    // One entry per item in map order, null for an unseen one. The lock keeps items_ unchanged
    // until the second pass, so the positions still match there.
    for (const auto& [id, item] : items_) items_before.push_back(Sees(member, item) ? &item : nullptr);
    player.pos_x = (*path)[0].back();
    player.pos_y = (*path)[1].back();
    player.pos_z = (*path)[2].back();
    member.sector = SectorOf(player.pos_x, player.pos_z);
    const std::vector<std::string> after = Seeing(call.connection_id, member);

    // The walker heads the list and so hears its own move. If it saw A and B before and sees B and
    // C after, A goes to lost, B to kept and C to gained.
    std::vector<std::string> kept{call.connection_id};
    std::vector<std::string> lost;
    Shared::Player_RemoveListNoti gone;
    for (const std::string& id : before) {
      if (std::find(after.begin(), after.end(), id) != after.end()) {
        kept.push_back(id);
      } else {
        lost.push_back(id);
        gone.player_action->push_back(RemoveNotiOf(members_[id].player.usn));
      }
    }
    std::vector<std::string> gained;
    const Shared::eRoomtype room_type = member.place->building == kWorldBuilding && member.place->owner == 0
                                            ? Shared::eRoomtype::Field
                                            : Shared::eRoomtype::Building;
    Shared::Player_EnterListNoti come;
    for (const std::string& id : after) {
      if (std::find(before.begin(), before.end(), id) == before.end()) {
        gained.push_back(id);
        come.player_action->push_back(EnterNotiOf(members_[id].player, room_type));
      }
    }
    Shared::Item_LeaveListNoti items_gone;
    Shared::Item_EnterListNoti items_come;
    std::size_t index = 0;
    for (const auto& [id, item] : items_) {
      // The index advances for every item, seen or not, or the entries would slip out of step with
      // the map.
      const bool was = items_before[index++] != nullptr;
      const bool is = Sees(member, item);
      if (was && !is) items_gone.remove_itemlist->emplace_back(id, item.x, item.y, item.z, item.item_id);
      if (!was && is) items_come.regen_itemlist->emplace_back(id, item.x, item.y, item.z, item.item_id);
    }

    out.To(lost, RemoveNotiOf(player.usn));
    if (!gone.player_action->empty() || !items_gone.remove_itemlist->empty()) {
      out.To(call.connection_id, Shared::Sector_LeaveNoti(std::move(gone), std::move(items_gone)));
    }
    // EnterNotiOf fills in the end of the walk, as the stored position has already moved. The
    // start is put back below, so those who gain sight see the whole walk and not a player already
    // arrived.
    Shared::Player_EnterNoti walking = EnterNotiOf(player, room_type);
    walking.action_type = Shared::eActionType::Move;
    walking.actor_state = Shared::ACTOR_STATE::MOVE;
    walking.pos_x = moved.pos_x;
    walking.pos_y = moved.pos_y;
    walking.pos_z = moved.pos_z;
    walking.move_pos_x_list = moved.move_pos_x_list;
    walking.move_pos_y_list = moved.move_pos_y_list;
    walking.move_pos_z_list = moved.move_pos_z_list;
    walking.move_progress = 1;
    out.To(gained, walking);
    if (!come.player_action->empty() || !items_come.regen_itemlist->empty()) {
      out.To(call.connection_id, Shared::Sector_EnterNoti(std::move(come), std::move(items_come)));
    }
    // Queued last because it gives away the lists of moved, which the notice for the newcomers
    // copies above. The walker thus hears who left, who appeared, and then its own move.
    out.To(kept, std::move(moved));
  }
  out.Send(world_);
  return Answer(Ack());
}

// Sent without a reply: a request the hub refuses is dropped unanswered.
std::vector<std::string> WorldHub::SeersOf(const std::string& connection_id) const {
  // The player comes first in the result, followed by those who see it. A connection that is not
  // in a room gives an empty list, without even itself.
  const std::lock_guard lock(mutex_);
  const auto it = members_.find(connection_id);
  if (it == members_.end() || !it->second.place) return {};
  std::vector<std::string> seeing{connection_id};
  for (std::string& other : Seeing(connection_id, it->second)) seeing.push_back(std::move(other));
  return seeing;
}

std::vector<std::string> WorldHub::InWorld() const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> connections;
  for (const auto& [connection, member] : members_) {
    // Signed-in players who have not entered a room yet are left out.
    if (member.place) connections.push_back(connection);
  }
  return connections;
}

void WorldHub::OnAni(const HubCall& call) {
  const auto ani_id = NumberOf<std::uint16_t>(call.request, "ani_id");
  // Both ends of the emote range are allowed; a missing or other number is dropped before the lock
  // is taken.
  if (!ani_id || *ani_id < kFirstEmote || *ani_id > kLastEmote) return;
  Outbox out;
  {
    const std::lock_guard lock(mutex_);
    const auto it = members_.find(call.connection_id);
    if (it == members_.end() || !it->second.place) return;
    std::vector<std::string> seeing = Seeing(call.connection_id, it->second);
    // Seeing leaves out the asker, so it is added here and gets the notice as well.
    seeing.push_back(call.connection_id);
    out.To(seeing, Shared::Player_AniNoti(it->second.player.usn, *ani_id));
  }
  out.Send(world_);
}

// An item goes to the first who asks; later asks find nothing. A full bag
// takes nothing and the item stays on the ground.
Replies WorldHub::OnPickup(const HubCall& call) {
  using Ack = Shared::Item_PickupAck;
  const auto obj_id = NumberOf<std::int64_t>(call.request, "obj_id");
  // The asker and the item it may take, with the lock held.
  const auto find = [&]() -> std::optional<Shared::eError> {
    const auto it = members_.find(call.connection_id);
    if (it == members_.end() || !it->second.place) return Shared::eError::Not_In_World;
    // A request without an item number is treated like one for an item that is gone. An item out
    // of sight gives the same error, so the answer does not reveal that it exists.
    const auto item = obj_id ? items_.find(*obj_id) : items_.end();
    if (item == items_.end() || !Sees(it->second, item->second)) return Shared::eError::Item_NotFound;
    return std::nullopt;
  };
  std::int64_t usn = 0;
  std::function<bool(std::int64_t)> has_room;
  {
    const std::lock_guard lock(mutex_);
    if (const auto error = find()) return Answer(Ack(engine::DateTime(), *error));
    usn = members_.at(call.connection_id).player.usn;
    // Copied so that the check can run after the lock is released, even if CheckBag replaces it
    // meanwhile.
    has_room = has_room_;
  }
  // The bag is kept elsewhere, under its own lock.
  if (has_room && !has_room(usn)) return Answer(Ack(engine::DateTime(), Shared::eError::GoodsGiver_Inven_IsFull));
  Outbox out;
  std::function<void()> tell;
  {
    const std::lock_guard lock(mutex_);
    // Another may have taken it meanwhile.
    if (const auto error = find()) return Answer(Ack(engine::DateTime(), *error));
    // The check above has just found this item under the same lock, so the search cannot fail.
    const auto item = items_.find(*obj_id);
    Shared::Item_PickupNoti picked(usn, item->second.item_id, 1);
    picked.obj_id = item->first;
    // Those who see the item include the one taking it, as sight of it was required. The notice is
    // queued before the erase because it needs the item's place and number.
    out.To(Seeing(item->second), picked);
    if (picked_up_) {
      // The callback and its values are copied into the closure, so it can run after the lock is
      // gone and the item erased.
      tell = [told = picked_up_, usn = picked.user_id, item_id = picked.item_id, count = picked.count] {
        told(usn, item_id, count);
      };
    }
    // This makes the item go to one player: the next request to get the lock no longer finds it.
    items_.erase(item);
  }
  // Held before the notice tells the client it holds it.
  if (tell) tell();
  Replies replies = Answer(Ack(*obj_id));
  out.Send(world_);
  return replies;
}

// The line goes to the chat connections of everyone in the sender's room,
// when it names the session's player as its sender,
// with the sender's name as its account has it.
void WorldHub::OnChat(const HubCall& call) {
  const auto msg = call.request.find("msg");
  if (msg == call.request.end() || !msg->is_string()) return;
  const std::string text = msg->get<std::string>();
  // The length is in bytes, not characters: ten characters of three bytes each count as 30.
  if (text.empty() || text.size() > kMaxChatBytes) return;
  Outbox out;
  {
    const std::lock_guard lock(mutex_);
    const auto chatter = chatters_.find(call.connection_id);
    if (chatter == chatters_.end()) return;
    // A line that claims another sender than the session's player is refused.
    if (NumberOf<std::int64_t>(call.request, "user_id") != chatter->second) return;
    // Chat and world connections have different ids and are matched by user number. A player who
    // is signed in to chat but stands in no room has nobody to speak to, so the line is dropped.
    const Member* sender = nullptr;
    for (const auto& [id, member] : members_) {
      if (member.player.usn == chatter->second && member.place) sender = &member;
    }
    if (sender == nullptr) return;
    // Where the sender stands now, mid-walk included, as its client saw it.
    const auto x = FloatOf(call.request, "pos_x");
    const auto y = FloatOf(call.request, "pos_y");
    const auto z = FloatOf(call.request, "pos_z");
    const WorldPlayer& player = sender->player;
    std::vector<std::string> listeners;
    // The whole place hears the line, not just the neighbouring sectors, and the sender gets it
    // back as well.
    for (const std::string& id : ConnectionsIn(*sender->place)) {
      const std::string listener = ChatConnectionOf(members_[id].player.usn);
      if (!listener.empty()) listeners.push_back(listener);
    }
    // Each coordinate falls back on its own to the stored position, which during a walk is already
    // the end of it.
    out.To(listeners, Shared::Chat_MsgNoti(player.usn, player.nick, text, x.value_or(player.pos_x),
                                           y.value_or(player.pos_y), z.value_or(player.pos_z)));
  }
  out.Send(chat_);
}

void WorldHub::OnWorldClosed(const std::string& connection_id) {
  Outbox out;
  {
    const std::lock_guard lock(mutex_);
    const auto it = members_.find(connection_id);
    if (it == members_.end()) return;
    // The neighbours are worked out from the member's entry, so it must leave before it is erased.
    // A connection that never signed in was turned away above.
    Leave(connection_id, it->second, out);
    members_.erase(it);
  }
  out.Send(world_);
}

}  // namespace devserver
