#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "devserver/hub_server.h"

namespace devserver {

// A player signed in on the world hub as the hub keeps it.
struct WorldPlayer {
  std::int64_t usn = 0;
  std::string nick;
  std::uint32_t avatar_id = 0;
  float pos_x = 0;  // where the last walk ends
  float pos_y = 0;
  float pos_z = 0;
  double energy = 100;  // the devserver itself spends none
};

// The shared world of the devserver: players signed in on the world hub by
// their session, the rooms they stand in and the items on the ground.
// Everything a player does is told to the others in its room only: entering
// and leaving, walks, emotes and pick-ups among those near enough to see it,
// and chat, through the chat hub, to the whole room. Who
// does it is always the player of the connection, never what a request says.
// Paths, areas, emotes and texts are checked before anything is told. Safe
// from both hubs' threads.
class WorldHub {
 public:
  static constexpr std::uint32_t kWorldBuilding = 11;
  // The field's areas; a player enters the open world in the first.
  static constexpr std::uint32_t kFirstArea = 1;
  static constexpr std::uint32_t kFieldAreas = 3;
  // The field is cut into square sectors of this side: a player sees the
  // players and items of its own sector and the eight around it.
  static constexpr float kSectorSize = 16;
  // The longest path and chat line the hub takes.
  static constexpr std::size_t kMaxPathPoints = 256;
  static constexpr std::size_t kMaxChatBytes = 300;
  // The emotes a player may play: ActorAni 7 to 19.
  static constexpr std::uint16_t kFirstEmote = 7;
  static constexpr std::uint16_t kLastEmote = 19;
  // The gauge's maximum; a player starts full and the devserver spends none.
  static constexpr double kEnergy = 100;

  WorldHub(HubServer& world, HubServer& chat);

  // A building whose room is the field itself (a portal): entering it sets
  // the player down in that area of the field, at that point.
  struct FieldArrival {
    std::uint32_t area = kFirstArea;
    float x = 0, y = 0, z = 0;
  };
  // The scripts of rooms, walks, emotes, items and chat on both hubs; the
  // buildings are those of the table set the login hands out.
  void Install(std::set<std::uint32_t> buildings, std::map<std::uint32_t, FieldArrival> arrivals = {});
  // Told of every item picked up, once the hub has let go of its lock: who
  // took how many of which item, for the holdings kept elsewhere.
  void OnPickedUp(std::function<void(std::int64_t usn, std::uint32_t item_id, std::int64_t count)> told);
  // Asked, outside the hub's lock, whether the player's bag takes one more
  // item; a pick-up into a full bag is refused and the item stays.
  void CheckBag(std::function<bool(std::int64_t usn)> has_room);

  // The world login of a connection, whose session named this account; an
  // earlier connection of the same player is forgotten.
  void SignIn(const std::string& connection_id, std::int64_t usn, const std::string& nick, std::uint32_t avatar_id);
  // The player of a connection's world login; none without one.
  std::optional<WorldPlayer> PlayerOn(const std::string& connection_id) const;
  // The player now shows another avatar; those who see it are told. False
  // when the connection has no world login.
  bool SetAvatar(const std::string& connection_id, std::uint32_t avatar_id);
  // The chat login of a connection whose session named this player.
  void SignInChat(const std::string& connection_id, std::int64_t usn);

  // An item on the ground of a room, told to everyone there; its object id.
  std::int64_t SpawnItem(std::uint32_t building_id, std::uint32_t room_id, std::uint32_t item_id, float x, float y,
                         float z);
  // The player's energy from its next room on, as spending would leave it;
  // false when the player is not signed in.
  bool SetEnergy(std::int64_t usn, double energy);
  // A system notice (user -1) to every chat connection.
  void Notice(const std::string& text);

  // The connections that see the player of a connection, its own first;
  // empty when it stands nowhere. Every connection standing in the world.
  std::vector<std::string> SeersOf(const std::string& connection_id) const;
  std::vector<std::string> InWorld() const;

  // The user numbers in a room, in order.
  std::vector<std::int64_t> PlayersIn(std::uint32_t building_id, std::uint32_t room_id) const;
  std::optional<WorldPlayer> Player(std::int64_t usn) const;
  // The other connections whose players see the player of this connection.
  std::vector<std::string> ConnectionsSeeing(const std::string& connection_id) const;
  // The chat connections of everyone in the room of that player, the player
  // included; none when the player stands in no room.
  std::vector<std::string> ChatListenersAround(std::int64_t usn) const;
  // The user number of a connection's chat login; none without one.
  std::optional<std::int64_t> ChatterOn(const std::string& connection_id) const;
  // The world and the chat connections of a player.
  std::vector<std::string> WorldConnectionsOf(std::int64_t usn) const;
  std::vector<std::string> ChatConnectionsOf(std::int64_t usn) const;

 private:
  // A room: a building and, in the field, its area; a home belongs to one player.
  struct Place {
    std::uint32_t building = 0;
    std::uint32_t room = 0;
    std::int64_t owner = 0;
    auto operator<=>(const Place&) const = default;
  };
  using Sector = std::pair<std::int32_t, std::int32_t>;
  struct Member {
    WorldPlayer player;
    std::optional<Place> place;
    Sector sector;
  };
  struct Item {
    std::uint32_t item_id = 0;
    float x = 0, y = 0, z = 0;
    Place place;
  };
  class Outbox;

  Replies OnRoomEnter(const HubCall& call);
  Replies OnMoveArea(const HubCall& call);
  Replies OnMove(const HubCall& call);
  void OnAni(const HubCall& call);
  Replies OnPickup(const HubCall& call);
  void OnChat(const HubCall& call);
  void OnWorldClosed(const std::string& connection_id);

  // Called with the lock held; what they tell goes into the outbox.
  void Leave(const std::string& connection_id, Member& member, Outbox& out);
  void Enter(const std::string& connection_id, Member& member, const Place& place, Outbox& out,
             const std::optional<std::vector<std::vector<float>>>& path, std::int32_t progress);
  std::vector<std::string> ConnectionsIn(const Place& place) const;
  static Sector SectorOf(float x, float z);
  static bool Near(const Sector& a, const Sector& b);
  // The other connections whose players see this one, or see an item.
  std::vector<std::string> Seeing(const std::string& connection_id, const Member& member) const;
  std::vector<std::string> Seeing(const Item& item) const;
  static bool Sees(const Member& member, const Item& item);
  std::string ChatConnectionOf(std::int64_t usn) const;
  // The reply stamped with the servers' clock, as the script hands it to the caller.
  template <class T>
  static Replies Answer(T reply);
  // The same pushed at once, ahead of what the script tells next.
  template <class T>
  void AnswerNow(const HubCall& call, T reply);

  HubServer& world_;
  HubServer& chat_;
  std::set<std::uint32_t> buildings_;
  std::map<std::uint32_t, FieldArrival> arrivals_;
  std::function<void(std::int64_t, std::uint32_t, std::int64_t)> picked_up_;
  std::function<bool(std::int64_t)> has_room_;
  mutable std::mutex mutex_;
  std::map<std::string, Member> members_;          // world connection -> player
  std::map<std::string, std::int64_t> chatters_;   // chat connection -> user number
  std::map<std::int64_t, Item> items_;              // object id -> item
  std::int64_t next_item_ = 1;
};

}  // namespace devserver
